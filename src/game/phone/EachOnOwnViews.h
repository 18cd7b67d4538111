#pragma once

#include "game/phone/EachOnOwnShow.h"

#include <QObject>

class EachBoardNotice;
class EachCountView;
class EachHardestView;
class EachPodiumView;
class GameScreen;
class PhoneRoom;

// One game screen's views of a game played each on their own, shown as the show
// says: the count over the track, the podium and the list over the board, and the
// notice across it. Players are named by their seats' nicknames in the room. A click on the
// podium moves on to the list; the list's close button closes it, on every screen.
class EachOnOwnViews : public QObject {
    Q_OBJECT
  public:
    EachOnOwnViews(GameScreen &screen, EachOnOwnShow &show, PhoneRoom &room);

    EachCountView *count() const { return m_count; }
    EachPodiumView *podium() const { return m_podium; }
    EachHardestView *hardest() const { return m_hardest; }
    EachBoardNotice *notice() const { return m_notice; }

  private:
    void showPart(EachOnOwnShow::Part part);
    QString nickname(int player) const;

    GameScreen &m_screen;
    EachOnOwnShow &m_show;
    PhoneRoom &m_room;
    EachCountView *m_count;
    EachPodiumView *m_podium;
    EachHardestView *m_hardest;
    EachBoardNotice *m_notice;
};
