#pragma once

#include <QObject>

class GameSession;
class QKeyEvent;
class QWidget;

// A game run from the keyboard or a presenter clicker: a typed tile number and Enter
// answer that tile as a click on it does, and the clicker's two buttons start a ready
// game and show a finished game's score. Typing in the speed list stays there.
class KeyControl : public QObject {
    Q_OBJECT
  public:
    KeyControl(GameSession &session, const QWidget *speedList, QObject *parent = nullptr);

    // Whether the key was taken.
    bool press(const QKeyEvent *event);

  private:
    bool speedListHasFocus() const;

    GameSession &m_session;
    const QWidget *m_speedList;
};
