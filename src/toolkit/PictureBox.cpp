/*
 * Draws a box in a fixed order: the background, then the optional picture callback at m_scale,
 * then a sunken border whose thickness innerRect derives from the scale. It turns left presses and
 * releases into clicked signals, and mousePressed is emitted for every button.
 */
#include "toolkit/PictureBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

PictureBox::PictureBox(QWidget *parent, int index) : QWidget(parent), m_index(index)
{
    // paintEvent fills the whole rectangle, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackground(const QColor &colour)
{
    if (colour == m_background)
        return;
    m_background = colour;
    update();
}

void PictureBox::setPicture(Painter painter)
{
    // A function cannot be compared with the old one, so it always repaints.
    m_picture = std::move(painter);
    update();
}

void PictureBox::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    update();
}

void PictureBox::setSingleBorder(bool on)
{
    m_border = on;
    update();
}

int PictureBox::borderPixels() const
{
    return m_border ? 2 : 0;
}

QRect PictureBox::innerRect() const
{
    // For example, a scale of 1 gives lround(2) = 2 pixels and a scale of 0.4 gives lround(0.8) =
    // 1; the floor of 1 keeps a tiny scale from losing the border.
    const int b = m_border ? std::max(1, static_cast<int>(std::lround(2 * m_scale))) : 0;
    return rect().adjusted(b, b, -b, -b);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), m_background);
    if (m_picture) {
        painter.save();
        // save and restore keep any pen or transform the picture sets from reaching the border
        // drawn next.
        m_picture(painter, m_scale);
        painter.restore();
    }
    if (m_border) {
        // The classic sunken edge: dark outside top-left, light outside bottom-right.
        const QRect r = rect();
        const int b = innerRect().left();
        for (int i = 0; i < b; ++i) {
            // With b = 2, ring 0 is outer (grey and white) and ring 1 is inner (dark grey and
            // light grey). With b = 3, only ring 0 is outer. With b = 1, the single ring is drawn
            // as outer.
            const bool outer = i < b / 2 || b == 1;
            painter.setPen(outer ? QColor(128, 128, 128) : QColor(64, 64, 64));
            painter.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
            painter.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
            painter.setPen(outer ? QColor(255, 255, 255) : QColor(212, 208, 200));
            painter.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
            painter.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
        }
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit mousePressed(m_index, event->button());
    event->accept();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Clearing the flag makes the release after the second press emit nothing.
    m_leftDown = false;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasDown = m_leftDown;
    m_leftDown = false;
    // The release must be a left button, follow a left press on this box, and land inside it.
    if (event->button() == Qt::LeftButton && wasDown && rect().contains(event->position().toPoint()))
        emit clicked(m_index);
    event->accept();
}
