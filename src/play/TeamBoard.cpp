#include "play/TeamBoard.h"

#include "play/GamePlay.h"

TeamBoard::TeamBoard(GamePlay &play, QObject *parent) : QObject(parent), m_play(play), m_between(betweenGames())
{
    connect(&m_play, &GamePlay::finished, this, &TeamBoard::credit);
    connect(&m_play, &GamePlay::stateChanged, this, &TeamBoard::followPlay);
}

bool TeamBoard::betweenGames() const
{
    return m_play.state() != GameState::Ing;
}

bool TeamBoard::resultShown() const
{
    return m_on && m_play.state() == GameState::Finish && m_teams.lastTeam() != Teams::kNone;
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

void TeamBoard::restore(const QStringList &names, const std::vector<int> &totals)
{
    m_teams = Teams(names);
    for (int i = 0; i < m_teams.count() && i < static_cast<int>(totals.size()); ++i)
        m_teams.setTotal(i, totals[static_cast<std::size_t>(i)]);
    m_on = true;
    emit changed();
}

bool TeamBoard::setTotal(int team, int total)
{
    if (!m_on || !betweenGames() || team < 0 || team >= m_teams.count())
        return false;
    m_teams.setTotal(team, total);
    emit changed();
    return true;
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

bool TeamBoard::clearTotals()
{
    if (!betweenGames())
        return false;
    m_teams.clearTotals();
    emit changed();
    return true;
}

void TeamBoard::credit(int score)
{
    if (!m_on)
        return;
    m_teams.credit(score);
    // The play may announce its end before the score: the result shows from here.
    m_resultShown = resultShown();
    emit changed();
}

void TeamBoard::followPlay(GameState state)
{
    // A game that starts closes the scoreboard: the room watches the board.
    if (state == GameState::Ing)
        hideScoreboard();
    // The next question ends the last game's result.
    if (m_resultShown != resultShown()) {
        m_resultShown = resultShown();
        emit changed();
    }
    if (m_between != betweenGames()) {
        m_between = betweenGames();
        emit betweenGamesChanged(m_between);
    }
}
