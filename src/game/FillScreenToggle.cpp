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
    const double inset = side * 0.22;
    const double arm = side * 0.2;
    const QRectF r = box.adjusted(inset, inset, -inset, -inset);
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    const double xs[4] = {1, -1, -1, 1};
    const double ys[4] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        // Outward marks have their corner at the box's corner; inward ones point at it.
        const QPointF corner = m_filling ? corners[i] + QPointF(xs[i] * arm, ys[i] * arm) : corners[i];
        const double dx = m_filling ? -xs[i] * arm : xs[i] * arm;
        const double dy = m_filling ? -ys[i] * arm : ys[i] * arm;
        QPainterPath mark;
        mark.moveTo(corner + QPointF(dx, 0));
        mark.lineTo(corner);
        mark.lineTo(corner + QPointF(0, dy));
        painter.drawPath(mark);
    }
}
