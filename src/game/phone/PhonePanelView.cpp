/*
 * Places one screen's join panel over the board and the strip in its corner, both hidden at first.
 * Every change that could matter (phone mode, the request, the game's state and panels, the teams)
 * recomputes both, and the panel is refilled from the phone mode each time it is shown, so it
 * never shows stale values.
 */
#include "game/phone/PhonePanelView.h"

#include "game/phone/JoinPanel.h"
#include "game/phone/JoinPanelRequest.h"
#include "game/phone/JoinStrip.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "services/GameFont.h"
#include "services/phone/PhoneMode.h"
#include "toolkit/TwipsLayout.h"

namespace {
constexpr double kStripPoints = 9;
} // namespace

PhonePanelView::PhonePanelView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry,
                               GameSession &session, PhoneMode &phones, JoinPanelRequest &request, QObject *parent)
    : QObject(parent), m_session(session), m_phones(phones), m_request(request), m_panel(new JoinPanel(surface)),
      m_strip(new JoinStrip(surface))
{
    // The question boxes and the start button stay within reach around it.
    layout.place(m_panel, geometry.board);
    m_panel->hide();
    layout.place(m_strip, geometry.joinStrip);
    layout.setFont(m_strip, gameFont::kSystemFace, kStripPoints, true);
    m_strip->hide();
    connect(m_strip, &JoinStrip::clicked, &request, &JoinPanelRequest::toggle);
    connect(&request, &JoinPanelRequest::wantedChanged, this, &PhonePanelView::show);
    GamePlay &play = session.play();
    connect(&phones, &PhoneMode::changed, this, &PhonePanelView::show);
    connect(&play, &GamePlay::stateChanged, this, &PhonePanelView::show);
    connect(&play, &GamePlay::scorePanelChanged, this, &PhonePanelView::show);
    connect(&play, &GamePlay::versePanelChanged, this, &PhonePanelView::show);
    connect(&session.teams(), &TeamBoard::teamsChanged, this, &PhonePanelView::show);
    connect(&session.teams(), &TeamBoard::scoreboardShownChanged, this, &PhonePanelView::show);
    // Run once so a screen made while phone mode is already on shows the strip, and the panel if
    // wanted, without waiting for a signal.
    show();
}

void PhonePanelView::showPlayers()
{
    const QList<PlayerStanding> standings = m_phones.standings();
    // Before any game the standings still list who joined; only their nicknames are used.
    if (m_phones.gamePlayed()) {
        m_panel->setStandings(standings);
        return;
    }
    QStringList names;
    for (const PlayerStanding &player : standings)
        names.append(player.nickname);
    m_panel->setSeatedNames(names);
}

void PhonePanelView::show()
{
    const GamePlay &play = m_session.play();
    // The panel shows only when all five conditions hold: with phones on and the panel wanted but
    // the score panel up, it stays hidden, and it returns as soon as the score panel closes, since
    // that change also calls this.
    const bool shown = m_phones.on() && m_request.wanted() && !play.scorePanelShown() && !play.versePanelShown() &&
                       !m_session.teams().scoreboardShown();
    if (shown) {
        m_panel->setAddress(m_phones.pageAddress(), m_phones.code());
        m_panel->setNotice(m_phones.notice());
        m_panel->setJoined(m_phones.teams(), m_phones.countsByTeam(), m_phones.keptSeatCount());
        m_panel->setReachHint(m_phones.reachHint());
        showPlayers();
        m_panel->raise();
    }
    m_panel->setVisible(shown);
    if (m_phones.on()) {
        m_strip->setAddress(m_phones.pageAddress(), m_phones.code());
        m_strip->raise();
    }
    // The strip depends only on phone mode, not on the request or the panels, so it stays while
    // the big panel is closed.
    m_strip->setVisible(m_phones.on());
}
