#pragma once

#include "services/phone/BusyPage.h"
#include "services/phone/PhoneServerLimits.h"
#include "services/phone/UnbufferedTcpServer.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTimer>
#include <functional>
#include <optional>

class PhoneConnection;

// The one port phones talk to: GET / gives the phone page, GET /ws opens a
// WebSocket, anything else is refused. It listens only between start() and stop(),
// and only on the address it was given.
class PhoneServer : public QObject {
    Q_OBJECT
  public:
    using Clock = std::function<qint64()>;

    static constexpr quint16 kDefaultPort = 8765;
    static constexpr int kPortsTried = 20;
    static constexpr int kTakenPerTurn = 16;

    explicit PhoneServer(QObject *parent = nullptr);
    ~PhoneServer() override;

    // Tests drive the clock and call sweep() themselves instead of the timer.
    void setClock(Clock now) { m_now = std::move(now); }
    void setSweepTimerEnabled(bool enabled);
    void setLimits(const PhoneServerLimits &limits) { m_limits = limits; }
    const PhoneServerLimits &limits() const { return m_limits; }

    // Listens on `address`, on `port` or, when another program holds it, on the next
    // free one; notice() then says so. False with notice() saying why when none opens.
    bool start(const QHostAddress &address, quint16 port = kDefaultPort);
    // Closes every connection and stops listening.
    void stop();
    bool listening() const { return m_tcp.isListening(); }
    QHostAddress address() const { return m_tcp.serverAddress(); }
    quint16 port() const { return m_tcp.serverPort(); }
    // "http://192.168.0.23:8765"
    QString pageAddress() const;
    QString notice() const { return m_notice; }
    // A connection has come from another device since listening began: the network
    // lets phones through, whether or not they join.
    bool reachedFromElsewhere() const { return m_reachedFromElsewhere; }

    void sendText(int connection, const QByteArray &utf8);
    // One frame to every open WebSocket in `connections`.
    void sendText(const QSet<int> &connections, const QByteArray &utf8);
    void closeConnection(int connection, quint16 code);
    // Bytes waiting to go to the connection, 0 for one that has ended.
    qint64 unsentBytes(int connection) const;
    // The phone on this connection has a seat: its connection leaves the share of
    // those still joining and has no join deadline.
    void markJoined(int connection);
    // The phone on this connection lost its seat (freed, or left between games): it
    // is one of those still joining again, with a new join deadline.
    void markUnjoined(int connection);
    // Connections taken in, joined or not; those being refused are not among them.
    int connectionCount() const { return static_cast<int>(m_connections.size()); }
    int unjoinedCount() const;
    // Connections turned away that are still reading their request or hearing why.
    int refusalCount() const { return static_cast<int>(m_refused.size()); }
    // Every socket the server holds, taken in, being refused or not yet handed on.
    int socketCount() const;

    // Deadlines, pings to quiet phones, and dropping those that never answer.
    void sweep();

    // For the connections.
    qint64 now() const { return m_now(); }
    bool hostAllowed(const QByteArray &host) const;
    bool originAllowed(const QByteArray &origin) const;
    const QByteArray &page() const { return m_page; }
    // The connection has frames queued: they leave on the event loop's next turn.
    void flushSoon(int connection);

  signals:
    void webSocketOpened(int connection, const QString &address);
    void textReceived(int connection, const QString &text);
    void connectionEnded(int connection);
    // Everything sent to the connection so far has left the program.
    void drained(int connection);
    void firstReachFromElsewhere();

  private:
    void acceptPending();
    void take(QTcpSocket *socket);
    // Why a newcomer from `address` cannot come in, if it cannot; a newcomer that
    // takes an unjoined connection's place ends that connection here.
    std::optional<BusyReason> makeRoomFor(const QString &address);
    // The unjoined connection a newcomer from `address` may replace, if any.
    PhoneConnection *placeFor(const QString &address) const;
    void turnAway(QTcpSocket *socket, const QString &address, BusyReason reason);
    void forget(int connection);
    void flushQueued();

    UnbufferedTcpServer m_tcp;
    QTimer m_sweepTimer;
    QTimer m_flushTimer;
    // A flood of connections is taken a few at a time, each turn of the event loop,
    // so that the phones already in are heard between them.
    QTimer m_acceptTimer;
    int m_takenThisTurn = 0;
    QSet<int> m_unflushed;
    bool m_reachedFromElsewhere = false;
    bool m_sweepByTimer = true;
    Clock m_now;
    PhoneServerLimits m_limits;
    QHash<int, PhoneConnection *> m_connections;
    QHash<QString, int> m_perAddress;
    QHash<int, PhoneConnection *> m_refused;
    QHash<QString, int> m_refusedPerAddress;
    int m_nextId = 1;
    QByteArray m_page;
    QString m_notice;
    QSet<QByteArray> m_hosts;
};
