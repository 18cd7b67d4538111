#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a window that only shows the game (the audience's, on the projector) from
// ever holding the keyboard: the window system is told it takes no focus, a
// window system that activates it anyway gives the activation straight back, and
// any key it still receives goes on to the operator's window, so that a presenter
// clicker and typed tile numbers always reach the operator.
class KeysToOperator : public QObject {
    Q_OBJECT
  public:
    // Lives as long as `shown`, its parent.
    KeysToOperator(QWidget &shown, QWidget &operatorWindow);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void forwardKey(QEvent *event);

    QWidget &m_shown;
    QPointer<QWidget> m_operator;
};
