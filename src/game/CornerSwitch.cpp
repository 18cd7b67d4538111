/*
 * Paints every corner switch: it records whether the pointer is over it and repaints on entering
 * and leaving, then draws the translucent square and has the subclass draw its mark in a matching
 * ink.
 */
#include "game/CornerSwitch.h"

#include <QPainter>
#include <algorithm>

void CornerSwitch::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    ClickLabel::enterEvent(event);
}

void CornerSwitch::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    ClickLabel::leaveEvent(event);
}

void CornerSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The square uses the shorter side, so a widget that is not square still gets a square at its
    // top-left.
    const double side = std::min(width(), height());
    const QRectF box(0.5, 0.5, side - 1, side - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_hover ? QColor(255, 255, 255, 200) : QColor(255, 255, 255, 110));
    painter.drawRoundedRect(box, side / 5, side / 5);
    paintMark(painter, box, side, m_hover ? QColor(20, 50, 120) : QColor(40, 70, 130, 190));
}
