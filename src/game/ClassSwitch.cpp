/*
 * Gives the class switch its hover tooltip and its mark: three bars standing on one baseline
 * inside the rounded square that the base class paints.
 */
#include "game/ClassSwitch.h"

#include <QPainter>
#include <algorithm>

ClassSwitch::ClassSwitch(QWidget *parent) : CornerSwitch(parent)
{
    setToolTip(QStringLiteral("팀 · 점수판 · 관객 화면"));
}

void ClassSwitch::paintMark(QPainter &painter, const QRectF &, double side, const QColor &ink)
{
    painter.setBrush(ink);
    const double barWidth = side * 0.16;
    const double bottom = side * 0.8;
    // Bar heights as shares of the side; the middle bar is the tallest.
    const double heights[3] = {0.35, 0.55, 0.25};
    for (int i = 0; i < 3; ++i) {
        const double left = side * 0.2 + i * side * 0.22;
        painter.drawRect(QRectF(left, bottom - side * heights[i], barWidth, side * heights[i]));
    }
}
