/*
 * Carries one class across game screens. take hands the teams held from the last screen to the new
 * screen's board and gives the screen to the phones. release records the board as it is left and
 * lets the phones wait. The phones are made lazily, once, by take or openClassBook.
 */
#include "app/Classroom.h"

#include "game/GameScreen.h"
#include "play/GameSession.h"

Classroom::Classroom(ClassPhones::Factory phones, QObject *parent) : QObject(parent), m_makePhones(std::move(phones)) {}

Classroom::~Classroom() = default;

void Classroom::take(GameScreen &screen)
{
    TeamBoard &board = screen.session().teams();
    // Nothing is held before the first release, so the first screen keeps its board as it started.
    // A class that had team mode off is switched off again.
    if (m_held) {
        if (m_held->on) {
            board.restore(m_held->teams.names(), m_held->teams.totals());
            board.pickTeam(m_held->teams.turn());
        } else {
            board.switchOff();
        }
        m_held.reset();
    }
    makePhones();
    if (m_phones)
        m_phones->take(screen);
}

void Classroom::makePhones()
{
    // Tried once: a build without phones, or without their library, plays on without them.
    if (!m_phonesMade && m_makePhones)
        m_phones = m_makePhones();
    // This is set even when the factory is empty or returns none, so a failed load is never tried
    // again.
    m_phonesMade = true;
}

QWidget *Classroom::openClassBook()
{
    makePhones();
    return m_phones ? &m_phones->openClassBook() : nullptr;
}

void Classroom::release(GameScreen &screen)
{
    const TeamBoard &board = screen.session().teams();
    m_held = HeldTeams{board.on(), board.teams()};
    if (m_phones)
        m_phones->release(screen);
}
