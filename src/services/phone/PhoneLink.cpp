#include "services/phone/PhoneLink.h"

#include "play/phone/PhoneRoom.h"
#include "play/phone/PlayerPlaces.h"
#include "services/phone/PhoneMessageWords.h"
#include "services/phone/PhoneServer.h"
#include "services/phone/WebSocketFrame.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using phoneWords::reasonFor;
using phoneWords::wholeNumber;

QByteArray compact(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

} // namespace

PhoneLink::PhoneLink(PhoneServer &server, PhoneRoom &room, QObject *parent)
    : QObject(parent), m_server(server), m_room(room)
{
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
        sendToSeated(compact({{"t", "started"}}));
    });
    connect(&room, &PhoneRoom::gameFinished, this, &PhoneLink::gameFinished);
    connect(&room, &PhoneRoom::playerAnswered, this, &PhoneLink::playerAnswered);
    connect(&room, &PhoneRoom::turnChanged, this, &PhoneLink::turnChanged);
    connect(&room, &PhoneRoom::teamsChanged, this, &PhoneLink::teamsChanged);
    connect(&room, &PhoneRoom::teamScoresChanged, this, &PhoneLink::teamScoresChanged);
    teamScoresChanged(room.teamScores());
}

void PhoneLink::opened(int connection, const QString &address)
{
    m_addresses.insert(connection, address);
    send(connection, {{"t", "hello"},
                      {"teams", QJsonArray::fromStringList(m_room.teams())},
                      {"mode", m_room.mode() == PhoneRoom::Mode::TeamTurns ? "team" : "everyone"}});
}

void PhoneLink::ended(int connection)
{
    m_addresses.remove(connection);
    m_seated.remove(connection);
    m_heldScores.remove(connection);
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
}

void PhoneLink::received(int connection, const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    const QString type = document.object().value("t").toString();
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
    } else if (type == "join" && !m_seated.contains(connection)) {
        join(connection, document.object());
    } else if (type == "rejoin" && !m_seated.contains(connection)) {
        rejoin(connection, document.object());
    } else if (type == "answer" && m_seated.contains(connection)) {
        answer(connection, document.object());
    } else if (type == "team" && m_seated.contains(connection)) {
        chooseTeam(connection, document.object());
    } else {
        m_server.closeConnection(connection, websocket::PolicyViolation);
    }
}

void PhoneLink::join(int connection, const QJsonObject &message)
{
    const QJsonValue code = message.value("code");
    const QJsonValue name = message.value("name");
    const std::optional<int> team = message.contains("team") ? wholeNumber(message.value("team")) : -1;
    if (!code.isString() || !name.isString() || !team) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
        return;
    }
    const PhoneRoom::Join result = m_room.join(m_addresses.value(connection), code.toString(), name.toString(), *team);
    if (result.outcome == PhoneRoom::JoinOutcome::Joined) {
        seat(connection, result.player);
        // Kept once the welcome has left; the map holds the player plus one, never 0.
        m_unwelcomed.insert(connection, result.player + 1);
    } else
        refuse(connection, reasonFor(result.outcome));
}

void PhoneLink::rejoin(int connection, const QJsonObject &message)
{
    const QJsonValue token = message.value("token");
    if (!token.isString() || token.toString().size() > 64) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
        return;
    }
    const PhoneRoom::Join result = m_room.rejoin(m_addresses.value(connection), token.toString().toLatin1());
    if (result.outcome != PhoneRoom::JoinOutcome::Rejoined) {
        refuse(connection, reasonFor(result.outcome));
        return;
    }
    // The seat moves to the newest connection; a sleeping phone's old one goes.
    const int before = m_connectionOf.value(result.player, 0);
    if (before != 0 && before != connection) {
        m_seated.remove(before);
        m_playerOf.remove(before);
        m_unwelcomed.remove(before);
        m_heldScores.remove(before);
        m_server.closeConnection(before, websocket::NormalClosure);
    }
    seat(connection, result.player);
}

void PhoneLink::refuse(int connection, const char *reason)
{
    send(connection, {{"t", "refused"}, {"reason", reason}});
    if (QByteArrayView(reason) == "locked")
        m_server.closeConnection(connection, websocket::PolicyViolation);
}

void PhoneLink::seat(int connection, int player)
{
    const PhonePlayer *seated = m_room.player(player);
    m_playerOf.insert(connection, player);
    m_connectionOf.insert(player, connection);
    m_seated.insert(connection);
    m_server.markJoined(connection);
    m_room.seatConnected(player);
    // The welcome goes first: whatever a catching-up phone needs comes after it.
    send(connection, {{"t", "welcome"},
                      {"name", seated->nickname},
                      {"team", seated->team},
                      {"points", seated->points},
                      {"token", QString::fromLatin1(seated->token)},
                      {"teams", QJsonArray::fromStringList(m_room.teams())}});
    if (!m_totalsMessage.isEmpty())
        m_server.sendText(connection, m_totalsMessage);
    if (!m_roundMessage.isEmpty())
        sendRound(connection);
    else if (!m_standings.isEmpty())
        sendScores(connection);
}

void PhoneLink::answer(int connection, const QJsonObject &message)
{
    const std::optional<int> round = wholeNumber(message.value("round"));
    const std::optional<int> tile = wholeNumber(message.value("tile"));
    if (!round || !tile) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
        return;
    }
    const int player = m_playerOf.value(connection);
    const PhoneRoom::AnswerOutcome outcome = m_room.answer(player, *round, *tile);
    if (outcome == PhoneRoom::AnswerOutcome::Late) {
        // The right tile, just after another phone took it: said, and nothing counted.
        send(connection, {{"t", "result"},
                          {"tile", *tile},
                          {"right", false},
                          {"late", true},
                          {"points", m_room.player(player)->points}});
    } else if (outcome != PhoneRoom::AnswerOutcome::Right && outcome != PhoneRoom::AnswerOutcome::Wrong)
        send(connection, {{"t", "ignored"}, {"tile", *tile}, {"reason", reasonFor(outcome)}});
}

void PhoneLink::chooseTeam(int connection, const QJsonObject &message)
{
    const std::optional<int> team = wholeNumber(message.value("team"));
    if (!team) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
        return;
    }
    // A choice the room does not take (the player has a team, or the teams changed
    // under the tap) leaves the phone as it was; the next "teams" message says why.
    const int player = m_playerOf.value(connection);
    switch (m_room.chooseTeam(player, *team)) {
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
    sendToSeated(compact({{"t", "teams"}, {"teams", QJsonArray::fromStringList(names)}, {"team", -1}}));
    if (!m_standings.isEmpty() && m_roundMessage.isEmpty())
        gameFinished(m_room.standings());
}

void PhoneLink::teamScoresChanged(const QList<TeamStanding> &scores)
{
    QJsonArray teams;
    for (const TeamStanding &team : scores) {
        QJsonObject line{{"name", team.name}, {"total", team.total}};
        if (team.playedLast)
            line.insert("last", team.lastPoints);
        teams.append(line);
    }
    const QByteArray message = compact({{"t", "totals"}, {"teams", teams}});
    if (message == m_totalsMessage || (m_totalsMessage.isEmpty() && scores.isEmpty()))
        return;
    m_totalsMessage = scores.isEmpty() ? QByteArray() : message;
    sendToSeated(message);
}

void PhoneLink::sayGoodbye(Farewell why)
{
    const QByteArray bye = compact({{"t", "bye"}, {"why", why == Farewell::ProgramEnds ? "end" : "off"}});
    // Phones still choosing a name hear it too; the set shrinks as each one closes.
    const QList<int> connections = m_addresses.keys();
    for (int connection : connections) {
        m_server.sendText(connection, bye);
        m_server.closeConnection(connection, websocket::GoingAway);
    }
}

void PhoneLink::send(int connection, const QJsonObject &message)
{
    m_server.sendText(connection, compact(message));
}

void PhoneLink::sendToSeated(const QByteArray &utf8)
{
    m_server.sendText(m_seated, utf8);
}

void PhoneLink::roundOpened(int round, const QList<int> &covered, int turnTeam)
{
    QJsonArray tiles;
    for (int tile : covered)
        tiles.append(tile);
    // When every phone answers for itself, no team's turn holds any phone back.
    const bool everyone = m_room.mode() == PhoneRoom::Mode::Everyone;
    if (everyone)
        turnTeam = -1;
    m_roundMessage = QJsonObject{
        {"t", "round"},
        {"round", round},
        {"covered", tiles},
        {"turn", turnTeam},
        {"mode", everyone ? "everyone" : "team"},
        {"turnName", turnTeam >= 0 && turnTeam < m_room.teams().size() ? m_room.teams().at(turnTeam) : QString()}};
    // Most phones tried nothing yet for this tile and hear the same bytes.
    QSet<int> untried;
    for (int connection : std::as_const(m_seated)) {
        if (m_room.triedTiles(m_playerOf.value(connection)).isEmpty())
            untried.insert(connection);
        else
            sendRound(connection);
    }
    m_server.sendText(untried, compact(m_roundMessage));
}

void PhoneLink::sendRound(int connection)
{
    QJsonObject message = m_roundMessage;
    QJsonArray tried;
    for (int tile : m_room.triedTiles(m_playerOf.value(connection)))
        tried.append(tile);
    message.insert("tried", tried);
    send(connection, message);
}

void PhoneLink::roundClosed(int round)
{
    m_roundMessage = QJsonObject();
    sendToSeated(compact({{"t", "closed"}, {"round", round}}));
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
    const auto line = [&](qsizetype i) {
        const PlayerStanding &s = m_standings[i];
        QJsonObject object{{"place", m_places[i]}, {"name", s.nickname}, {"team", s.team}, {"points", s.points}};
        if (i == own)
            object.insert("me", true);
        return object;
    };
    QJsonArray lines;
    const qsizetype top = qMin<qsizetype>(kTopLines, m_standings.size());
    for (qsizetype i = 0; i < top; ++i)
        lines.append(line(i));
    // Below the top, the phone's own place follows on its own.
    if (own >= top)
        lines.append(line(own));
    return compact({{"t", "scores"}, {"lines", lines}, {"players", int(m_standings.size())}});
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
        send(connection, {{"t", "result"}, {"tile", tile}, {"right", right}, {"points", points}});
}

void PhoneLink::turnChanged(int team)
{
    if (m_room.mode() == PhoneRoom::Mode::Everyone)
        team = -1;
    sendToSeated(
        compact({{"t", "turn"},
                 {"turn", team},
                 {"turnName", team >= 0 && team < m_room.teams().size() ? m_room.teams().at(team) : QString()}}));
}
