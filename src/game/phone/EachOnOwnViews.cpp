/*
 * Builds one game screen's four views of a game played each on their own and keeps them in step
 * with the show. Whenever the show's part changes, the view for that part is filled from the
 * show's current data and becomes the only one of the three visible, while the notice follows its
 * own flag. Clicks and close requests go back to the shared show, so every screen's views change
 * together.
 */
#include "game/phone/EachOnOwnViews.h"

#include "game/EachBoardNotice.h"
#include "game/EachCountView.h"
#include "game/EachHardestView.h"
#include "game/EachPodiumView.h"
#include "game/GameScreen.h"
#include "game/ScorePanel.h"
#include "geometry/ScreenLook.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "play/phone/PhoneRoom.h"
#include "toolkit/PictureBox.h"

EachOnOwnViews::EachOnOwnViews(GameScreen &screen, EachOnOwnShow &show, PhoneRoom &room)
    : QObject(&screen), m_screen(screen), m_show(show), m_room(room),
      m_count(new EachCountView(screen.surface(), screen.layout(), screen.screenGeometry())),
      m_podium(new EachPodiumView(screen.surface(), screen.layout(), screen.screenGeometry())),
      m_hardest(new EachHardestView(screen.surface(), screen.layout(), screen.screenGeometry())),
      m_notice(new EachBoardNotice(screen.surface(), screen.layout(), screen.screenGeometry()))
{
    // The podium's click and the list's close act on the shared show, not on this screen's views;
    // the show's partChanged then reaches the views of every screen.
    connect(m_podium, &ClickLabel::clicked, &show, &EachOnOwnShow::next);
    connect(m_hardest, &EachHardestView::closeRequested, &show, &EachOnOwnShow::close);
    connect(&show, &EachOnOwnShow::partChanged, this, &EachOnOwnViews::showPart);
    // Raised when it appears, so the notice sits above whichever part's view is showing.
    connect(&show, &EachOnOwnShow::noticeShownChanged, this, [this](bool shown) {
        m_notice->setVisible(shown);
        if (shown)
            m_notice->raise();
    });
    // A screen built while a part or the notice is already up shows it at once; the signals only
    // report later changes.
    showPart(show.part());
    m_notice->setVisible(show.noticeShown());
}

QString EachOnOwnViews::nickname(int player) const
{
    // A player with no seat in the room is named by an empty string.
    const PhonePlayer *seated = m_room.player(player);
    return seated ? seated->nickname : QString();
}

void EachOnOwnViews::showPart(EachOnOwnShow::Part part)
{
    const auto nicknameOf = [this](int player) { return nickname(player); };
    if (part == EachOnOwnShow::Part::Count)
        m_count->setResult(m_show.count(), nicknameOf);
    else if (part == EachOnOwnShow::Part::Podium)
        m_podium->setPodium(m_show.podium(), nicknameOf, m_room.teams());
    else if (part == EachOnOwnShow::Part::Hardest) {
        // Named as the game that made the list names them, on either screen.
        m_hardest->setTitle(modeRules(m_show.listMode()).look->hardestTitle.toString());
        m_hardest->setWords(m_show.hardest(), m_show.tileTexts());
    }
    const std::pair<QWidget *, EachOnOwnShow::Part> views[] = {{m_count, EachOnOwnShow::Part::Count},
                                                               {m_podium, EachOnOwnShow::Part::Podium},
                                                               {m_hardest, EachOnOwnShow::Part::Hardest}};
    // Over the board and the track, but under the score panel and what the screen
    // stacks above it: 점수보기 brings the class's score to the front of the podium
    // and the list.
    QWidget *const scorePanel = m_screen.scorePanel().panel();
    // For Count, Podium or Hardest exactly one view is visible; for None all three are hidden.
    for (const auto &[view, shownIn] : views) {
        view->setVisible(part == shownIn);
        if (part == shownIn)
            view->stackUnder(scorePanel);
    }
}
