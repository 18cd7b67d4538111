/*
 * Drives form windows in tests: converts a design point in twips to a stage pixel, finds the
 * topmost child widget there and clicks it in that child's own coordinates.
 */
#include "WindowClicks.h"

#include <QTest>

bool clickWindowAt(FormWindow &window, double leftTwips, double topTwips, Qt::MouseButton button)
{
    QWidget *stage = window.stage();
    const QPoint point = window.layout().toPixelPoint(leftTwips, topTwips);
    QWidget *target = stage->childAt(point);
    if (!target)
        return false;
    QTest::mouseClick(target, button, {}, target->mapFrom(stage, point));
    return true;
}

bool clickWindowCentreOf(FormWindow &window, const twips::Rect &rect, Qt::MouseButton button)
{
    return clickWindowAt(window, rect.left + rect.width / 2, rect.top + rect.height / 2, button);
}
