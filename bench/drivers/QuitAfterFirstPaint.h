#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the program once the first window is painted: the quit is queued, so it
// runs after the window's whole paint (every widget in it) and its flush.
class QuitAfterFirstPaint : public QObject {
  public:
    QuitAfterFirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_quitting && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_quitting = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    bool m_quitting = false;
};
