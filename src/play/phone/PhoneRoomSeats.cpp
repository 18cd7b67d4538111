// The room's seats: who sits where, from which device and in which team, and how a
// join, a rejoin and a team choice are judged. The games and answers are in PhoneRoom.cpp.
#include "play/phone/PhoneRoom.h"

#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/Nickname.h"

#include <algorithm>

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
    // seat's number and a count of tokens drawn, unique by themselves, make it so.
    QByteArray token = draw();
    for (int tries = 1; tries < 8 && m_byToken.contains(token); ++tries)
        token = draw();
    if (m_byToken.contains(token))
        token += '-' + QByteArray::number(++m_tokensDrawn);
    return token;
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
    // A crowd that joins and hangs up must not hold a full room for the idle time: with
    // the room full, a seat that never answered goes as soon as its phone has gone.
    const bool roomFull = address.isEmpty();
    int oldest = -1;
    bool oldestAnswered = true;
    const auto consider = [&](const PhonePlayer &p) {
        if (p.token.isEmpty() || p.connected)
            return;
        const bool givesWayNow = roomFull && !p.answered;
        if (!givesWayNow && now - p.leftAt < m_limits.idleSeatMs)
            return;
        const bool before =
            oldest < 0 || (oldestAnswered && !p.answered) ||
            (oldestAnswered == p.answered && p.leftAt < m_players[static_cast<std::size_t>(oldest)].leftAt);
        if (before) {
            oldest = p.id;
            oldestAnswered = p.answered;
        }
    };
    if (roomFull) {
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
    p.token = newToken();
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
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    const bool cameBack = !p.connected;
    p.connected = true;
    m_each->seat(id, p.team);
    if (cameBack)
        emit playersChanged();
}

void PhoneRoom::seatLeft(int id)
{
    if (!player(id))
        return;
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    const bool wasHeld = p.connected;
    p.connected = false;
    p.leftAt = m_now();
    m_each->leave(id);
    if (wasHeld)
        emit playersChanged();
}

void PhoneRoom::unseat(int id)
{
    if (!player(id))
        return;
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    m_each->giveUp(id);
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
        if (!p.token.isEmpty() && p.connected)
            ++counts[p.team < 0 || p.team >= m_teams.size() ? m_teams.size() : p.team];
    }
    return counts;
}

int PhoneRoom::keptSeatCount() const
{
    return static_cast<int>(std::count_if(m_players.cbegin(), m_players.cend(),
                                          [](const PhonePlayer &p) { return !p.token.isEmpty() && !p.connected; }));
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
