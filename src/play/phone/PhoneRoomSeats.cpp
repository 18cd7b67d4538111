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
        // With a roster, a full room or a visitors' part makes room among visitors only.
        if (roomFull && !m_roster.isEmpty() && p.childId != 0)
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

void PhoneRoom::setRoster(const QList<RosterName> &names)
{
    QList<RosterName> roster;
    QSet<qint64> ids;
    for (const RosterName &child : names) {
        const QString name = nickname::clean(child.name);
        if (child.childId <= 0 || name.isEmpty() || ids.contains(child.childId))
            continue;
        ids.insert(child.childId);
        roster.append({child.childId, name});
    }
    // Hangul syllables stand in 가나다 order in Unicode; equal names keep the roster's order.
    std::stable_sort(roster.begin(), roster.end(),
                     [](const RosterName &a, const RosterName &b) { return a.name < b.name; });
    roster.resize(qMin(roster.size(), qsizetype(m_limits.rosterNames)));
    m_roster = roster;
    m_rosterNames.clear();
    for (const RosterName &child : std::as_const(m_roster))
        m_rosterNames.insert(child.name);
    emit rosterChanged();
}

int PhoneRoom::seatOfChild(qint64 childId) const
{
    if (childId <= 0)
        return -1;
    for (const PhonePlayer &p : m_players) {
        if (p.childId == childId && !p.token.isEmpty())
            return p.id;
    }
    return -1;
}

QSet<qint64> PhoneRoom::seatedChildren() const
{
    QSet<qint64> seated;
    for (const PhonePlayer &p : m_players) {
        if (p.childId != 0 && !p.token.isEmpty())
            seated.insert(p.childId);
    }
    return seated;
}

int PhoneRoom::visitorCount() const
{
    return static_cast<int>(std::count_if(m_players.cbegin(), m_players.cend(),
                                          [](const PhonePlayer &p) { return !p.token.isEmpty() && p.childId == 0; }));
}

std::optional<PhoneRoom::Join> PhoneRoom::checkCode(const QString &address, const QString &code)
{
    if (m_guard.lockedOut(address))
        return Join{JoinOutcome::LockedOut, 0};
    if (code != m_guard.code()) {
        noteWrongCode(address, true);
        return Join{m_guard.lockedOut(address) ? JoinOutcome::LockedOut : JoinOutcome::WrongCode, 0};
    }
    m_guard.noteRight(address);
    return std::nullopt;
}

std::optional<PhoneRoom::Join> PhoneRoom::checkDevice(const QString &address, int &team, bool teamLater)
{
    if (m_teams.isEmpty() || (teamLater && team == -1))
        team = -1;
    else if (team < 0 || team >= m_teams.size())
        return Join{JoinOutcome::NoSuchTeam, 0};
    const int deviceTeam = teamOfAddress(address, -1);
    if (m_limits.oneTeamPerAddress && team >= 0 && deviceTeam >= 0 && deviceTeam != team)
        return Join{JoinOutcome::OtherTeamOnDevice, 0};
    if (m_seatsAt.value(address).size() >= m_limits.seatsPerAddress && !freeIdleSeat(address))
        return Join{JoinOutcome::AddressFull, 0};
    return std::nullopt;
}

std::optional<PhoneRoom::Join> PhoneRoom::checkVisitorSeats()
{
    // With a roster only visitors' seats give way to a visitor (freeIdleSeat).
    if (!m_roster.isEmpty() && visitorCount() >= m_limits.visitorSeats && !freeIdleSeat(QString()))
        return Join{JoinOutcome::VisitorsFull, 0};
    if (playerCount() >= m_limits.seatsTotal && !freeIdleSeat(QString()))
        return Join{JoinOutcome::RoomFull, 0};
    return std::nullopt;
}

PhoneRoom::Join PhoneRoom::join(const QString &address, const QString &code, const QString &typedName, int team)
{
    if (const std::optional<Join> refused = checkCode(address, code))
        return *refused;
    const QString name = nickname::clean(typedName);
    if (name.isEmpty())
        return {JoinOutcome::NoName, 0};
    if (const std::optional<Join> refused = checkDevice(address, team, false))
        return *refused;
    if (const std::optional<Join> refused = checkVisitorSeats())
        return *refused;
    // A visitor who types a child's name is numbered as for any name taken.
    const QString unique =
        nickname::unique(name, m_rosterNames.isEmpty() ? m_names : m_names | m_rosterNames, m_nextNumber);
    return seatNew(address, unique, 0, team);
}

PhoneRoom::Join PhoneRoom::joinAs(const QString &address, const QString &code, qint64 childId, int team)
{
    if (const std::optional<Join> refused = checkCode(address, code))
        return *refused;
    const auto child = std::find_if(m_roster.cbegin(), m_roster.cend(),
                                    [childId](const RosterName &c) { return c.childId == childId; });
    if (child == m_roster.cend())
        return {JoinOutcome::NotOnRoster, 0};
    if (seatOfChild(childId) >= 0)
        return {JoinOutcome::NameTaken, 0};
    // A child taps its name first and its team next.
    if (const std::optional<Join> refused = checkDevice(address, team, true))
        return *refused;
    // No count of seats refuses a child of the roster: there is one seat per name.
    const Join joined = seatNew(address, child->name, childId, team);
    emit childSeated(childId);
    return joined;
}

PhoneRoom::Join PhoneRoom::seatNew(const QString &address, const QString &nickname, qint64 childId, int team)
{
    const int id = m_vacant.isEmpty() ? static_cast<int>(m_players.size()) : m_vacant.takeFirst();
    if (id == static_cast<int>(m_players.size()))
        m_players.emplace_back();
    PhonePlayer &p = m_players[static_cast<std::size_t>(id)];
    p = PhonePlayer();
    p.id = id;
    p.nickname = nickname;
    p.childId = childId;
    if (childId == 0)
        m_names.insert(p.nickname);
    p.team = team;
    p.token = newToken();
    p.connected = true;
    placeAt(p, address);
    m_byToken.insert(p.token, id);
    emit playersChanged();
    return {JoinOutcome::Joined, id};
}

bool PhoneRoom::freeChild(qint64 childId)
{
    const int seat = seatOfChild(childId);
    if (seat < 0)
        return false;
    emit seatFreed(seat);
    // A phone that is there hears it now; one that is away, when it comes back.
    const PhonePlayer &p = m_players[static_cast<std::size_t>(seat)];
    if (!p.connected) {
        m_freedTokens.append(p.token);
        if (m_freedTokens.size() > kFreedTokensKept)
            m_freedTokens.removeFirst();
    }
    unseat(seat);
    return true;
}

PhoneRoom::Join PhoneRoom::rejoin(const QString &address, const QByteArray &token)
{
    if (m_guard.lockedOut(address))
        return {JoinOutcome::LockedOut, 0};
    const auto it = m_byToken.constFind(token);
    // A phone away while the teacher freed its seat hears it now, once; no guess is that lucky.
    if (it == m_byToken.cend() && m_freedTokens.removeOne(token))
        return {JoinOutcome::Freed, 0};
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

bool PhoneRoom::mayLeave(int id) const
{
    return player(id) && !gameRunning() && !m_each->game().running();
}

bool PhoneRoom::leave(int id)
{
    if (!mayLeave(id))
        return false;
    unseat(id);
    return true;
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
    // A child's name was never a visitor's nickname.
    if (p.childId == 0) {
        m_names.remove(p.nickname);
        // Numbers for a name are looked for from the start again once the name is free.
        m_nextNumber.remove(p.nickname);
    }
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
