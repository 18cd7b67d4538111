#pragma once

#include "game/SpeedList.h"

#include <QObject>
#include <QStringList>

class GameSession;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TwipsLayout;
struct ScreenGeometry;

// The game's settings beside the board: the clock, ▲ and ▼ that lengthen and
// shorten the game, and the speed list with its caption. While every player answers
// every word on their own, the list offers how long each word stays instead of the
// speeds, and its caption says so.
class SettingsStrip : public QObject {
    Q_OBJECT
  public:
    // Makes the clock and the speed caption: labels, which lie below every box,
    // button and list made after them.
    SettingsStrip(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry, GameSession &session,
                  QObject *parent = nullptr);
    // Makes ▲, ▼ and the speed list.
    void addControls(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry);

    QLabel *clock() const { return m_clock; }
    QLabel *speedCaption() const { return m_speedCaption; }
    QPushButton *longer() const { return m_longer; }
    QPushButton *shorter() const { return m_shorter; }
    QComboBox *speedList() const { return m_speedList; }
    // The items the list offers for the play's words now.
    static QStringList wordTimeItems();

    // A click anywhere but in the speed list takes the text cursor out of it.
    void leaveSpeedList();

  private:
    bool speedListHasFocus() const;
    // Speeds, or word times while words come from outside.
    void offerChoices();
    void choose(int index);

    GameSession &m_session;
    QLabel *m_clock = nullptr;
    QLabel *m_speedCaption = nullptr;
    QPushButton *m_longer = nullptr;
    QPushButton *m_shorter = nullptr;
    SpeedList *m_speedList = nullptr;
};
