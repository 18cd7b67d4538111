#include "services/phone/PhoneLink.h"

#include "play/phone/PhoneRoom.h"
#include "play/phone/PlayerPlaces.h"
#include "services/phone/PhoneServer.h"
#include "services/phone/WebSocketFrame.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

QByteArray compact(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// A whole number in JSON, within int's range, or nothing.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (number != double(qint64(number)) || number < -1e9 || number > 1e9)
        return std::nullopt;
    return int(number);
}

const char *reasonFor(PhoneRoom::JoinOutcome outcome)
{
    switch (outcome) {
    case PhoneRoom::JoinOutcome::WrongCode:
        return "code";
    case PhoneRoom::JoinOutcome::UnknownToken:
        return "token";
    case PhoneRoom::JoinOutcome::LockedOut:
        return "locked";
    case PhoneRoom::JoinOutcome::NoName:
        return "name";
    case PhoneRoom::JoinOutcome::NoSuchTeam:
        return "team";
    case PhoneRoom::JoinOutcome::Joined:
    case PhoneRoom::JoinOutcome::Rejoined:
        break;
    }
    return "";
}

const char *reasonFor(PhoneRoom::AnswerOutcome outcome)
{
    switch (outcome) {
    case PhoneRoom::AnswerOutcome::Stale:
        return "stale";
    case PhoneRoom::AnswerOutcome::Taken:
        return "taken";
    case PhoneRoom::AnswerOutcome::NotYourTurn:
        return "turn";
    case PhoneRoom::AnswerOutcome::ShutOut:
        return "pause";
    case PhoneRoom::AnswerOutcome::Repeated:
        return "repeated";
    case PhoneRoom::AnswerOutcome::NotCounted:
        return "not-counted";
    case PhoneRoom::AnswerOutcome::Right:
    case PhoneRoom::AnswerOutcome::Wrong:
        break;
    }
    return "";
}

} // namespace

PhoneLink::PhoneLink(PhoneServer &server, PhoneRoom &room, QObject *parent)
    : QObject(parent), m_server(server), m_room(room)
{
    connect(&server, &PhoneServer::webSocketOpened, this, &PhoneLink::opened);
    connect(&server, &PhoneServer::textReceived, this, &PhoneLink::received);
    connect(&server, &PhoneServer::connectionEnded, this, &PhoneLink::ended);
    connect(&room, &PhoneRoom::roundOpened, this, &PhoneLink::roundOpened);
    connect(&room, &PhoneRoom::roundClosed, this, &PhoneLink::roundClosed);
    connect(&room, &PhoneRoom::gameStarted, this, [this] {
        m_scoresMessage.clear();
        sendToSeated(compact({{"t", "started"}}));
    });
    connect(&room, &PhoneRoom::gameFinished, this, &PhoneLink::gameFinished);
    connect(&room, &PhoneRoom::playerAnswered, this, &PhoneLink::playerAnswered);
    connect(&room, &PhoneRoom::turnChanged, this, &PhoneLink::turnChanged);
    connect(&room, &PhoneRoom::teamsChanged, this, &PhoneLink::teamsChanged);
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
    const auto it = m_playerOf.find(connection);
    if (it == m_playerOf.end())
        return;
    if (m_connectionOf.value(*it) == connection)
        m_connectionOf.remove(*it);
    m_playerOf.erase(it);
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
    if (result.outcome == PhoneRoom::JoinOutcome::Joined)
        seat(connection, result.player);
    else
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
    send(connection, {{"t", "welcome"},
                      {"name", seated->nickname},
                      {"team", seated->team},
                      {"points", seated->points},
                      {"token", QString::fromLatin1(seated->token)},
                      {"teams", QJsonArray::fromStringList(m_room.teams())}});
    if (!m_roundMessage.isEmpty())
        m_server.sendText(connection, m_roundMessage);
    else if (!m_scoresMessage.isEmpty())
        m_server.sendText(connection, m_scoresMessage);
}

void PhoneLink::answer(int connection, const QJsonObject &message)
{
    const std::optional<int> round = wholeNumber(message.value("round"));
    const std::optional<int> tile = wholeNumber(message.value("tile"));
    if (!round || !tile) {
        m_server.closeConnection(connection, websocket::PolicyViolation);
        return;
    }
    const PhoneRoom::AnswerOutcome outcome = m_room.answer(m_playerOf.value(connection), *round, *tile);
    if (outcome != PhoneRoom::AnswerOutcome::Right && outcome != PhoneRoom::AnswerOutcome::Wrong)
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
    if (m_room.chooseTeam(player, *team))
        seat(connection, player);
}

void PhoneLink::teamsChanged(const QStringList &names)
{
    // Every seated player is without a team now: their phones ask for one.
    sendToSeated(compact({{"t", "teams"}, {"teams", QJsonArray::fromStringList(names)}, {"team", -1}}));
}

void PhoneLink::send(int connection, const QJsonObject &message)
{
    m_server.sendText(connection, compact(message));
}

void PhoneLink::sendToSeated(const QByteArray &utf8)
{
    m_server.sendText(m_seated, utf8);
}

void PhoneLink::roundOpened(int round, int movingTile, const QList<int> &covered, int turnTeam)
{
    Q_UNUSED(movingTile) // the phones see the moving tile on the projector, not on their screens
    QJsonArray tiles;
    for (int tile : covered)
        tiles.append(tile);
    // When every phone answers for itself, no team's turn holds any phone back.
    const bool everyone = m_room.mode() == PhoneRoom::Mode::Everyone;
    if (everyone)
        turnTeam = -1;
    m_roundMessage = compact(
        {{"t", "round"},
         {"round", round},
         {"covered", tiles},
         {"turn", turnTeam},
         {"mode", everyone ? "everyone" : "team"},
         {"turnName", turnTeam >= 0 && turnTeam < m_room.teams().size() ? m_room.teams().at(turnTeam) : QString()}});
    sendToSeated(m_roundMessage);
}

void PhoneLink::roundClosed(int round)
{
    m_roundMessage.clear();
    sendToSeated(compact({{"t", "closed"}, {"round", round}}));
}

void PhoneLink::gameFinished(const QList<PlayerStanding> &standings)
{
    // Each line carries its place, so that the page shows equal points sharing one.
    const QList<int> places = playerPlaces(standings);
    QJsonArray lines;
    for (qsizetype i = 0; i < standings.size(); ++i)
        lines.append(QJsonObject{{"place", places.at(i)},
                                 {"name", standings.at(i).nickname},
                                 {"team", standings.at(i).team},
                                 {"points", standings.at(i).points}});
    m_scoresMessage = compact({{"t", "scores"}, {"lines", lines}});
    sendToSeated(m_scoresMessage);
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
