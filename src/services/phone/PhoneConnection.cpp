/*
 * Carries one phone's TCP socket through three stages. In Request it parses an HTTP head and
 * answers with the page, an error, or a 101 upgrade. In WebSocket it reads frames, rate-limits
 * text and pings, and queues outgoing frames until the server flushes them. In Closing it waits
 * for the socket to drain, then disconnects. Every outgoing byte passes through write, which
 * aborts once socket plus queue would pass the server's unsent limit. The server drives the
 * deadlines by calling sweep with its clock, and ended is emitted once, whichever way the
 * connection ends first.
 */
#include "services/phone/PhoneConnection.h"

#include "services/phone/PhoneServer.h"
#include "services/phone/WebSocketFrame.h"

#include <QTcpSocket>
#include <utility>

// The connection's QObject parent is the server. The socket is reparented to the connection, so it
// is deleted with it.
PhoneConnection::PhoneConnection(int id, QTcpSocket *socket, PhoneServer &server)
    : QObject(&server), m_id(id), m_socket(socket), m_server(server), m_address(socket->peerAddress().toString()),
      m_since(server.now()), m_lastHeard(m_since)
{
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &PhoneConnection::readIncoming);
    connect(socket, &QTcpSocket::disconnected, this, &PhoneConnection::endOnce);
    connect(socket, &QTcpSocket::bytesWritten, this, &PhoneConnection::closeWhenWritten);
    // A connection that waited in the server's queue may have sent its request while
    // nobody listened, and an unbuffered socket tells that only once: read on the next turn.
    QMetaObject::invokeMethod(this, &PhoneConnection::readIncoming, Qt::QueuedConnection);
}

void PhoneConnection::endOnce()
{
    // The disconnected signal, abort and readIncoming's unconnected check can each reach here; the
    // flag keeps ended to one emission.
    if (!m_ended) {
        m_ended = true;
        emit ended(m_id);
    }
}

PhoneConnection::~PhoneConnection() = default;

void PhoneConnection::abort()
{
    // Closing first, so that readIncoming drops further bytes and sendFrame drops new frames.
    // Clearing the queue means a later flush writes nothing.
    m_stage = Stage::Closing;
    m_outgoing = QByteArray();
    m_socket->abort();
    endOnce();
}

bool PhoneConnection::write(const QByteArray &bytes)
{
    // Counts what the socket still holds, the queued frames and the new bytes together. For
    // example, with a limit of 1000, 600 held and 500 new, the connection is cut.
    if (m_socket->bytesToWrite() + m_outgoing.size() + bytes.size() > m_server.limits().unsentBytes) {
        abort();
        return false;
    }
    m_socket->write(bytes);
    return true;
}

void PhoneConnection::endAfterWriting()
{
    // A second call leaves the close deadline where it was.
    if (m_stage == Stage::Closing)
        return;
    // Queued frames go before the close. Flush's write can abort the connection, hence the m_ended
    // check after it.
    flush();
    if (m_ended)
        return;
    m_stage = Stage::Closing;
    m_closingSince = m_server.now();
    m_buffer.clear();
    closeWhenWritten();
}

void PhoneConnection::closeWhenWritten()
{
    // Drained fires in the WebSocket stage only when both the queue and the socket are empty.
    if (m_stage == Stage::WebSocket && m_outgoing.isEmpty() && m_socket->bytesToWrite() == 0)
        emit drained(m_id);
    // An unbuffered socket told to close drops what it has not yet written: it is
    // told once everything has gone. One that never drains meets the close deadline.
    if (m_stage == Stage::Closing && m_socket->bytesToWrite() == 0)
        m_socket->disconnectFromHost();
}

void PhoneConnection::sendFrame(const QByteArray &frame)
{
    if (m_stage != Stage::WebSocket)
        return;
    // The same check as write, made before queuing, so queued frames count toward the limit too.
    if (m_socket->bytesToWrite() + m_outgoing.size() + frame.size() > m_server.limits().unsentBytes) {
        abort();
        return;
    }
    // Frames wait for the event loop's next turn: a change to the board is painted
    // before a class's worth of sends, and the frames of one turn leave together.
    if (m_outgoing.isEmpty())
        m_server.flushSoon(m_id);
    m_outgoing.append(frame);
}

void PhoneConnection::flush()
{
    if (m_outgoing.isEmpty())
        return;
    // Nothing kept between turns.
    write(std::exchange(m_outgoing, QByteArray()));
    // When the socket already holds nothing, drained is told at once; otherwise closeWhenWritten
    // tells it on a later bytesWritten.
    if (m_socket->bytesToWrite() == 0)
        emit drained(m_id);
}

qint64 PhoneConnection::unsentBytes() const
{
    return m_socket->bytesToWrite() + m_outgoing.size();
}

void PhoneConnection::closeWith(quint16 code)
{
    // A close frame is sent only on an open WebSocket; in the Request stage the connection just
    // ends after what it has written. A flush or write that aborted leaves nothing to end.
    if (m_stage == Stage::WebSocket) {
        flush();
        if (m_ended || !write(websocket::closeFrame(code)))
            return;
    }
    endAfterWriting();
}

void PhoneConnection::sweep(qint64 now)
{
    switch (m_stage) {
    case Stage::Request:
        // A refused connection normally gets its busy page when its head completes. One whose head
        // never completes is dropped at the refusal deadline with no answer. Any other connection
        // gets 408 at the request deadline.
        if (m_refusal && now - m_since > m_server.limits().refusalDeadlineMs)
            abort();
        else if (now - m_since > m_server.limits().requestDeadlineMs)
            respond(408, "Request Timeout");
        break;
    case Stage::WebSocket: {
        const qint64 quiet = now - m_lastHeard;
        // Measured from m_since, which markUnjoined moves forward when a seat is lost.
        if (!m_joined && now - m_since > m_server.limits().joinDeadlineMs) {
            closeWith(websocket::PolicyViolation); // the page opens another when it is still there
        } else if (quiet > 2 * m_server.limits().quietPingMs) {
            abort(); // the phone is gone without a word: a half-open connection
        } else if (quiet > m_server.limits().quietPingMs && !m_pinged) {
            m_pinged = true;
            write(websocket::serverFrame(websocket::Ping, {}));
        }
        break;
    }
    case Stage::Closing:
        // A close that never drains is cut at the close deadline.
        if (now - m_closingSince > m_server.limits().closeDeadlineMs)
            abort();
        break;
    }
}

void PhoneConnection::readIncoming()
{
    // Read even while closing, so the bytes are taken off the socket and discarded.
    const QByteArray incoming = m_socket->readAll();
    if (m_stage != Stage::Closing) {
        // Any bytes count as hearing from the phone, even part of a frame.
        m_lastHeard = m_server.now();
        m_buffer.append(incoming);
        if (m_stage == Stage::Request)
            readRequest();
        // Not an else: frames that arrived in the same read as an upgrade request are parsed
        // straight away.
        if (m_stage == Stage::WebSocket)
            readFrames();
    }
    // An unbuffered socket that reads the end of the stream, or fails, turns
    // unconnected without a signal.
    if (m_socket->state() == QAbstractSocket::UnconnectedState) {
        m_stage = Stage::Closing;
        endOnce();
    }
}

void PhoneConnection::readRequest()
{
    const HttpRequestHead head = parseRequestHead(m_buffer);
    // A refused connection waits for a whole head, or a too-large or bad one, then gets the busy
    // page whatever it asked for.
    if (m_refusal && head.status != HttpRequestHead::Status::Incomplete) {
        m_buffer.clear();
        if (write(busyResponse(*m_refusal)))
            endAfterWriting();
        return;
    }
    switch (head.status) {
    case HttpRequestHead::Status::Incomplete:
        return;
    case HttpRequestHead::Status::TooLarge:
        respond(431, "Request Header Fields Too Large");
        return;
    case HttpRequestHead::Status::Bad:
        respond(400, "Bad Request");
        return;
    case HttpRequestHead::Status::Complete:
        // Only the head is removed, so frames sent right after an upgrade request stay in the
        // buffer.
        m_buffer.remove(0, head.length);
        answerRequest(head);
        return;
    }
}

void PhoneConnection::answerRequest(const HttpRequestHead &head)
{
    // A page reached under another name could be another site's script speaking to
    // the laptop through the browser (DNS rebinding): only our own address counts.
    if (!m_server.hostAllowed(head.header("host"))) {
        respond(421, "Misdirected Request");
        return;
    }
    // Kept for the page's Content-Security-Policy connect-src, and stored only once the host has
    // passed. The 421 sent above has no content type, so it carries no policy.
    m_host = head.header("host");
    const QByteArray origin = head.header("origin");
    // The query is ignored, so "/?x=1" also serves the page.
    const qsizetype query = head.target.indexOf('?');
    const QByteArray path = query < 0 ? head.target : head.target.first(query);
    if (head.method != "GET") {
        respond(405, "Method Not Allowed");
        return;
    }
    if (path == "/ws") {
        if (!m_server.originAllowed(origin)) {
            respond(403, "Forbidden");
            return;
        }
        upgrade(head);
        return;
    }
    if (path != "/") {
        respond(404, "Not Found");
        return;
    }
    // A page request with no Origin gets the page; one that carries an Origin must pass the same
    // check as /ws.
    if (!origin.isNull() && !m_server.originAllowed(origin)) {
        respond(403, "Forbidden");
        return;
    }
    respond(200, "OK", "text/html; charset=utf-8", m_server.page());
}

void PhoneConnection::upgrade(const HttpRequestHead &head)
{
    const QByteArray key = head.header("sec-websocket-key");
    // Per RFC 6455 the key is 16 random bytes in base64, which is always 24 characters.
    const bool keyValid = key.size() == 24 && QByteArray::fromBase64(key).size() == 16;
    if (head.version != "HTTP/1.1" || !head.headerHasToken("upgrade", "websocket") ||
        !head.headerHasToken("connection", "upgrade") || !keyValid) {
        respond(400, "Bad Request");
        return;
    }
    // A version other than 13 gets 426, naming the one supported, and the connection closes.
    if (head.header("sec-websocket-version") != "13") {
        if (write("HTTP/1.1 426 Upgrade Required\r\nSec-WebSocket-Version: 13\r\nContent-Length: 0\r\n"
                  "Connection: close\r\n\r\n"))
            endAfterWriting();
        return;
    }
    if (!write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
               "Sec-WebSocket-Accept: " +
               websocket::acceptKey(key) + "\r\n\r\n"))
        return;
    // Set only after the 101 has been written, so the readFrames call back in readIncoming then
    // parses frames.
    m_stage = Stage::WebSocket;
    m_lastHeard = m_server.now();
    emit webSocketOpened(m_id);
}

bool PhoneConnection::allowMessage(qint64 now)
{
    // A fixed window per second of the server clock. With a limit of 10, the 11th message in the
    // same second is refused, and the count starts again at the next second.
    const qint64 second = now / 1000;
    if (second != m_rateSecond) {
        m_rateSecond = second;
        m_rateCount = 0;
    }
    return ++m_rateCount <= m_server.limits().messagesPerSecond;
}

void PhoneConnection::readFrames()
{
    // The loop stops once a close or an abort has moved the connection out of the WebSocket stage.
    while (m_stage == Stage::WebSocket) {
        const websocket::FrameRead read = websocket::readFrame(m_buffer);
        if (read.status == websocket::FrameRead::Status::Incomplete)
            return;
        if (read.status == websocket::FrameRead::Status::Error) {
            closeWith(read.closeCode);
            return;
        }
        m_buffer.remove(0, read.length);
        m_pinged = false;
        switch (read.opcode) {
        case websocket::Text:
        // Pings count toward the same per-second limit as text.
        case websocket::Ping:
            if (!allowMessage(m_server.now())) {
                closeWith(websocket::PolicyViolation);
                return;
            }
            if (read.opcode == websocket::Ping) {
                if (!write(websocket::serverFrame(websocket::Pong, read.payload)))
                    return;
            } else {
                emit textReceived(m_id, QString::fromUtf8(read.payload));
            }
            break;
        // A pong only clears the ping flag, as every frame does.
        case websocket::Pong:
            break;
        case websocket::Close:
            // The phone's own close is answered with its code, or a plain one.
            closeWith(read.payload.size() >= 2 ? quint16((quint8(read.payload[0]) << 8) | quint8(read.payload[1]))
                                               : quint16(websocket::NormalClosure));
            return;
        default:
            // Any other opcode is answered with a protocol-error close.
            closeWith(websocket::ProtocolError);
            return;
        }
    }
}

void PhoneConnection::respond(int status, const char *reason, const QByteArray &type, const QByteArray &body)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    // The security and caching headers go only with a typed body. Error responses pass no type, so
    // they carry none of them.
    if (!type.isEmpty()) {
        response += "Content-Type: " + type + "\r\n";
        // The page runs its own inline script and style and talks only to this server.
        response += "Content-Security-Policy: default-src 'none'; script-src 'unsafe-inline'; "
                    "style-src 'unsafe-inline'; img-src data:; connect-src ws://" +
                    m_host + "\r\n";
        response += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nReferrer-Policy: no-referrer\r\n";
    }
    // Every HTTP response says Connection: close and ends the connection after it is written.
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
    response += body;
    if (write(response))
        endAfterWriting();
}
