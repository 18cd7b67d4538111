/*
 * Keeps team mode in step with one play through three of its signals: tileAnswered counts right
 * answers for the answering team, finished credits the score, and stateChanged closes the
 * scoreboard when a game starts, resets the counts and reports a change of betweenGames. Every
 * change to the teams goes through announceTeams, which emits teamsChanged and then checks again
 * whether a result shows. The flags m_resultShown, m_scoreboardShown and m_between hold the last
 * announced values, so each signal fires only on a real change.
 */
#include "play/TeamBoard.h"

#include "play/GamePlay.h"
#include "play/ScoreShares.h"

#include <utility>

// m_between starts from the play's state at construction, so the first betweenGamesChanged reports
// an actual change.
TeamBoard::TeamBoard(GamePlay &play, QObject *parent) : QObject(parent), m_play(play), m_between(betweenGames())
{
    // A right answer is heard before the game it completes finishes.
    connect(&m_play, &GamePlay::tileAnswered, this, [this](int, bool right) { countAnswer(right); });
    connect(&m_play, &GamePlay::finished, this, &TeamBoard::credit);
    connect(&m_play, &GamePlay::stateChanged, this, &TeamBoard::followPlay);
}

bool TeamBoard::betweenGames() const
{
    return m_play.state() != GameState::Ing;
}

bool TeamBoard::resultShown() const
{
    return m_on && m_play.state() == GameState::Finish && m_teams.hasLastGame();
}

void TeamBoard::setTeams(const QStringList &names)
{
    // Set up again while on, the teams keep their points; switched on, all start from 0.
    if (m_on) {
        m_teams.rename(names);
    } else {
        // A fresh Teams starts with both settings off, so they are carried over by hand.
        const bool shared = m_teams.shared();
        const bool each = m_teams.eachOnOwn();
        m_teams = Teams(names);
        m_teams.setShared(shared);
        m_teams.setEachOnOwn(each);
    }
    // Teams clamps the count to 2 to 6, so the counts follow m_teams, not `names`; kept teams keep
    // their counts and added ones start at 0.
    m_rightAnswers.resize(static_cast<std::size_t>(m_teams.count()), 0);
    m_on = true;
    announceTeams();
}

void TeamBoard::restore(const QStringList &names, const std::vector<int> &totals)
{
    const bool shared = m_teams.shared();
    const bool each = m_teams.eachOnOwn();
    m_teams = Teams(names);
    m_teams.setShared(shared);
    m_teams.setEachOnOwn(each);
    m_rightAnswers.assign(static_cast<std::size_t>(m_teams.count()), 0);
    // Totals beyond the team count are ignored; teams without one start at 0.
    for (int i = 0; i < m_teams.count() && i < static_cast<int>(totals.size()); ++i)
        m_teams.setTotal(i, totals[static_cast<std::size_t>(i)]);
    m_on = true;
    announceTeams();
}

bool TeamBoard::setTotal(int team, int total)
{
    // Refused while team mode is off, while a game runs, or for a team out of range.
    if (!m_on || !betweenGames() || team < 0 || team >= m_teams.count())
        return false;
    m_teams.setTotal(team, total);
    announceTeams();
    return true;
}

void TeamBoard::switchOff()
{
    if (!m_on)
        return;
    m_on = false;
    setScoreboardShown(false);
    announceTeams();
}

bool TeamBoard::pickTeam(int team)
{
    if (!m_on || !betweenGames() || team < 0 || team >= m_teams.count())
        return false;
    m_teams.pick(team);
    announceTeams();
    return true;
}

bool TeamBoard::showScoreboard()
{
    if (!m_on || !betweenGames())
        return false;
    setScoreboardShown(true);
    return true;
}

void TeamBoard::hideScoreboard()
{
    setScoreboardShown(false);
}

bool TeamBoard::clearTotals()
{
    // Unlike setTotal this does not need team mode to be on.
    if (!betweenGames())
        return false;
    m_teams.clearTotals();
    announceTeams();
    return true;
}

void TeamBoard::setEveryoneAnswers(bool everyone)
{
    // An unchanged setting emits nothing.
    if (everyone == m_teams.shared())
        return;
    m_teams.setShared(everyone);
    announceTeams();
}

void TeamBoard::setEachOnOwn(bool each)
{
    if (each == m_teams.eachOnOwn())
        return;
    m_teams.setEachOnOwn(each);
    announceTeams();
}

void TeamBoard::countAnswer(bool right)
{
    // Wrong answers, and answers from Teams::kNone or a team without a count, leave every count as
    // it is.
    const int team = m_answeringTeam;
    if (right && team >= 0 && team < static_cast<int>(m_rightAnswers.size()))
        ++m_rightAnswers[static_cast<std::size_t>(team)];
}

void TeamBoard::credit(int score)
{
    // The preset shares are cleared before the m_on check, so they apply to the next ending game
    // only, even when team mode is off.
    const std::optional<std::vector<int>> given = std::exchange(m_nextShares, std::nullopt);
    if (!m_on)
        return;
    // Preset shares win over the shared split, and the split over crediting the team whose turn it
    // is.
    if (given)
        m_teams.creditShares(*given);
    else if (m_teams.shared())
        m_teams.creditShares(shareScore(score, m_rightAnswers));
    else
        m_teams.credit(score);
    // The play may announce its end before the score: the result shows from here.
    announceTeams();
}

void TeamBoard::followPlay(GameState state)
{
    // A game that starts closes the scoreboard: the room watches the board. Its
    // right answers are counted from none.
    if (state == GameState::Ing) {
        // hideScoreboard emits only when the scoreboard was shown.
        hideScoreboard();
        m_rightAnswers.assign(static_cast<std::size_t>(m_teams.count()), 0);
    }
    // The next question ends the last game's result.
    followResult();
    if (m_between != betweenGames()) {
        m_between = betweenGames();
        emit betweenGamesChanged(m_between);
    }
}

void TeamBoard::announceTeams()
{
    emit teamsChanged(m_on, m_teams);
    // Whether a result shows depends on the teams too: one credited, team mode off.
    followResult();
}

void TeamBoard::followResult()
{
    // resultShown needs team mode on, the play at Finish and a credited game; comparing with the
    // stored value keeps the signal to changes.
    if (m_resultShown == resultShown())
        return;
    m_resultShown = resultShown();
    emit resultShownChanged(m_resultShown);
}

void TeamBoard::setScoreboardShown(bool shown)
{
    if (m_scoreboardShown == shown)
        return;
    m_scoreboardShown = shown;
    emit scoreboardShownChanged(shown);
}
