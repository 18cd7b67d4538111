/*
 * Draws an outline only, in m_colour, with a pen width scaled from m_width by m_scale. Each setter
 * repaints, and the frame lets every mouse event through.
 */
#include "toolkit/RoundedFrame.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

RoundedFrame::RoundedFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RoundedFrame::setBorderColour(const QColor &colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void RoundedFrame::setBorderWidth(int pixels)
{
    m_width = std::max(1, pixels);
    update();
}

void RoundedFrame::setRounded(bool rounded)
{
    m_rounded = rounded;
    update();
}

void RoundedFrame::setScale(double scale)
{
    m_scale = scale;
    update();
}

void RoundedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Antialiasing only for curves keeps square edges crisp.
    painter.setRenderHint(QPainter::Antialiasing, m_rounded);
    // For example, a width of 3 at scale 1.5 gives round(4.5) = 5 pixels, and never less than 1.
    const double pen = std::max(1.0, std::round(m_width * m_scale));
    painter.setPen(QPen(m_colour, pen));
    painter.setBrush(Qt::NoBrush);
    // The stroke is centred on the path, so insetting by half the pen keeps all of it inside the
    // widget.
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (m_rounded) {
        // The corner radius follows the smaller side, as the classic rounded rectangle does.
        const double radius = std::min(r.width(), r.height()) / 4;
        painter.drawRoundedRect(r, radius, radius);
    } else {
        painter.drawRect(r);
    }
}
