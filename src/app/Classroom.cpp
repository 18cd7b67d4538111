#include "app/Classroom.h"

#include "data/SettingsFile.h"
#include "game/GameScreen.h"
#include "play/GameSession.h"
#include "services/QuestionFolder.h"
#ifdef KORVANEL_PHONE
#include "game/phone/PhoneScreens.h"
#include "services/phone/NetworkAddresses.h"
#include "services/phone/PhoneMode.h"
#endif

Classroom::Classroom(QObject *parent) : QObject(parent) {}

Classroom::~Classroom() = default;

void Classroom::take(GameScreen &screen)
{
    TeamBoard &board = screen.session().teams();
    if (m_held) {
        if (m_held->on) {
            board.restore(m_held->teams.names(), m_held->teams.totals());
            board.pickTeam(m_held->teams.turn());
        } else {
            board.switchOff();
        }
        m_held.reset();
    }
#ifdef KORVANEL_PHONE
    // Off until the operator turns them on from the class menu.
    if (!m_phones)
        m_phones = std::make_unique<PhoneMode>(QuestionFolder::file(QString::fromLatin1(kSettingsFileName)),
                                               phoneNetworkAddresses);
    m_phones->attach(screen.session());
    attachPhones(screen, *m_phones);
#endif
}

void Classroom::release(GameScreen &screen)
{
    const TeamBoard &board = screen.session().teams();
    m_held = HeldTeams{board.on(), board.teams()};
#ifdef KORVANEL_PHONE
    if (m_phones && m_phones->session() == &screen.session())
        m_phones->detach();
#endif
}
