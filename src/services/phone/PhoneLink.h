#pragma once

#include "play/Teams.h"
#include "play/phone/PhonePlayer.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>

class PhoneRoom;
class PhoneServer;

// The messages between the phones and the room, as JSON text over the server's
// WebSockets. Phones send join, rejoin and answer; they hear hello, welcome,
// refused, round, closed, result, ignored, turn, scores and totals (the teams'). A
// message that does not read as one of these ends the connection with 1008.
class PhoneLink : public QObject {
    Q_OBJECT
  public:
    PhoneLink(PhoneServer &server, PhoneRoom &room, QObject *parent = nullptr);

    int seatedCount() const { return static_cast<int>(m_seated.size()); }

  private:
    void opened(int connection, const QString &address);
    void received(int connection, const QString &text);
    void ended(int connection);
    void join(int connection, const QJsonObject &message);
    void rejoin(int connection, const QJsonObject &message);
    void answer(int connection, const QJsonObject &message);
    void chooseTeam(int connection, const QJsonObject &message);
    void seat(int connection, int player);
    void refuse(int connection, const char *reason);
    void send(int connection, const QJsonObject &message);
    void sendToSeated(const QByteArray &utf8);

    void roundOpened(int round, int movingTile, const QList<int> &covered, int turnTeam);
    // The open round as this seat hears it: with the tiles it (or its team) tried.
    void sendRound(int connection);
    void teamScoresChanged(const QList<TeamStanding> &scores);
    void roundClosed(int round);
    void gameFinished(const QList<PlayerStanding> &standings);
    void playerAnswered(int player, int tile, bool right, int points);
    void turnChanged(int team);
    void teamsChanged(const QStringList &names);

    PhoneServer &m_server;
    PhoneRoom &m_room;
    QHash<int, QString> m_addresses;
    QHash<int, int> m_playerOf;
    QHash<int, int> m_connectionOf;
    QSet<int> m_seated;
    // What a phone seated now needs to catch up: the open round or the last scores,
    // and the teams' totals.
    QJsonObject m_roundMessage;
    QByteArray m_scoresMessage;
    QByteArray m_totalsMessage;
};
