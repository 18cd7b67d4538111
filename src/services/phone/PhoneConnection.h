#pragma once

#include "services/phone/BusyPage.h"
#include "services/phone/HttpRequestHead.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

class QTcpSocket;
class PhoneServer;

// One TCP connection to the phone server: first an HTTP request, answered with the
// page or upgraded to a WebSocket, then frames. It holds its own buffer and times.
class PhoneConnection : public QObject {
    Q_OBJECT
  public:
    enum class Stage { Request, WebSocket, Closing };

    PhoneConnection(int id, QTcpSocket *socket, PhoneServer &server);
    ~PhoneConnection() override;

    int id() const { return m_id; }
    const QString &address() const { return m_address; }
    // When the connection was taken, or lost its seat, on the server's clock.
    qint64 since() const { return m_since; }

    // Turned away at one of the server's limits: the connection reads its request
    // (so that closing loses nothing the browser still needs), answers it with the
    // page for `reason`, and ends; or is dropped at the refusal deadline.
    void refuse(BusyReason reason) { m_refusal = reason; }
    bool refused() const { return m_refusal.has_value(); }
    // The phone on this connection has a seat: no join deadline, and no newcomer
    // takes its place.
    void markJoined() { m_joined = true; }
    // The seat went and the connection stays: it joins again within the join
    // deadline from `now`, among those still joining.
    void markUnjoined(qint64 now)
    {
        m_joined = false;
        m_since = now;
    }
    bool joined() const { return m_joined; }

    // Queued for the event loop's next turn, when the server flushes it.
    void sendFrame(const QByteArray &frame);
    // Bytes queued or handed to the socket and not yet taken by the system.
    qint64 unsentBytes() const;
    void flush();
    // A close frame with this code, then the connection ends.
    void closeWith(quint16 code);
    // The server's clock has moved on: deadlines and pings.
    void sweep(qint64 now);
    // Ends the connection at once.
    void abort();

  signals:
    void textReceived(int connection, const QString &text);
    void webSocketOpened(int connection);
    void ended(int connection);
    // Everything sent so far has been taken by the system.
    void drained(int connection);

  private:
    // Every byte for the phone goes through here, counted against the unsent limit;
    // false when that cut the connection.
    bool write(const QByteArray &bytes);
    void endOnce();
    void readIncoming();
    void readRequest();
    void answerRequest(const HttpRequestHead &head);
    void upgrade(const HttpRequestHead &head);
    void readFrames();
    bool allowMessage(qint64 now);
    void respond(int status, const char *reason, const QByteArray &type = {}, const QByteArray &body = {});
    void endAfterWriting();
    void closeWhenWritten();

    int m_id;
    QTcpSocket *m_socket;
    PhoneServer &m_server;
    QString m_address;
    Stage m_stage = Stage::Request;
    QByteArray m_buffer;
    QByteArray m_outgoing;
    QByteArray m_host;
    qint64 m_since;
    qint64 m_lastHeard;
    bool m_pinged = false;
    qint64 m_closingSince = 0;
    // The messages of the current second.
    qint64 m_rateSecond = -1;
    int m_rateCount = 0;
    bool m_ended = false;
    bool m_joined = false;
    std::optional<BusyReason> m_refusal;
};
