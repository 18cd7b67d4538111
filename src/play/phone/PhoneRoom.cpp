#include "play/phone/PhoneRoom.h"

#include "play/phone/Nickname.h"
#include "play/phone/PhoneGame.h"

#include <algorithm>

PhoneRoom::PhoneRoom(PhoneGame &game, Clock now, Random random, QObject *parent)
    : QObject(parent), m_game(game), m_now(std::move(now)), m_random(std::move(random))
{
    newCode();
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

QList<TeamStanding> PhoneRoom::teamScores() const
{
    return m_game.teamScores();
}

void PhoneRoom::newCode()
{
    m_code = QStringLiteral("%1").arg(m_random() % 10000, 4, 10, QLatin1Char('0'));
}

void PhoneRoom::setMode(Mode mode)
{
    m_mode = mode;
}

void PhoneRoom::setTeams(const QStringList &names)
{
    if (names == m_teams)
        return;
    m_teams = names;
    m_triedByTeam.clear();
    for (PhonePlayer &p : m_players)
        p.team = -1;
    emit teamsChanged(m_teams);
    emit playersChanged();
}

bool PhoneRoom::chooseTeam(int player, int team)
{
    if (player < 0 || player >= playerCount() || team < 0 || team >= m_teams.size())
        return false;
    PhonePlayer &p = m_players[static_cast<std::size_t>(player)];
    if (p.team >= 0)
        return false;
    p.team = team;
    emit playersChanged();
    return true;
}

bool PhoneRoom::lockedOut(const QString &address)
{
    const auto it = m_attempts.find(address);
    if (it == m_attempts.end() || it->lockedUntil == 0)
        return false;
    if (m_now() < it->lockedUntil)
        return true;
    m_attempts.erase(it); // the lock-out has run its time: a fresh count
    return false;
}

void PhoneRoom::noteWrongCode(const QString &address)
{
    Attempts &attempts = m_attempts[address];
    if (++attempts.wrong >= kWrongCodesBeforeLockOut)
        attempts.lockedUntil = m_now() + kLockOutMs;
}

QByteArray PhoneRoom::newToken()
{
    const auto draw = [this] {
        QByteArray bits;
        for (int i = 0; i < 4; ++i) {
            const quint32 word = m_random();
            bits.append(reinterpret_cast<const char *>(&word), sizeof word);
        }
        return bits.toHex();
    };
    // 128 random bits repeat only when the source does: after a few tries the
    // seat's number, unique by itself, makes the token so.
    QByteArray token = draw();
    for (int tries = 1; tries < 8 && m_byToken.contains(token); ++tries)
        token = draw();
    if (m_byToken.contains(token))
        token += '-' + QByteArray::number(m_players.size());
    return token;
}

PhoneRoom::Join PhoneRoom::join(const QString &address, const QString &code, const QString &typedName, int team)
{
    if (lockedOut(address))
        return {JoinOutcome::LockedOut, 0};
    if (code != m_code) {
        noteWrongCode(address);
        return {lockedOut(address) ? JoinOutcome::LockedOut : JoinOutcome::WrongCode, 0};
    }
    m_attempts.remove(address);
    const QString name = nickname::clean(typedName);
    if (name.isEmpty())
        return {JoinOutcome::NoName, 0};
    if (m_teams.isEmpty())
        team = -1;
    else if (team < 0 || team >= m_teams.size())
        return {JoinOutcome::NoSuchTeam, 0};

    QStringList taken;
    for (const PhonePlayer &p : m_players)
        taken.append(p.nickname);
    PhonePlayer player;
    player.id = static_cast<int>(m_players.size());
    player.nickname = nickname::unique(name, taken);
    player.team = team;
    player.token = newToken();
    m_byToken.insert(player.token, player.id);
    m_players.push_back(player);
    emit playersChanged();
    return {JoinOutcome::Joined, player.id};
}

PhoneRoom::Join PhoneRoom::rejoin(const QString &address, const QByteArray &token)
{
    if (lockedOut(address))
        return {JoinOutcome::LockedOut, 0};
    const auto it = m_byToken.constFind(token);
    if (it == m_byToken.cend()) {
        // A guessed token counts as a wrong code.
        noteWrongCode(address);
        return {lockedOut(address) ? JoinOutcome::LockedOut : JoinOutcome::UnknownToken, 0};
    }
    return {JoinOutcome::Rejoined, *it};
}

const PhonePlayer *PhoneRoom::player(int id) const
{
    if (id < 0 || id >= playerCount())
        return nullptr;
    return &m_players[static_cast<std::size_t>(id)];
}

QList<int> PhoneRoom::countsByTeam() const
{
    QList<int> counts(m_teams.size() + 1, 0);
    // A player of a team since taken away (fewer teams, or none) has no team now.
    for (const PhonePlayer &p : m_players)
        ++counts[p.team < 0 || p.team >= m_teams.size() ? m_teams.size() : p.team];
    return counts;
}

QList<PlayerStanding> PhoneRoom::standings() const
{
    QList<PlayerStanding> lines;
    for (const PhonePlayer &p : m_players)
        lines.append({p.id, p.nickname, p.team, p.points});
    std::stable_sort(lines.begin(), lines.end(),
                     [](const PlayerStanding &a, const PlayerStanding &b) { return a.points > b.points; });
    return lines;
}

void PhoneRoom::startGame()
{
    m_triedByTeam.clear();
    m_won.clear();
    for (PhonePlayer &p : m_players)
        p.tried.clear();
    emit gameStarted();
}

void PhoneRoom::finishGame()
{
    m_finishPending = false;
    emit gameFinished(standings());
}

void PhoneRoom::openRound()
{
    if (!m_game.running() || m_game.paused())
        return;
    ++m_round;
    m_roundOpen = true;
    m_roundTaken = false;
    m_roundTile = m_game.movingTile();
    emit roundOpened(m_round, m_roundTile, m_game.coveredTiles(), m_game.turnTeam());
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
    if (id < 0 || id >= playerCount())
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
        const PhoneGame::Outcome outcome = m_game.answer(tile, p.team);
        if (outcome == PhoneGame::Outcome::Ignored) {
            m_roundTaken = false;
            return AnswerOutcome::NotCounted;
        }
        // Looked up again: the game's answer may have opened a round for another tile.
        p.tried[word].insert(tile);
        m_triedByTeam[p.team][word].insert(tile);
        const bool right = outcome == PhoneGame::Outcome::Right;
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
        if (m_game.answer(tile, p.team < m_teams.size() ? p.team : PhoneGame::kNoTeam) != PhoneGame::Outcome::Right)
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
    emit playerAnswered(p.id, tile, right, p.points);
}
