#pragma once

#include <QObject>
#include <QRegion>
#include <QSet>

class QWidget;

// Records, while it lives, every paint of a window and of the widgets in it: how
// many, which widgets, and the area they covered in window coordinates.
class PaintRecorder : public QObject {
  public:
    explicit PaintRecorder(QWidget *window);
    ~PaintRecorder() override;

    void clear();
    int paints() const { return m_paints; }
    const QRegion &painted() const { return m_painted; }
    bool sawPaintOf(const QWidget *widget) const { return m_widgets.contains(widget); }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget *m_window;
    int m_paints = 0;
    QRegion m_painted;
    QSet<const QWidget *> m_widgets;
};

// Makes the window paint now whatever has become due, without waiting for the
// platform's next update.
void paintPending(QWidget *window);
