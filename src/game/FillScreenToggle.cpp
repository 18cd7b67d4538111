#include "game/FillScreenToggle.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

FillScreenToggle::FillScreenToggle(QWidget *parent) : ClickLabel(parent)
{
    setFilling(false);
}

void FillScreenToggle::setFilling(bool filling)
{
    m_filling = filling;
    setToolTip(filling ? QStringLiteral("창으로 돌아가기 (F11, Esc)") : QStringLiteral("전체 화면 (F11)"));
    update();
}

void FillScreenToggle::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    ClickLabel::enterEvent(event);
}

void FillScreenToggle::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    ClickLabel::leaveEvent(event);
}

void FillScreenToggle::paintEvent(QPaintEvent *)
{
    // Drawn from the widget's own size, so it stays sharp at every scale.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QRectF box(0.5, 0.5, side - 1, side - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_hover ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 110));
    painter.drawRoundedRect(box, side / 5, side / 5);

    const double pen = std::max(1.5, side / 10);
    painter.setPen(QPen(m_hover ? QColor(20, 50, 120) : QColor(40, 70, 130, 190), pen, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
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
