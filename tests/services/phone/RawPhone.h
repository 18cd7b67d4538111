#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpSocket>

#include <functional>
#include <optional>
#include <utility>

// A phone speaking bytes to the server, for requests and frames no real browser
// would send. Waits run the event loop until the awaited signal, within a guard.
class RawPhone {
  public:
    // From `from` when given (another loopback address stands for another device).
    explicit RawPhone(quint16 port, const QHostAddress &from = QHostAddress());

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray &bytes);
    // From now on nothing more is taken from the system: what the server sends piles
    // up there, and then with the server.
    void stopReading();
    void resumeReading();
    // Everything the server sent until it closed the connection.
    QByteArray readUntilClosed();
    // Waits until at least `size` bytes have come; false if the server closed first.
    bool readAtLeast(qsizetype size);
    QByteArray received() const { return m_received; }
    // A WebSocket opened with a valid handshake; the 101 response is consumed.
    bool openWebSocket(quint16 port);
    // The next whole frame from the server, taken off what was received: its first
    // byte and payload. Nothing when the server closed or stayed silent first.
    std::optional<std::pair<quint8, QByteArray>> nextFrame();
    // The next frame if it has come whole already; no waiting.
    std::optional<std::pair<quint8, QByteArray>> takeFrame();
    // Called whenever bytes come.
    void setOnData(std::function<void()> onData) { m_onData = std::move(onData); }
    // A whole masked frame as a phone sends it.
    static QByteArray frame(quint8 first, const QByteArray &payload);

  private:
    // The bytes the next frame needs in all, as far as its head tells so far.
    qsizetype nextFrameSize() const;

    QTcpSocket m_socket;
    QByteArray m_received;
    std::function<void()> m_onData;
};

// The status code of an HTTP response, 0 when there is none.
int statusOf(const QByteArray &response);
