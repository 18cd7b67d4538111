#include "game/phone/PhonePanelView.h"

#include "game/phone/JoinPanel.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "services/phone/PhoneMode.h"
#include "toolkit/TwipsLayout.h"

PhonePanelView::PhonePanelView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry,
                               GameSession &session, PhoneMode &phones, QObject *parent)
    : QObject(parent), m_session(session), m_phones(phones), m_panel(new JoinPanel(surface))
{
    layout.place(m_panel, geometry.board);
    // The question boxes and the start button stay within reach around it.
    m_panel->hide();
    GamePlay &play = session.play();
    connect(&phones, &PhoneMode::changed, this, &PhonePanelView::show);
    connect(&play, &GamePlay::stateChanged, this, &PhonePanelView::show);
    connect(&play, &GamePlay::scorePanelChanged, this, &PhonePanelView::show);
    connect(&play, &GamePlay::versePanelChanged, this, &PhonePanelView::show);
    connect(&session.teams(), &TeamBoard::teamsChanged, this, &PhonePanelView::show);
    connect(&session.teams(), &TeamBoard::scoreboardShownChanged, this, &PhonePanelView::show);
    show();
}

void PhonePanelView::show()
{
    const GamePlay &play = m_session.play();
    const bool shown = m_phones.on() && play.state() != GameState::Ing && !play.scorePanelShown() &&
                       !play.versePanelShown() && !m_session.teams().scoreboardShown();
    if (shown) {
        m_panel->setAddress(m_phones.pageAddress(), m_phones.code());
        m_panel->setNotice(m_phones.notice());
        m_panel->setJoined(m_phones.teams(), m_phones.countsByTeam());
        m_panel->setReachHint(m_phones.reachHint());
        m_panel->setStandings(m_phones.standings());
        m_panel->raise();
    }
    m_panel->setVisible(shown);
}
