#pragma once

#include "game/TileNumberEntry.h"

#include <QObject>
#include <QTimer>

class GamePlay;
class QKeyEvent;
class QLabel;
class QWidget;

// A game run from the keyboard or a presenter clicker: a typed tile number and Enter
// answer that tile as a click on it does, and the clicker's two buttons start a ready
// game and show a finished game's score. Typing in the speed list stays there.
class KeyControl : public QObject {
    Q_OBJECT
  public:
    KeyControl(GamePlay &play, QLabel *numberLabel, const QWidget *speedList, QObject *parent = nullptr);

    // Whether the key was taken.
    bool press(const QKeyEvent *event);
    // Drops a number being typed; false when there was none.
    bool dropNumber();
    // Drops the number after a few seconds without a key.
    QTimer &numberTimer() { return m_numberTimer; }

  signals:
    // The number being typed changed (empty when none is shown).
    void numberChanged(const QString &text);

  private:
    bool speedListHasFocus() const;
    void typeDigit(int digit);
    void answerNumber();
    void showNumber();
    void forward();
    void back();

    GamePlay &m_play;
    QLabel *m_numberLabel;
    const QWidget *m_speedList;
    TileNumberEntry m_entry;
    QTimer m_numberTimer;
};
