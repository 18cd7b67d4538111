#include "game/ClassSwitch.h"

#include <QPainter>
#include <algorithm>

ClassSwitch::ClassSwitch(QWidget *parent) : ClickLabel(parent)
{
    setToolTip(QStringLiteral("팀 · 점수판 · 관객 화면"));
}

void ClassSwitch::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    ClickLabel::enterEvent(event);
}

void ClassSwitch::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    ClickLabel::leaveEvent(event);
}

void ClassSwitch::paintEvent(QPaintEvent *)
{
    // Drawn from the widget's own size, like the full-screen switch beside it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QRectF box(0.5, 0.5, side - 1, side - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_hover ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 110));
    painter.drawRoundedRect(box, side / 5, side / 5);
    painter.setBrush(m_hover ? QColor(20, 50, 120) : QColor(40, 70, 130, 190));
    const double barWidth = side * 0.16;
    const double bottom = side * 0.8;
    const double heights[3] = {0.35, 0.55, 0.25};
    for (int i = 0; i < 3; ++i) {
        const double left = side * 0.2 + i * side * 0.22;
        painter.drawRect(QRectF(left, bottom - side * heights[i], barWidth, side * heights[i]));
    }
}
