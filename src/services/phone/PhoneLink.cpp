#include "services/phone/PhoneLink.h"

#include "play/phone/PhoneRoom.h"
#include "play/phone/PlayerPlaces.h"
#include "services/phone/EachOnOwnLink.h"
#include "services/phone/PhoneMessageWords.h"
#include "services/phone/PhoneRequest.h"
#include "services/phone/PhoneServer.h"
#include "services/phone/WebSocketFrame.h"

using phoneWords::reasonFor;

PhoneLink::PhoneLink(PhoneServer &server, PhoneRoom &room, QObject *parent)
    : QObject(parent), m_server(server), m_room(room),
      m_each(std::make_unique<EachOnOwnLink>(server, room, m_seated, m_playerOf, m_connectionOf))
{
    // Each on their own, the last word's close comes before the scores.
    connect(&room, &PhoneRoom::gameFinished, m_each.get(), [this] {
        if (m_room.mode() == PhoneRoom::Mode::EachOnOwn)
            m_each->sayClosed();
    });
    connect(&server, &PhoneServer::webSocketOpened, this, &PhoneLink::opened);
    connect(&server, &PhoneServer::textReceived, this, &PhoneLink::received);
    connect(&server, &PhoneServer::connectionEnded, this, &PhoneLink::ended);
    connect(&server, &PhoneServer::drained, this, &PhoneLink::drained);
    connect(&room, &PhoneRoom::roundOpened, this, &PhoneLink::roundOpened);
    connect(&room, &PhoneRoom::roundClosed, this, &PhoneLink::roundClosed);
    connect(&room, &PhoneRoom::gameStarted, this, [this] {
        m_standings.clear();
        m_places.clear();
        m_lineOf.clear();
        m_heldScores.clear();
        // Every seat's points start again with the game.
        sendToSeated(phoneMessage::started(0));
    });
    connect(&room, &PhoneRoom::gameFinished, this, &PhoneLink::gameFinished);
    connect(&room, &PhoneRoom::playerAnswered, this, &PhoneLink::playerAnswered);
    connect(&room, &PhoneRoom::turnChanged, this, &PhoneLink::turnChanged);
    connect(&room, &PhoneRoom::teamsChanged, this, &PhoneLink::teamsChanged);
    connect(&room, &PhoneRoom::teamScoresChanged, this, &PhoneLink::teamScoresChanged);
    connect(&room, &PhoneRoom::seatFreed, this, &PhoneLink::seatFreed);
    connect(&room, &PhoneRoom::playersChanged, this, &PhoneLink::namesChanged);
    connect(&room, &PhoneRoom::rosterChanged, this, &PhoneLink::namesChanged);
    teamScoresChanged(room.teamScores());
    namesChanged();
}

PhoneLink::~PhoneLink() = default;

void PhoneLink::opened(int connection, const QString &address)
{
    m_addresses.insert(connection, address);
    const bool roster = !m_room.roster().isEmpty();
    m_server.sendText(connection, phoneMessage::hello(m_room.teams(), m_room.mode(), roster));
    if (roster)
        sendNames(connection);
}

void PhoneLink::ended(int connection)
{
    m_addresses.remove(connection);
    m_seated.remove(connection);
    m_heldScores.remove(connection);
    m_heldNames.remove(connection);
    const int unwelcomed = m_unwelcomed.take(connection);
    const auto it = m_playerOf.find(connection);
    if (it == m_playerOf.end())
        return;
    const int player = *it;
    m_playerOf.erase(it);
    if (m_connectionOf.value(player) != connection)
        return;
    m_connectionOf.remove(player);
    // A join whose phone never heard its welcome leaves no seat behind.
    if (unwelcomed != 0)
        m_room.unseat(player);
    else
        m_room.seatLeft(player);
}

void PhoneLink::drained(int connection)
{
    m_unwelcomed.remove(connection);
    const auto held = m_heldScores.find(connection);
    if (held != m_heldScores.end()) {
        const QByteArray scores = *held;
        m_heldScores.erase(held);
        m_server.sendText(connection, scores);
    }
    const auto names = m_heldNames.find(connection);
    if (names != m_heldNames.end()) {
        const QByteArray held = *names;
        m_heldNames.erase(names);
        m_server.sendText(connection, held);
    }
}

void PhoneLink::received(int connection, const QString &text)
{
    const std::optional<PhoneRequest> request = readPhoneRequest(text);
    const PhoneRequestKind::Seat seat =
        m_seated.contains(connection) ? PhoneRequestKind::Seat::Needed : PhoneRequestKind::Seat::Before;
    if (!request || request->kind().seat != seat) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
        return;
    }
    (this->*request->kind().handle)(connection, *request);
}

void PhoneLink::join(int connection, const PhoneRequest &request)
{
    const QString address = m_addresses.value(connection);
    const QString code = request.text(QLatin1StringView("code"));
    const int team = request.number(QLatin1StringView("team"));
    const int child = request.number(QLatin1StringView("child"));
    // A name tapped, or a nickname typed (a visitor's, or anyone's without a roster).
    m_joining = connection;
    const QByteArray namesBefore = m_namesMessage;
    const PhoneRoom::Join result = child != 0
                                       ? m_room.joinAs(address, code, child, team)
                                       : m_room.join(address, code, request.text(QLatin1StringView("name")), team);
    m_joining = 0;
    if (result.outcome == PhoneRoom::JoinOutcome::Joined) {
        seat(connection, result.player);
        // Kept once the welcome has left; the map holds the player plus one, never 0.
        m_unwelcomed.insert(connection, result.player + 1);
    } else {
        refuse(connection, reasonFor(result.outcome));
        // A seat that gave way to a join refused after all may have freed a name.
        if (m_namesMessage != namesBefore)
            sendNames(connection);
    }
}

void PhoneLink::rejoin(int connection, const PhoneRequest &request)
{
    const PhoneRoom::Join result =
        m_room.rejoin(m_addresses.value(connection), request.text(QLatin1StringView("token")).toLatin1());
    if (result.outcome == PhoneRoom::JoinOutcome::Freed) {
        // Freed while the phone was away: it goes back to the names it has heard.
        m_server.sendText(connection, phoneMessage::unseated(phoneMessage::Unseated::Freed));
        return;
    }
    if (result.outcome != PhoneRoom::JoinOutcome::Rejoined) {
        refuse(connection, reasonFor(result.outcome));
        return;
    }
    // The seat moves to the newest connection; a sleeping phone's old one goes.
    const int before = m_connectionOf.value(result.player, 0);
    if (before != 0 && before != connection) {
        detach(before);
        m_server.closeConnection(before, websocket::NormalClosure);
    }
    seat(connection, result.player);
}

void PhoneLink::refuse(int connection, const char *reason)
{
    m_server.sendText(connection, phoneMessage::refused(reason));
    if (QByteArrayView(reason) == "locked")
        m_server.closeConnection(connection, websocket::PolicyViolation);
}

void PhoneLink::detach(int connection)
{
    const auto it = m_playerOf.find(connection);
    if (it != m_playerOf.end()) {
        if (m_connectionOf.value(*it) == connection)
            m_connectionOf.remove(*it);
        m_playerOf.erase(it);
    }
    m_seated.remove(connection);
    m_unwelcomed.remove(connection);
    m_heldScores.remove(connection);
}

void PhoneLink::seatFreed(int player)
{
    const int connection = m_connectionOf.value(player, 0);
    // A phone away while its name was freed finds its token unknown when it comes back.
    if (connection == 0)
        return;
    detach(connection);
    m_server.markUnjoined(connection);
    // The names follow, once the seat has gone.
    m_server.sendText(connection, phoneMessage::unseated(phoneMessage::Unseated::Freed));
}

void PhoneLink::leave(int connection, const PhoneRequest &)
{
    // Only between games; a leave that crossed a game's start changes nothing.
    const int player = m_playerOf.value(connection);
    if (!m_room.mayLeave(player))
        return;
    detach(connection);
    // Without a seat the connection is one of those joining again, with their deadline.
    m_server.markUnjoined(connection);
    m_server.sendText(connection, phoneMessage::unseated(phoneMessage::Unseated::Left));
    const QByteArray before = m_namesMessage;
    m_room.leave(player);
    // A visitor's seat going changes no name: the names are sent to this phone alone.
    if (m_namesMessage == before)
        sendNames(connection);
}

void PhoneLink::namesChanged()
{
    const QByteArray names = phoneMessage::names(m_room.roster(), m_room.seatedChildren(), m_room.limits().rosterNames);
    if (names == m_namesMessage)
        return;
    m_namesMessage = names;
    // Only the phones choosing a name hear it; a seated phone hears it when it leaves its seat.
    for (auto it = m_addresses.cbegin(); it != m_addresses.cend(); ++it) {
        if (!m_seated.contains(it.key()) && it.key() != m_joining)
            sendNames(it.key());
    }
}

void PhoneLink::sendNames(int connection)
{
    // Only the newest names matter to a phone that is far behind.
    if (m_server.unsentBytes(connection) > kBehindBytes)
        m_heldNames.insert(connection, m_namesMessage);
    else
        m_server.sendText(connection, m_namesMessage);
}

void PhoneLink::seat(int connection, int player)
{
    const PhonePlayer *seated = m_room.player(player);
    m_heldNames.remove(connection);
    m_playerOf.insert(connection, player);
    m_connectionOf.insert(player, connection);
    m_seated.insert(connection);
    m_server.markJoined(connection);
    m_room.seatConnected(player);
    // The welcome goes first: whatever a catching-up phone needs comes after it.
    m_server.sendText(connection, phoneMessage::welcome(*seated, m_room.teams()));
    if (!m_totalsMessage.isEmpty())
        m_server.sendText(connection, m_totalsMessage);
    if (m_each->catchUp(connection, player))
        return;
    if (m_openRound)
        sendRound(connection);
    else if (m_room.gameRunning())
        // Between two rounds of a game: the phone knows the game is on and waits for the next.
        m_server.sendText(connection, phoneMessage::started(seated->points));
    else if (!m_standings.isEmpty())
        sendScores(connection);
}

void PhoneLink::answer(int connection, const PhoneRequest &request)
{
    const int tile = request.number(QLatin1StringView("tile"));
    const int player = m_playerOf.value(connection);
    const PhoneRoom::AnswerOutcome outcome = m_room.answer(player, request.number(QLatin1StringView("round")), tile);
    if (outcome == PhoneRoom::AnswerOutcome::Late) {
        // The right tile, just after another phone took it: said, and nothing counted.
        m_server.sendText(connection, phoneMessage::lateResult(tile, m_room.player(player)->points));
    } else if (outcome != PhoneRoom::AnswerOutcome::Right && outcome != PhoneRoom::AnswerOutcome::Wrong &&
               outcome != PhoneRoom::AnswerOutcome::Counted) // told by its own message, "taken"
        m_server.sendText(connection, phoneMessage::ignored(tile, reasonFor(outcome)));
}

void PhoneLink::chooseTeam(int connection, const PhoneRequest &request)
{
    // A choice the room does not take (the player has a team, or the teams changed
    // under the tap) leaves the phone as it was; the next "teams" message says why.
    const int player = m_playerOf.value(connection);
    switch (m_room.chooseTeam(player, request.number(QLatin1StringView("team")))) {
    case PhoneRoom::TeamChoice::Chosen:
        seat(connection, player);
        break;
    case PhoneRoom::TeamChoice::OtherTeamOnDevice:
        refuse(connection, "device-team");
        break;
    case PhoneRoom::TeamChoice::NotTaken:
        break;
    }
}

void PhoneLink::teamsChanged(const QStringList &names)
{
    // Every seated player is without a team now: their phones ask for one, and the
    // players' list between games loses the old teams' names.
    sendToSeated(phoneMessage::teams(names));
    if (!m_standings.isEmpty() && !m_openRound)
        gameFinished(m_room.standings());
}

void PhoneLink::teamScoresChanged(const QList<TeamStanding> &scores)
{
    const QByteArray message = phoneMessage::totals(scores);
    if (message == m_totalsMessage || (m_totalsMessage.isEmpty() && scores.isEmpty()))
        return;
    m_totalsMessage = scores.isEmpty() ? QByteArray() : message;
    sendToSeated(message);
}

void PhoneLink::sayGoodbye(Farewell why)
{
    const QByteArray bye = phoneMessage::bye(why);
    // Phones still choosing a name hear it too; the set shrinks as each one closes.
    const QList<int> connections = m_addresses.keys();
    for (int connection : connections) {
        m_server.sendText(connection, bye);
        m_server.closeConnection(connection, websocket::GoingAway);
    }
}

void PhoneLink::sendToSeated(const QByteArray &utf8)
{
    m_server.sendText(m_seated, utf8);
}

void PhoneLink::roundOpened(int round, const QList<int> &covered, int turnTeam)
{
    // When every phone answers for itself, no team's turn holds any phone back.
    if (m_room.mode() == PhoneRoom::Mode::Everyone)
        turnTeam = -1;
    m_openRound = phoneMessage::Round{round, covered, turnTeam, m_room.mode(), turnName(turnTeam)};
    // Most phones tried nothing yet for this tile and hear the same bytes.
    QSet<int> untried;
    for (int connection : std::as_const(m_seated)) {
        if (m_room.triedTiles(m_playerOf.value(connection)).isEmpty())
            untried.insert(connection);
        else
            sendRound(connection);
    }
    m_server.sendText(untried, phoneMessage::round(*m_openRound));
}

void PhoneLink::sendRound(int connection)
{
    m_server.sendText(connection, phoneMessage::round(*m_openRound, m_room.triedTiles(m_playerOf.value(connection))));
}

void PhoneLink::roundClosed(int round)
{
    m_openRound.reset();
    sendToSeated(phoneMessage::closed(round));
}

void PhoneLink::gameFinished(const QList<PlayerStanding> &standings)
{
    m_standings = standings;
    m_places = playerPlaces(standings);
    m_lineOf.clear();
    for (qsizetype i = 0; i < standings.size(); ++i)
        m_lineOf.insert(standings[i].player, int(i));
    const QSet<int> seated = m_seated;
    for (int connection : seated)
        sendScores(connection);
}

QByteArray PhoneLink::scoresFor(int player) const
{
    // A seat given up since the game, and taken by someone new, has no line of its own.
    const PhonePlayer *seated = m_room.player(player);
    int own = m_lineOf.value(player, -1);
    if (own >= 0 && (!seated || seated->nickname != m_standings[own].nickname))
        own = -1;
    return phoneMessage::scores(m_standings, m_places, kTopLines, own);
}

void PhoneLink::sendScores(int connection)
{
    const QByteArray scores = scoresFor(m_playerOf.value(connection, -1));
    // Only the newest scores matter to a phone that is far behind.
    if (m_server.unsentBytes(connection) > kBehindBytes)
        m_heldScores.insert(connection, scores);
    else
        m_server.sendText(connection, scores);
}

void PhoneLink::playerAnswered(int player, int tile, bool right, int points)
{
    const int connection = m_connectionOf.value(player, 0);
    if (connection != 0)
        m_server.sendText(connection, phoneMessage::result(tile, right, points));
}

void PhoneLink::turnChanged(int team)
{
    if (m_room.mode() == PhoneRoom::Mode::Everyone)
        team = -1;
    sendToSeated(phoneMessage::turn(team, turnName(team)));
}

QString PhoneLink::turnName(int team) const
{
    return team >= 0 && team < m_room.teams().size() ? m_room.teams().at(team) : QString();
}
