#include "play/phone/PhoneRoom.h"

#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/Nickname.h"
#include "play/phone/PhoneGame.h"
#include "play/phone/SeatToken.h"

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

void PhoneRoom::setTeams(const QStringList &names)
{
    if (names == m_teams)
        return;
    m_teams = names;
    m_triedByTeam.clear();
    for (PhonePlayer &p : m_players) {
        p.team = -1;
        m_each->seat(p.id, -1);
    }
    emit teamsChanged(m_teams);
    emit playersChanged();
}

PhoneRoom::TeamChoice PhoneRoom::chooseTeam(int id, int team)
{
    const PhonePlayer *seated = player(id);
    if (!seated || seated->team >= 0 || team < 0 || team >= m_teams.size())
        return TeamChoice::NotTaken;
    const int deviceTeam = teamOfAddress(seated->address, id);
    if (m_limits.oneTeamPerAddress && deviceTeam >= 0 && deviceTeam != team)
        return TeamChoice::OtherTeamOnDevice;
    m_players[static_cast<std::size_t>(id)].team = team;
    m_each->seat(id, team);
    emit playersChanged();
    return TeamChoice::Chosen;
}

void PhoneRoom::noteWrongCode(const QString &address, bool guessedCode)
{
    if (m_guard.noteWrong(address, guessedCode))
        emit codeChanged(m_guard.code());
}

int PhoneRoom::teamOfAddress(const QString &address, int except) const
{
    for (int id : m_seatsAt.value(address)) {
        const int team = m_players[static_cast<std::size_t>(id)].team;
        if (id != except && team >= 0)
            return team;
    }
    return -1;
}

bool PhoneRoom::freeIdleSeat(const QString &address)
{
    const qint64 now = m_now();
    int oldest = -1;
    const auto consider = [&](const PhonePlayer &p) {
        const bool idle = !p.token.isEmpty() && !p.connected && now - p.leftAt >= m_limits.idleSeatMs;
        if (idle && (oldest < 0 || p.leftAt < m_players[static_cast<std::size_t>(oldest)].leftAt))
            oldest = p.id;
    };
    if (address.isEmpty()) {
        for (const PhonePlayer &p : m_players)
            consider(p);
    } else {
        for (int id : m_seatsAt.value(address))
            consider(m_players[static_cast<std::size_t>(id)]);
    }
    if (oldest < 0)
        return false;
    unseat(oldest);
    return true;
}

void PhoneRoom::placeAt(PhonePlayer &p, const QString &address)
{
    if (!p.address.isNull()) {
        const auto it = m_seatsAt.find(p.address);
        if (it != m_seatsAt.end()) {
            it->removeOne(p.id);
            if (it->isEmpty())
                m_seatsAt.erase(it);
        }
    }
    p.address = address;
    if (!address.isNull())
        m_seatsAt[address].append(p.id);
}

PhoneRoom::Join PhoneRoom::join(const QString &address, const QString &code, const QString &typedName, int team)
{
    if (m_guard.lockedOut(address))
        return {JoinOutcome::LockedOut, 0};
    if (code != m_guard.code()) {
        noteWrongCode(address, true);
        return {m_guard.lockedOut(address) ? JoinOutcome::LockedOut : JoinOutcome::WrongCode, 0};
    }
    m_guard.noteRight(address);
    const QString name = nickname::clean(typedName);
    if (name.isEmpty())
        return {JoinOutcome::NoName, 0};
    if (m_teams.isEmpty())
        team = -1;
    else if (team < 0 || team >= m_teams.size())
        return {JoinOutcome::NoSuchTeam, 0};
    const int deviceTeam = teamOfAddress(address, -1);
    if (m_limits.oneTeamPerAddress && team >= 0 && deviceTeam >= 0 && deviceTeam != team)
        return {JoinOutcome::OtherTeamOnDevice, 0};
    if (m_seatsAt.value(address).size() >= m_limits.seatsPerAddress && !freeIdleSeat(address))
        return {JoinOutcome::AddressFull, 0};
    if (playerCount() >= m_limits.seatsTotal && !freeIdleSeat(QString()))
        return {JoinOutcome::RoomFull, 0};

    const int id = m_vacant.isEmpty() ? static_cast<int>(m_players.size()) : m_vacant.takeFirst();
    if (id == static_cast<int>(m_players.size()))
        m_players.emplace_back();
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    p = PhonePlayer();
    p.id = id;
    p.nickname = nickname::unique(name, m_names, m_nextNumber);
    m_names.insert(p.nickname);
    p.team = team;
    p.token = drawSeatToken(m_random, m_byToken, m_tokensDrawn);
    p.connected = true;
    placeAt(p, address);
    m_byToken.insert(p.token, id);
    emit playersChanged();
    return {JoinOutcome::Joined, id};
}

PhoneRoom::Join PhoneRoom::rejoin(const QString &address, const QByteArray &token)
{
    if (m_guard.lockedOut(address))
        return {JoinOutcome::LockedOut, 0};
    const auto it = m_byToken.constFind(token);
    if (it == m_byToken.cend()) {
        // A guessed token counts toward this address's lock-out.
        noteWrongCode(address, false);
        return {m_guard.lockedOut(address) ? JoinOutcome::LockedOut : JoinOutcome::UnknownToken, 0};
    }
    PhonePlayer &p = m_players[static_cast<std::size_t>(*it)];
    const int deviceTeam = teamOfAddress(address, p.id);
    if (m_limits.oneTeamPerAddress && p.team >= 0 && deviceTeam >= 0 && deviceTeam != p.team)
        return {JoinOutcome::OtherTeamOnDevice, 0};
    // The seat follows its phone to a new address (a phone that changed networks).
    if (p.address != address)
        placeAt(p, address);
    return {JoinOutcome::Rejoined, p.id};
}

void PhoneRoom::seatConnected(int id)
{
    if (!player(id))
        return;
    m_players[static_cast<std::size_t>(id)].connected = true;
    m_each->seat(id, m_players[static_cast<std::size_t>(id)].team);
}

void PhoneRoom::seatLeft(int id)
{
    if (!player(id))
        return;
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    p.connected = false;
    p.leftAt = m_now();
    m_each->leave(id);
}

void PhoneRoom::unseat(int id)
{
    if (!player(id))
        return;
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    m_each->leave(id);
    m_byToken.remove(p.token);
    m_names.remove(p.nickname);
    // Numbers for a name are looked for from the start again once the name is free.
    m_nextNumber.remove(p.nickname);
    placeAt(p, QString());
    p = PhonePlayer();
    p.id = id;
    p.connected = false;
    m_vacant.append(id);
    emit playersChanged();
}

const PhonePlayer *PhoneRoom::player(int id) const
{
    if (id < 0 || id >= static_cast<int>(m_players.size()) || m_players[static_cast<std::size_t>(id)].token.isEmpty())
        return nullptr;
    return &m_players[static_cast<std::size_t>(id)];
}

QList<int> PhoneRoom::countsByTeam() const
{
    QList<int> counts(m_teams.size() + 1, 0);
    // A player of a team since taken away (fewer teams, or none) has no team now.
    for (const PhonePlayer &p : m_players) {
        if (!p.token.isEmpty())
            ++counts[p.team < 0 || p.team >= m_teams.size() ? m_teams.size() : p.team];
    }
    return counts;
}

QList<PlayerStanding> PhoneRoom::standings() const
{
    QList<PlayerStanding> lines;
    for (const PhonePlayer &p : m_players) {
        if (!p.token.isEmpty())
            lines.append({p.id, p.nickname, p.team, p.points});
    }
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
    // Each on their own, the words come from that game.
    if (m_mode == Mode::EachOnOwn || !m_game.running() || m_game.paused())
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
