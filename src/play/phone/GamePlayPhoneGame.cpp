/*
 * Adapts a GamePlay to the PhoneGame interface for phones. It copies the play's state, moving tile
 * and position when built, then follows the play's signals to keep them current. From these it
 * emits started, launched, gone, answered, pause and finished. Queries such as running, paused and
 * covered tiles read the play directly. `answer` learns its outcome only through `noteAnswer`, so
 * the outcome is Right or Wrong only when the play emits tileAnswered during its own answer call,
 * and Ignored otherwise.
 */
#include "play/phone/GamePlayPhoneGame.h"

#include "play/GamePlay.h"
#include "play/ModeRules.h"

GamePlayPhoneGame::GamePlayPhoneGame(GamePlay &play, QObject *parent)
    : PhoneGame(parent), m_play(play), m_state(play.state()), m_moving(play.movingTile()),
      m_position(play.movingPosition())
{
    connect(&play, &GamePlay::tileAnswered, this, &GamePlayPhoneGame::noteAnswer);
    connect(&play, &GamePlay::stateChanged, this, &GamePlayPhoneGame::followState);
    connect(&play, &GamePlay::movingTileMoved, this, &GamePlayPhoneGame::followMovingTile);
    connect(&play, &GamePlay::movingTileHidden, this, &GamePlayPhoneGame::tileHidden);
    connect(&play, &GamePlay::wrongAnswerPauseStarted, this, &PhoneGame::pauseStarted);
    connect(&play, &GamePlay::wrongAnswerPauseEnded, this, &PhoneGame::pauseEnded);
    // The state and the moving tile are cleared before the score is sent, so listeners to finished
    // see neither.
    connect(&play, &GamePlay::finished, this, [this](int score) {
        m_state = GameState::Finish;
        tileHidden();
        emit finished(score);
    });
}

void GamePlayPhoneGame::setTurnTeam(int team)
{
    // Setting the same team again sends no turnChanged.
    if (team == m_turnTeam)
        return;
    m_turnTeam = team;
    emit turnChanged(team);
}

bool GamePlayPhoneGame::running() const
{
    return m_play.state() == GameState::Ing;
}

bool GamePlayPhoneGame::paused() const
{
    return m_play.isRunning(PlayTimer::Pause);
}

int GamePlayPhoneGame::movingTile() const
{
    return m_play.movingTile();
}

QList<int> GamePlayPhoneGame::coveredTiles() const
{
    QList<int> covered;
    // Outside a running game no tile is offered as covered.
    if (m_play.state() != GameState::Ing)
        return covered;
    for (int i = 0; i < m_play.tileCount(); ++i) {
        if (!m_play.tileFound(i))
            covered.append(i);
    }
    return covered;
}

bool GamePlayPhoneGame::wouldBeRight(int tile) const
{
    // Refuses out-of-range tiles and tiles already found before asking the mode's answer rule
    // about the play's current tile.
    if (!running() || tile < 0 || tile >= m_play.tileCount() || m_play.tileFound(tile))
        return false;
    const int moving = m_play.currentTile();
    return isRightAnswer(m_play.rules().answerRule, tile, moving, m_play.tileText(tile), m_play.tileText(moving));
}

PhoneGame::Outcome GamePlayPhoneGame::answer(int tile)
{
    m_lastOutcome = Outcome::Ignored;
    m_play.answer(tile);
    return m_lastOutcome;
}

void GamePlayPhoneGame::noteAnswer(int tile, bool right)
{
    m_lastOutcome = right ? Outcome::Right : Outcome::Wrong;
    // After a right answer the tile is gone before tileAnswered goes out.
    if (right)
        tileHidden();
    emit tileAnswered(tile, right);
}

void GamePlayPhoneGame::followState(GameState state)
{
    const GameState before = m_state;
    m_state = state;
    // started fires only on entering Ing from another state, not on a repeated Ing.
    if (state == GameState::Ing && before != GameState::Ing)
        emit started();
}

void GamePlayPhoneGame::tileHidden()
{
    // movingTileGone fires once per tile: later calls find kNoTile and return.
    if (m_moving == kNoTile)
        return;
    m_moving = kNoTile;
    emit movingTileGone();
}

// A new tile, or the same one a step back along the track, is a launch: a tile that
// ran off the end sets off again from the start.
void GamePlayPhoneGame::followMovingTile(int tile, TilePosition position)
{
    const bool leftward = m_play.rules().motion.direction == TrackMotion::Direction::Leftward;
    // Leftward, a tile at left 3000 reported next at left 9000 has stepped back; downward, a tile
    // going from top 2000 to top 0 has.
    const bool steppedBack = leftward ? position.left > m_position.left : position.top < m_position.top;
    const bool relaunched = tile != m_moving || steppedBack;
    // Stored before the kNoTile check, so the next move compares against the last reported
    // position.
    m_position = position;
    if (tile == kNoTile) {
        tileHidden();
        return;
    }
    // A tile that moves while the game is not Ing is not taken as `m_moving`, so its first move
    // once Ing counts as a launch.
    if (relaunched && m_play.state() == GameState::Ing) {
        m_moving = tile;
        emit movingTileLaunched(tile);
    }
}
