#include "game/FillScreenToggle.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

FillScreenToggle::FillScreenToggle(QWidget *parent) : CornerSwitch(parent)
{
    setFilling(false);
}

void FillScreenToggle::setFilling(bool filling)
{
    m_filling = filling;
    setToolTip(filling ? QStringLiteral("창으로 돌아가기 (F11, Esc)") : QStringLiteral("전체 화면 (F11)"));
    update();
}

void FillScreenToggle::paintMark(QPainter &painter, const QRectF &box, double side, const QColor &ink)
{
    const double pen = std::max(1.5, side / 10);
    painter.setPen(QPen(ink, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF r = box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2);
    const double arm = r.width() / 3;
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    const QPointF inward[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        // In a window the marks open outward from the corners; in full screen each
        // mark sits a third in from its corner and opens back toward it.
        const QPointF corner = m_filling ? corners[i] + inward[i] * arm : corners[i];
        const QPointF along = m_filling ? -inward[i] * arm : inward[i] * arm;
        QPainterPath mark;
        mark.moveTo(corner + QPointF(along.x(), 0));
        mark.lineTo(corner);
        mark.lineTo(corner + QPointF(0, along.y()));
        painter.drawPath(mark);
    }
}
