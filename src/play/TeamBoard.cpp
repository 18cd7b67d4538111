#include "play/TeamBoard.h"

#include "play/GamePlay.h"

TeamBoard::TeamBoard(GamePlay &play, QObject *parent) : QObject(parent), m_play(play)
{
    connect(&m_play, &GamePlay::finished, this, &TeamBoard::credit);
    connect(&m_play, &GamePlay::stateChanged, this, &TeamBoard::followPlay);
}

bool TeamBoard::betweenGames() const
{
    return m_play.state() != GameState::Ing;
}

void TeamBoard::setTeams(const QStringList &names)
{
    // Set up again while on, the teams keep their points; switched on, all start from 0.
    if (m_on)
        m_teams.rename(names);
    else
        m_teams = Teams(names);
    m_on = true;
    emit changed();
}

void TeamBoard::switchOff()
{
    if (!m_on)
        return;
    m_on = false;
    m_scoreboardShown = false;
    emit changed();
}

bool TeamBoard::pickTeam(int team)
{
    if (!m_on || !betweenGames() || team < 0 || team >= m_teams.count())
        return false;
    m_teams.pick(team);
    emit changed();
    return true;
}

bool TeamBoard::showScoreboard()
{
    if (!m_on || !betweenGames())
        return false;
    m_scoreboardShown = true;
    emit changed();
    return true;
}

void TeamBoard::hideScoreboard()
{
    if (!m_scoreboardShown)
        return;
    m_scoreboardShown = false;
    emit changed();
}

void TeamBoard::clearTotals()
{
    m_teams.clearTotals();
    emit changed();
}

void TeamBoard::credit(int score)
{
    if (!m_on)
        return;
    m_teams.credit(score);
    emit changed();
}

void TeamBoard::followPlay(GameState state)
{
    // A game that starts closes the scoreboard: the room watches the board.
    if (state == GameState::Ing)
        hideScoreboard();
}
