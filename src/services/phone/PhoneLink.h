#pragma once

#include "play/Teams.h"
#include "play/phone/PhonePlayer.h"
#include "services/phone/PhoneMessages.h"
#include "services/phone/PhoneRequests.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>

#include <memory>
#include <optional>

class EachOnOwnLink;
class PhoneRoom;
class PhoneServer;

// The room's end of the phones' WebSockets: it reads each phone's message through
// the table of requests (PhoneRequests.h), which names the handler here, and tells
// the phones what the room does in the messages of PhoneMessages.h. A message the
// table does not read, or that comes before or after its time (an answer without a
// seat, a join with one), ends the connection with 1008. docs/phone-protocol.md
// lists every message each way.
//
// What a phone hears stays small whatever the size of the class: its scores are the
// top of the class and its own place, and a phone far behind in reading keeps only
// the newest scores waiting.
class PhoneLink : public QObject {
    Q_OBJECT
  public:
    // Lines at the top of each phone's scores.
    static constexpr int kTopLines = 10;
    // Bytes waiting for a phone beyond which scores wait for it to catch up.
    static constexpr qint64 kBehindBytes = 8 * 1024;

    PhoneLink(PhoneServer &server, PhoneRoom &room, QObject *parent = nullptr);
    ~PhoneLink() override;

    int seatedCount() const { return static_cast<int>(m_seated.size()); }

    // Why the laptop closes every phone's connection, so that a phone can tell it
    // from a lost network and stop trying: phone mode switched off, or the program ending.
    using Farewell = phoneMessage::Farewell;
    // Tells every phone why, then closes its connection.
    void sayGoodbye(Farewell why);

  private:
    // The table of requests names the handlers.
    friend std::span<const PhoneRequestKind> phoneRequests();

    void opened(int connection, const QString &address);
    void received(int connection, const QString &text);
    void ended(int connection);
    void drained(int connection);
    void join(int connection, const PhoneRequest &request);
    void rejoin(int connection, const PhoneRequest &request);
    void answer(int connection, const PhoneRequest &request);
    void chooseTeam(int connection, const PhoneRequest &request);
    void leave(int connection, const PhoneRequest &request);
    void seat(int connection, int player);
    void refuse(int connection, const char *reason);
    // The connection holds no seat any more; it stays open, as before its join.
    void detach(int connection);
    // The teacher freed a seat: its phone hears it and goes back to the names.
    void seatFreed(int player);
    // The roster's names, sent again to every phone choosing one when they change.
    void namesChanged();
    void sendNames(int connection);
    void sendToSeated(const QByteArray &utf8);
    QByteArray scoresFor(int player) const;
    void sendScores(int connection);

    void roundOpened(int round, const QList<int> &covered, int turnTeam);
    // The open round as this seat hears it: with the tiles it (or its team) tried.
    void sendRound(int connection);
    void teamScoresChanged(const QList<TeamStanding> &scores);
    void roundClosed(int round);
    void gameFinished(const QList<PlayerStanding> &standings);
    void playerAnswered(int player, int tile, bool right, int points);
    void turnChanged(int team);
    // The name of the team whose turn it is, none for -1.
    QString turnName(int team) const;
    void teamsChanged(const QStringList &names);

    PhoneServer &m_server;
    PhoneRoom &m_room;
    QHash<int, QString> m_addresses;
    QHash<int, int> m_playerOf;
    QHash<int, int> m_connectionOf;
    QSet<int> m_seated;
    // Seats made by a join whose welcome has not yet left: undone if the connection ends first.
    QHash<int, int> m_unwelcomed;
    // The newest scores for a phone that is far behind, sent once it has caught up.
    QHash<int, QByteArray> m_heldScores;
    // The roster's names as phones choosing one heard them last, and the newest for a
    // phone far behind in reading.
    QByteArray m_namesMessage;
    QHash<int, QByteArray> m_heldNames;
    // The connection whose join the room is judging: it hears its welcome, not the names.
    int m_joining = 0;
    // What a phone seated now needs to catch up: the open round or the last game's
    // standings, and the teams' totals.
    std::optional<phoneMessage::Round> m_openRound;
    QList<PlayerStanding> m_standings;
    QList<int> m_places;
    QHash<int, int> m_lineOf;
    QByteArray m_totalsMessage;
    // The messages of a game played each on their own.
    std::unique_ptr<EachOnOwnLink> m_each;
};
