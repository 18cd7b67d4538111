#pragma once

#include <QEvent>
#include <QObject>

// Tells when a widget has had its first paint.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(QObject *widget) { widget->installEventFilter(this); }
    bool painted() const { return m_painted; }

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

  private:
    bool m_painted = false;
};
