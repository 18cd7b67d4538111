/*
 * A bare TCP client that speaks HTTP and WebSocket bytes by hand. A readyRead handler appends
 * every byte to m_received, the one buffer that openWebSocket, nextFrame and takeFrame consume
 * from the front. Waits run the event loop and give up after kGuardMs, so a silent server fails a
 * test instead of hanging it.
 */
#include "RawPhone.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTimer>

namespace {
constexpr int kGuardMs = 5000;
}

RawPhone::RawPhone(quint16 port, const QHostAddress &from)
{
    // The handler is installed before connecting, so no early bytes are missed.
    resumeReading();
    if (!from.isNull())
        m_socket.bind(from);
    // Connected or refused, whichever comes first.
    QEventLoop loop;
    QObject::connect(&m_socket, &QTcpSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kGuardMs, &loop, &QEventLoop::quit);
    m_socket.connectToHost(QHostAddress::LocalHost, port);
    // The loop runs only while the connection is still pending, because a signal that has already
    // fired would leave it waiting out the whole guard.
    if (m_socket.state() == QAbstractSocket::ConnectingState || m_socket.state() == QAbstractSocket::HostLookupState)
        loop.exec();
}

void RawPhone::stopReading()
{
    QObject::disconnect(&m_socket, &QTcpSocket::readyRead, nullptr, nullptr);
    // A one-byte read buffer stops Qt from draining the system's buffer, so unread data backs up
    // toward the server.
    m_socket.setReadBufferSize(1);
}

void RawPhone::resumeReading()
{
    m_socket.setReadBufferSize(0);
    QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] {
        m_received += m_socket.readAll();
        if (m_onData)
            m_onData();
    });
    // Bytes Qt already buffered are taken at once rather than waiting for another readyRead.
    if (m_socket.isOpen())
        m_received += m_socket.readAll();
}

void RawPhone::send(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

QByteArray RawPhone::readUntilClosed()
{
    QSignalSpy closed(&m_socket, &QTcpSocket::disconnected);
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        closed.wait(kGuardMs);
    if (m_socket.isOpen())
        m_received += m_socket.readAll();
    return m_received;
}

bool RawPhone::readAtLeast(qsizetype size)
{
    QSignalSpy more(&m_socket, &QTcpSocket::readyRead);
    while (m_received.size() < size) {
        // Stops when the socket is down or the guard passes with no data; the final size check
        // still reports success if the last read filled the need.
        if (m_socket.state() != QAbstractSocket::ConnectedState || !more.wait(kGuardMs))
            return m_received.size() >= size;
    }
    return true;
}

bool RawPhone::openWebSocket(quint16 port)
{
    const QByteArray host = "127.0.0.1:" + QByteArray::number(port);
    send("GET /ws HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
         "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
         "Sec-WebSocket-Version: 13\r\n\r\n");
    // Reads one more byte at a time until the head ends; a frame sent right behind the 101 reply
    // stays in m_received after the head is removed.
    while (!m_received.contains("\r\n\r\n")) {
        if (!readAtLeast(m_received.size() + 1))
            return false;
    }
    const qsizetype end = m_received.indexOf("\r\n\r\n") + 4;
    const bool switched = statusOf(m_received) == 101;
    m_received.remove(0, end);
    return switched;
}

qsizetype RawPhone::nextFrameSize() const
{
    // With fewer than two bytes the answer is 2, the smallest head; a length byte of 0x05 gives 2
    // + 5 = 7.
    if (m_received.size() < 2)
        return 2;
    const qsizetype length = quint8(m_received[1]) & 0x7F;
    if (length < 126)
        return 2 + length;
    if (m_received.size() < 4)
        return 4;
    // Length 126 means a 16-bit length follows: bytes 0x01 0x2C give 4 + 300 = 304.
    return 4 + ((qsizetype(quint8(m_received[2])) << 8) | quint8(m_received[3]));
}

std::optional<std::pair<quint8, QByteArray>> RawPhone::nextFrame()
{
    // The size is recomputed on every pass, because more head bytes can reveal a longer frame.
    while (m_received.size() < nextFrameSize()) {
        if (!readAtLeast(nextFrameSize()))
            return std::nullopt;
    }
    return takeFrame();
}

std::optional<std::pair<quint8, QByteArray>> RawPhone::takeFrame()
{
    const qsizetype size = nextFrameSize();
    if (m_received.size() < size)
        return std::nullopt;
    // Server frames carry no mask, so the payload starts right after the length bytes.
    const qsizetype offset = (quint8(m_received[1]) & 0x7F) < 126 ? 2 : 4;
    std::pair<quint8, QByteArray> read{quint8(m_received[0]), m_received.mid(offset, size - offset)};
    m_received.remove(0, size);
    return read;
}

QByteArray RawPhone::frame(quint8 first, const QByteArray &payload)
{
    QByteArray bytes;
    bytes.append(char(first));
    // The 0x80 mask bit is required on client frames: a 5-byte payload gives a length byte of
    // 0x85.
    if (payload.size() < 126) {
        bytes.append(char(0x80 | payload.size()));
    } else { // up to 64 KB
        bytes.append(char(0x80 | 126));
        bytes.append(char(payload.size() >> 8));
        bytes.append(char(payload.size() & 0xFF));
    }
    const char mask[4] = {0x0A, 0x0B, 0x0C, 0x0D};
    bytes.append(mask, 4);
    // Each payload byte is XORed with the mask byte at its position mod 4.
    for (qsizetype i = 0; i < payload.size(); ++i)
        bytes.append(char(payload[i] ^ mask[i % 4]));
    return bytes;
}

int statusOf(const QByteArray &response)
{
    if (!response.startsWith("HTTP/1.1 "))
        return 0;
    return response.mid(9, 3).toInt();
}
