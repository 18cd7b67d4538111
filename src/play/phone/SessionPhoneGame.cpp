/*
 * Bridges a GameSession to the phone-game interface. Queries read the session's play and team
 * board as they are now, and a phone's answer goes straight to the session's answerFor. The
 * constructor wires the play and team signals to handlers that pass them on as phone signals.
 * m_moving and m_turnTeam remember the last tile launched and the last turn announced, so that
 * movingTileGone and turnChanged fire only on a change.
 */
#include "play/phone/SessionPhoneGame.h"

#include "play/GameSession.h"
#include "play/ModeRules.h"

// m_turnTeam starts at the current turn, so the first teamsChanged emits turnChanged only on a
// real change; turnTeam() reads m_session, which is declared, and so set, before m_turnTeam.
SessionPhoneGame::SessionPhoneGame(GameSession &session, QObject *parent)
    : PhoneGame(parent), m_session(session), m_turnTeam(turnTeam())
{
    GamePlay &play = session.play();
    connect(&play, &GamePlay::stateChanged, this, &SessionPhoneGame::followState);
    connect(&play, &GamePlay::tileLaunched, this, &SessionPhoneGame::followLaunch);
    connect(&play, &GamePlay::movingTileHidden, this, &SessionPhoneGame::followHide);
    connect(&play, &GamePlay::wrongAnswerPauseStarted, this, &PhoneGame::pauseStarted);
    connect(&play, &GamePlay::wrongAnswerPauseEnded, this, &PhoneGame::pauseEnded);
    connect(&play, &GamePlay::tileAnswered, this, &PhoneGame::tileAnswered);
    // The moving tile is cleared first, so phones hear movingTileGone before finished.
    connect(&play, &GamePlay::finished, this, [this](int score) {
        forgetMovingTile();
        emit finished(score);
    });
    connect(&session.teams(), &TeamBoard::teamsChanged, this, &SessionPhoneGame::followTeams);
}

bool SessionPhoneGame::running() const
{
    return m_session.play().state() == GameState::Ing;
}

bool SessionPhoneGame::paused() const
{
    return m_session.play().isRunning(PlayTimer::Pause);
}

int SessionPhoneGame::movingTile() const
{
    // Outside the Ing state no tile counts as moving, whatever the play still holds.
    return running() ? m_session.play().movingTile() : kNoTile;
}

QList<int> SessionPhoneGame::coveredTiles() const
{
    QList<int> covered;
    // Not running means no board, so phones get an empty list.
    if (!running())
        return covered;
    const GamePlay &play = m_session.play();
    for (int i = 0; i < play.tileCount(); ++i) {
        if (!play.tileFound(i))
            covered.append(i);
    }
    return covered;
}

int SessionPhoneGame::turnTeam() const
{
    const TeamBoard &teams = m_session.teams();
    // With teams off, or in a shared game where every team answers, no turn team is given.
    return teams.on() && !teams.teams().shared() ? teams.teams().turn() : kNoTeam;
}

bool SessionPhoneGame::wouldBeRight(int tile) const
{
    const GamePlay &play = m_session.play();
    // A tile out of range or already found, or any tile while not running, is never right; the
    // answer rule is not asked.
    if (!running() || tile < 0 || tile >= play.tileCount() || play.tileFound(tile))
        return false;
    const int moving = play.currentTile();
    // Only judges the tile against the play's current tile under the mode's answer rule; nothing
    // is changed.
    return isRightAnswer(play.rules().answerRule, tile, moving, play.tileText(tile), play.tileText(moving));
}

AnswerOutcome SessionPhoneGame::answer(int tile, int team)
{
    return m_session.answerFor(tile, team);
}

void SessionPhoneGame::followState(GameState state)
{
    // Finish is left out of the forgetting below; the finished handler clears the tile itself.
    if (state == GameState::Ing) {
        emit started();
        return;
    }
    // A new question or a reset takes the board away with the moving tile.
    if (state != GameState::Finish)
        forgetMovingTile();
}

void SessionPhoneGame::followLaunch(int tile)
{
    m_moving = tile;
    // A launch seen while not running is still remembered, so a later hide or reset reports it
    // gone, but phones are not told of it.
    if (running())
        emit movingTileLaunched(tile);
}

void SessionPhoneGame::followHide()
{
    forgetMovingTile();
}

QList<TeamStanding> SessionPhoneGame::teamScores() const
{
    const TeamBoard &board = m_session.teams();
    if (!board.on())
        return {};
    const std::vector<TeamStanding> ranking = board.teams().ranking();
    return QList<TeamStanding>(ranking.begin(), ranking.end());
}

void SessionPhoneGame::followTeams(bool on, const Teams &teams)
{
    // Scores are sent on every team change, the turn only when it differs from the one last sent.
    emit teamScoresChanged(teamScores());
    const int team = on && !teams.shared() ? teams.turn() : kNoTeam;
    if (team == m_turnTeam)
        return;
    m_turnTeam = team;
    emit turnChanged(team);
}

void SessionPhoneGame::forgetMovingTile()
{
    // Keeps movingTileGone from repeating when a hide, a new question and a finish each clear the
    // same tile.
    if (m_moving == kNoTile)
        return;
    m_moving = kNoTile;
    emit movingTileGone();
}
