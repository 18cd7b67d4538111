#pragma once

#include "play/GameState.h"

#include <QObject>

class GamePlay;
class PhoneMode;

// Whether the class wants the big join panel over the board, one answer for the
// operator's screen and the audience window alike. It opens when phone mode comes
// on and when asked (the corner strip, the class menu), and closes so the class
// can study and play: a question laid out (by its box or Page Down), START, or the
// strip clicked again. A finished game leaves it as it is, so the board stays as
// the game left it.
class JoinPanelRequest : public QObject {
    Q_OBJECT
  public:
    JoinPanelRequest(GamePlay &play, PhoneMode &phones, QObject *parent = nullptr);

    bool wanted() const { return m_wanted; }
    void ask() { setWanted(true); }
    void toggle() { setWanted(!m_wanted); }

  signals:
    void wantedChanged(bool wanted);

  private:
    void followPhones();
    void followPlay(GameState state);
    void setWanted(bool wanted);

    PhoneMode &m_phones;
    bool m_phonesOn;
    bool m_wanted;
};
