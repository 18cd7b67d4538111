/*
 * Installs an application-wide event filter that counts paint events of one window and its
 * descendant widgets, summing their regions in window coordinates. clear() resets the count
 * between measurements. paintPending makes due paints happen before it returns.
 */
#include "PaintRecorder.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

PaintRecorder::PaintRecorder(QWidget *window) : m_window(window)
{
    qApp->installEventFilter(this);
}

PaintRecorder::~PaintRecorder()
{
    qApp->removeEventFilter(this);
}

void PaintRecorder::clear()
{
    m_paints = 0;
    m_painted = QRegion();
    m_widgets.clear();
}

bool PaintRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // The filter always returns false, so every event still reaches its widget.
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget != m_window && !m_window->isAncestorOf(widget))
        return false;
    ++m_paints;
    m_widgets.insert(widget);
    // A paint region is in the widget's own coordinates; shifting it by the widget's offset lets
    // the regions of child widgets add into one window region.
    const QPoint offset = widget->mapTo(m_window, QPoint(0, 0));
    m_painted += static_cast<QPaintEvent *>(event)->region().translated(offset);
    return false;
}

void paintPending(QWidget *window)
{
    // Processing events first lets queued updates be posted. Sending UpdateRequest synchronously
    // then makes the window paint its dirty areas now.
    QApplication::processEvents();
    QEvent update(QEvent::UpdateRequest);
    QApplication::sendEvent(window, &update);
}
