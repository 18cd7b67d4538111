#include "play/phone/PhoneRoom.h"

#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneGame.h"

#include <algorithm>

PhoneRoom::PhoneRoom(PhoneGame &game, Clock now, Random random, QObject *parent)
    : QObject(parent), m_game(game), m_now(now), m_random(random), m_guard(now, random),
      m_each(std::make_unique<EachOnOwnRoom>(m_players, std::move(now),
                                             [random = std::move(random)] { return random() / 4294967296.0; }))
{
    connect(&game, &PhoneGame::movingTileLaunched, this, &PhoneRoom::openRound);
    connect(&game, &PhoneGame::movingTileGone, this, &PhoneRoom::closeRound);
    connect(&game, &PhoneGame::pauseStarted, this, &PhoneRoom::closeRound);
    connect(&game, &PhoneGame::pauseEnded, this, [this] {
        if (m_game.movingTile() != PhoneGame::kNoTile)
            openRound();
    });
    connect(&game, &PhoneGame::started, this, &PhoneRoom::startGame);
    connect(&game, &PhoneGame::tileAnswered, this, [this](int tile, bool right) {
        if (right)
            m_won.insert(m_round, {tile, m_game.turnTeam()});
    });
    connect(&game, &PhoneGame::finished, this, [this] {
        closeRound();
        if (m_answering)
            m_finishPending = true;
        else
            finishGame();
    });
    connect(&game, &PhoneGame::turnChanged, this, &PhoneRoom::turnChanged);
    connect(&game, &PhoneGame::teamScoresChanged, this, &PhoneRoom::teamScoresChanged);
}

PhoneRoom::~PhoneRoom() = default;

bool PhoneRoom::gameRunning() const
{
    // Between its start and its end, and only while the game is there to play.
    return m_inGame && m_game.running();
}

QList<TeamStanding> PhoneRoom::teamScores() const
{
    return m_game.teamScores();
}

void PhoneRoom::newCode()
{
    m_guard.newCode();
}

void PhoneRoom::setMode(Mode mode)
{
    m_mode = mode;
}

void PhoneRoom::startGame()
{
    m_triedByTeam.clear();
    m_won.clear();
    ++m_gamesStarted;
    m_inGame = true;
    // Every game's points are its own, whichever way it is played: a list of players
    // never adds one game's scale to another's. The teams' totals carry the games on.
    for (PhonePlayer &p : m_players) {
        p.tried.clear();
        p.points = 0;
    }
    emit gameStarted();
}

void PhoneRoom::finishGame()
{
    m_finishPending = false;
    m_inGame = false;
    emit gameFinished(standings());
}

void PhoneRoom::openRound()
{
    // Each on their own, the words come from that game.
    if (m_mode == Mode::EachOnOwn || !m_game.running() || m_game.paused())
        return;
    ++m_round;
    m_roundOpen = true;
    m_roundTaken = false;
    m_roundTile = m_game.movingTile();
    emit roundOpened(m_round, m_game.coveredTiles(), m_game.turnTeam());
}

void PhoneRoom::closeRound()
{
    if (!m_roundOpen)
        return;
    m_roundOpen = false;
    emit roundClosed(m_round);
}

QList<int> PhoneRoom::triedTiles(int id) const
{
    const PhonePlayer *p = player(id);
    if (p == nullptr || !m_roundOpen)
        return {};
    QSet<int> tried = p->tried.value(m_roundTile);
    if (m_mode == Mode::TeamTurns)
        tried.unite(m_triedByTeam.value(p->team).value(m_roundTile));
    QList<int> tiles(tried.begin(), tried.end());
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

PhoneRoom::AnswerOutcome PhoneRoom::answer(int id, int round, int tile)
{
    if (m_mode == Mode::EachOnOwn)
        return m_each->answer(id, round, tile);
    m_answering = true;
    const AnswerOutcome outcome = judge(id, round, tile);
    m_answering = false;
    // Every list that goes out with the game's end already counts its last answer.
    if (m_finishPending)
        finishGame();
    return outcome;
}

PhoneRoom::AnswerOutcome PhoneRoom::late(const PhonePlayer &p, int round, int tile) const
{
    const auto won = m_won.constFind(round);
    if (won == m_won.cend() || won->tile != tile)
        return AnswerOutcome::Stale;
    // Late only for a phone that could have answered: any in everyone mode, the
    // team whose turn it was in team turns.
    const bool couldAnswer = m_mode == Mode::Everyone || won->turnTeam == PhoneGame::kNoTeam || p.team == won->turnTeam;
    return couldAnswer ? AnswerOutcome::Late : AnswerOutcome::Stale;
}

PhoneRoom::AnswerOutcome PhoneRoom::judge(int id, int round, int tile)
{
    if (!player(id))
        return AnswerOutcome::Stale;
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    if (!m_roundOpen || round != m_round)
        return late(p, round, tile);
    QSet<int> &tried = p.tried[m_roundTile];
    if (tried.contains(tile))
        return AnswerOutcome::Repeated;

    if (m_mode == Mode::TeamTurns) {
        const int turn = m_game.turnTeam();
        if (turn != PhoneGame::kNoTeam && p.team != turn)
            return AnswerOutcome::NotYourTurn;
        // A teammate's try is the team's: the tile is not charged to it again.
        QSet<int> &teamTried = m_triedByTeam[p.team][m_roundTile];
        if (teamTried.contains(tile))
            return AnswerOutcome::Repeated;
        if (m_roundTaken)
            return AnswerOutcome::Taken;
        // Taken before the game hears it: a right answer opens the next round from
        // inside the call, and that round must stay open.
        m_roundTaken = true;
        const int word = m_roundTile;
        const ::AnswerOutcome outcome = m_game.answer(tile, p.team);
        if (outcome == ::AnswerOutcome::NotTaken) {
            m_roundTaken = false;
            return AnswerOutcome::NotCounted;
        }
        // Looked up again: the game's answer may have opened a round for another tile.
        p.tried[word].insert(tile);
        m_triedByTeam[p.team][word].insert(tile);
        const bool right = outcome == ::AnswerOutcome::Right;
        count(p, tile, right);
        return right ? AnswerOutcome::Right : AnswerOutcome::Wrong;
    }

    if (m_now() < p.shutOutUntil)
        return AnswerOutcome::ShutOut;
    if (!m_game.coveredTiles().contains(tile))
        return AnswerOutcome::NotCounted;
    tried.insert(tile);
    if (m_game.wouldBeRight(tile)) {
        // The board changes as for a click: the tile uncovers and the next sets off.
        if (m_game.answer(tile, p.team < m_teams.size() ? p.team : PhoneGame::kNoTeam) != ::AnswerOutcome::Right)
            return AnswerOutcome::NotCounted;
        count(p, tile, true);
        return AnswerOutcome::Right;
    }
    // A wrong answer stops only this phone; the board goes on.
    p.shutOutUntil = m_now() + kShutOutMs;
    count(p, tile, false);
    return AnswerOutcome::Wrong;
}

void PhoneRoom::count(PhonePlayer &p, int tile, bool right)
{
    p.points += right ? 1 : -1;
    p.answered = true;
    emit playerAnswered(p.id, tile, right, p.points);
}
