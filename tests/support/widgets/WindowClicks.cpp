#include "WindowClicks.h"

#include "toolkit/FormWindow.h"

#include <QTest>
#include <QWidget>

void clickWindowAt(QWidget &window, QPoint windowPoint, Qt::MouseButton button)
{
    QTest::mouseClick(window.windowHandle(), button, Qt::NoModifier, windowPoint);
}

void clickWindowOn(QWidget &window, const QWidget *control, Qt::MouseButton button)
{
    clickWindowAt(window, control->mapTo(&window, control->rect().center()), button);
}

bool clickWindowAt(FormWindow &window, double leftTwips, double topTwips, Qt::MouseButton button)
{
    QWidget *stage = window.stage();
    const QPoint point = window.layout().toPixelPoint(leftTwips, topTwips);
    QWidget *target = stage->childAt(point);
    if (!target)
        return false;
    // Straight to the control on top there, with no turn of the event loop: work the
    // click starts in slices (an import) waits for the test to run it.
    QTest::mouseClick(target, button, {}, target->mapFrom(stage, point));
    return true;
}

bool clickWindowCentreOf(FormWindow &window, const twips::Rect &rect, Qt::MouseButton button)
{
    return clickWindowAt(window, rect.left + rect.width / 2, rect.top + rect.height / 2, button);
}
