/*
 * A minimal WebSocket client over a QTcpSocket bound to a chosen loopback source address, so many
 * phones can come from distinct addresses. open binds and connects, and on connect the upgrade
 * request is written. readIncoming waits for a 101 answer, then parses server frames: it replies
 * to pings, emits textReceived for text frames and disconnects on a close frame. sendFrame builds
 * masked client frames, and ended fires once per opening however the connection ends.
 */
#include "SoakPhone.h"

#include <QJsonDocument>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

SoakPhone::SoakPhone(const QHostAddress &from, quint16 port, QObject *parent)
    : QObject(parent), m_from(from), m_port(port)
{
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        const QByteArray host = "127.0.0.1:" + QByteArray::number(m_port);
        m_socket.write("GET /ws HTTP/1.1\r\nHost: " + host + "\r\nOrigin: http://" + host +
                       "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &SoakPhone::readIncoming);
    connect(&m_socket, &QTcpSocket::disconnected, this, &SoakPhone::finish);
    // An error before any connection exists, such as a refused connect, ends the opening here; the
    // m_ended guard in finish keeps a following disconnected from emitting twice.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            finish();
    });
}

void SoakPhone::finish()
{
    m_open = false;
    if (!m_ended) {
        m_ended = true;
        emit ended();
    }
}

void SoakPhone::open()
{
    m_ended = true; // the old socket's end is not this opening's
    m_socket.abort();
    m_received.clear();
    m_open = false;
    m_ended = false;
    m_reading = true;
    // 0 means unlimited, undoing the one-byte limit stopReading may have set.
    m_socket.setReadBufferSize(0);
    if (!m_socket.bind(m_from)) {
        // A failed bind still emits ended, so owners that reopen on ended try again.
        finish();
        return;
    }
    // Options take hold only on a socket that exists, that is once bound, and these
    // two only before it connects: the window and the segment size are agreed then.
    if (m_keepLittle) {
        m_socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        const int wifiSegment = 1460;
        ::setsockopt(int(m_socket.socketDescriptor()), IPPROTO_TCP, TCP_MAXSEG, &wifiSegment, sizeof wifiSegment);
    }
    m_socket.connectToHost(QHostAddress::LocalHost, m_port);
}

void SoakPhone::hangUpNow()
{
    // The flush puts a just-written join on the wire before the abort drops the connection.
    m_socket.flush();
    m_socket.abort();
}

void SoakPhone::stopReading()
{
    m_reading = false;
    // A one-byte read buffer stops Qt from draining the kernel, so unread data backs up toward the
    // server.
    m_socket.setReadBufferSize(1);
}

void SoakPhone::sendText(const QJsonObject &message)
{
    sendFrame(0x81, QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void SoakPhone::sendPing(const QByteArray &payload)
{
    // RFC 6455 limits a control frame's payload to 125 bytes.
    sendFrame(0x89, payload.left(125));
}

void SoakPhone::sendFrame(quint8 first, const QByteArray &payload)
{
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        return;
    QByteArray frame;
    frame.append(char(first));
    // Up to 125 bytes the length fits in the second byte; beyond that, 126 marks a 16-bit length,
    // e.g. 300 bytes as 0xFE 0x01 0x2C. The 0x80 bit flags the payload as masked, which RFC 6455
    // requires of clients.
    if (payload.size() < 126) {
        frame.append(char(0x80 | payload.size()));
    } else {
        frame.append(char(0x80 | 126));
        frame.append(char(payload.size() >> 8));
        frame.append(char(payload.size() & 0xFF));
    }
    const char mask[4] = {0x11, 0x22, 0x33, 0x44};
    frame.append(mask, 4);
    for (qsizetype i = 0; i < payload.size(); ++i)
        frame.append(char(payload[i] ^ mask[i % 4]));
    // Out at once, as from a phone of its own: left in Qt's buffer, a frame would wait
    // for this process's next turn of the event loop, which the laptop shares here.
    m_socket.write(frame);
    m_socket.flush();
}

void SoakPhone::readIncoming()
{
    if (!m_reading)
        return;
    m_received += m_socket.readAll();
    if (!m_open) {
        const qsizetype end = m_received.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Any status other than 101 is a refusal and ends this opening.
        if (!m_received.startsWith("HTTP/1.1 101")) {
            m_socket.abort(); // refused: the server's answer is all there is
            finish();
            return;
        }
        // Bytes after the header are already frame data and stay in the buffer.
        m_received.remove(0, end + 4);
        m_open = true;
        emit opened();
    }
    // Server frames: unmasked, with a 7-, 16- or 64-bit length.
    while (m_received.size() >= 2) {
        const auto *p = reinterpret_cast<const unsigned char *>(m_received.constData());
        qsizetype length = p[1] & 0x7F;
        qsizetype offset = 2;
        if (length == 126) {
            if (m_received.size() < 4)
                return;
            length = (qsizetype(p[2]) << 8) | p[3];
            offset = 4;
        } else if (length == 127) {
            if (m_received.size() < 10)
                return;
            length = 0;
            for (int i = 0; i < 8; ++i)
                length = (length << 8) | p[2 + i];
            offset = 10;
        }
        // An incomplete frame stays buffered until the next readyRead.
        if (m_received.size() < offset + length)
            return;
        const quint8 opcode = p[0] & 0x0F;
        const QByteArray payload = m_received.mid(offset, length);
        m_received.remove(0, offset + length);
        // A ping gets a pong (0x8A) carrying the same payload; a close frame leads to disconnected
        // and so to finish.
        if (opcode == 0x9)
            sendFrame(0x8A, payload);
        else if (opcode == 0x1)
            emit textReceived(QJsonDocument::fromJson(payload).object());
        else if (opcode == 0x8)
            m_socket.disconnectFromHost();
    }
}
