#include "play/phone/GamePlayPhoneGame.h"

#include "play/GamePlay.h"
#include "play/ModeRules.h"

GamePlayPhoneGame::GamePlayPhoneGame(GamePlay &play, QObject *parent)
    : PhoneGame(parent), m_play(play), m_state(play.state()), m_paused(play.feedback().running),
      m_moving(play.movingTile()), m_trackStarts(play.track().starts), m_position(play.movingPosition())
{
    connect(&play, &GamePlay::tileAnswered, this, &GamePlayPhoneGame::noteAnswer);
    connect(&play, &GamePlay::changed, this, &GamePlayPhoneGame::follow);
    connect(&play, &GamePlay::finished, this, [this](int score) {
        m_state = GameState::Finish;
        if (m_moving != kNoTile) {
            m_moving = kNoTile;
            emit movingTileGone();
        }
        emit finished(score);
    });
}

void GamePlayPhoneGame::setTurnTeam(int team)
{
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
    return m_play.feedback().running;
}

int GamePlayPhoneGame::movingTile() const
{
    return m_play.movingTile();
}

QList<int> GamePlayPhoneGame::coveredTiles() const
{
    QList<int> covered;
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
    if (right && m_moving != kNoTile) {
        m_moving = kNoTile;
        emit movingTileGone();
    }
    emit tileAnswered(tile, right);
}

// The play's changes come as one signal: the state, the pause and the moving tile
// are compared with what was last seen. A tile that ran off and set off again shows
// as a step back along the track.
void GamePlayPhoneGame::follow()
{
    const GameState state = m_play.state();
    if (state != m_state) {
        const GameState before = m_state;
        m_state = state;
        if (state == GameState::Ing && before != GameState::Ing)
            emit started();
    }
    const bool paused = m_play.feedback().running;
    if (paused != m_paused) {
        m_paused = paused;
        if (paused)
            emit pauseStarted();
        else
            emit pauseEnded();
    }
    const int moving = m_play.movingTile();
    const TilePosition position = m_play.movingPosition();
    const bool leftward = m_play.rules().motion.direction == TrackMotion::Direction::Leftward;
    const bool steppedBack = leftward ? position.left > m_position.left : position.top < m_position.top;
    const bool relaunched = m_play.track().starts != m_trackStarts || moving != m_moving || steppedBack;
    m_trackStarts = m_play.track().starts;
    m_position = position;
    if (moving == kNoTile) {
        if (m_moving != kNoTile) {
            m_moving = kNoTile;
            emit movingTileGone();
        }
        return;
    }
    if (relaunched && state == GameState::Ing) {
        m_moving = moving;
        emit movingTileLaunched(moving);
    }
}
