/*
 * Stands in for whichever PhoneGame is followed now. It passes that game's signals on through
 * connections kept in m_connections and answers queries from it; with no game, it answers from the
 * turn and team scores it last passed on. follow() swaps games, then emits only what listeners
 * have not heard yet: the moving tile going, a changed turn or scores, and a start, with its
 * moving tile, for a game already running.
 */
#include "play/phone/PhoneGameRelay.h"

void PhoneGameRelay::follow(PhoneGame *game)
{
    // The old game's connections go first, so a game left behind can no longer reach listeners
    // after the switch.
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_game = game;
    // m_moving holds what listeners last heard, so the old tile is announced gone even when the
    // old game has already been destroyed.
    if (m_moving) {
        m_moving = false;
        emit movingTileGone();
    }
    if (game) {
        m_connections = {
            connect(game, &PhoneGame::started, this, &PhoneGame::started),
            connect(game, &PhoneGame::finished, this, &PhoneGame::finished),
            connect(game, &PhoneGame::movingTileLaunched, this,
                    [this](int tile) {
                        m_moving = true;
                        emit movingTileLaunched(tile);
                    }),
            connect(game, &PhoneGame::movingTileGone, this,
                    [this] {
                        m_moving = false;
                        emit movingTileGone();
                    }),
            connect(game, &PhoneGame::pauseStarted, this, &PhoneGame::pauseStarted),
            connect(game, &PhoneGame::pauseEnded, this, &PhoneGame::pauseEnded),
            connect(game, &PhoneGame::tileAnswered, this, &PhoneGame::tileAnswered),
            connect(game, &PhoneGame::turnChanged, this,
                    [this](int team) {
                        m_turn = team;
                        emit turnChanged(team);
                    }),
            connect(game, &PhoneGame::teamScoresChanged, this,
                    [this](const QList<TeamStanding> &scores) {
                        m_teamScores = scores;
                        emit teamScoresChanged(scores);
                    }),
        };
    }
    // With no game, turnTeam() returns m_turn itself, so nothing is emitted; with a game, a
    // differing turn is told once.
    if (turnTeam() != m_turn) {
        m_turn = turnTeam();
        emit turnChanged(m_turn);
    }
    // Without a game the scores last relayed stay as they are and nothing is emitted.
    if (game && game->teamScores() != m_teamScores) {
        m_teamScores = game->teamScores();
        emit teamScoresChanged(m_teamScores);
    }
    // A game that already runs is joined as it stands.
    if (running()) {
        emit started();
        if (movingTile() != kNoTile) {
            m_moving = true;
            emit movingTileLaunched(movingTile());
        }
    }
}

bool PhoneGameRelay::running() const
{
    return m_game && m_game->running();
}

bool PhoneGameRelay::paused() const
{
    return m_game && m_game->paused();
}

int PhoneGameRelay::movingTile() const
{
    return m_game ? m_game->movingTile() : kNoTile;
}

QList<int> PhoneGameRelay::coveredTiles() const
{
    return m_game ? m_game->coveredTiles() : QList<int>();
}

int PhoneGameRelay::turnTeam() const
{
    // Before any game this is kNoTeam, m_turn's starting value.
    return m_game ? m_game->turnTeam() : m_turn;
}

bool PhoneGameRelay::wouldBeRight(int tile) const
{
    return m_game && m_game->wouldBeRight(tile);
}

QList<TeamStanding> PhoneGameRelay::teamScores() const
{
    return m_game ? m_game->teamScores() : m_teamScores;
}

AnswerOutcome PhoneGameRelay::answer(int tile, int team)
{
    // With no game an answer is never counted: phones get NotTaken.
    return m_game ? m_game->answer(tile, team) : AnswerOutcome::NotTaken;
}
