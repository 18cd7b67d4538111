#include "toolkit/ClickLabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget *parent, int index) : QLabel(parent), m_index(index)
{
    // A child label paints only its caption, so the picture beneath shows through;
    // a background colour can still be given (autoFillBackground and the palette).
    setAutoFillBackground(false);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit mousePressed(m_index, event->button());
    event->accept();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_leftDown = false;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasDown = m_leftDown;
    m_leftDown = false;
    if (event->button() == Qt::LeftButton && wasDown && rect().contains(event->position().toPoint()))
        emit clicked(m_index);
    event->accept();
}
