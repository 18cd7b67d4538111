/*
 * Serves phones on one listening port. start() listens, trying the following ports when one is
 * taken. acceptPending takes newcomers a share at a time, and take() either admits each one into
 * m_connections or turns it away. A turned-away newcomer either becomes a refusing connection in
 * m_refused or gets a busy response and is cut at once. Every connection reports its end to
 * forget(), which keeps the per-address counts in step. Outgoing frames are flushed in batches on
 * the next event-loop turn, and sweep() visits both maps once a second.
 */
#include "services/phone/PhoneServer.h"

#include "services/phone/PhoneConnection.h"
#include "services/phone/WebSocketFrame.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace {

QByteArray hostText(const QHostAddress &address, quint16 port)
{
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return QStringLiteral("%1:%2").arg(host).arg(port).toUtf8();
}

// Read from Qt's resources under ":/phone/". A missing file gives an empty array, so its
// placeholder in the page is replaced by nothing.
QByteArray pagePart(const QString &name)
{
    QFile file(QStringLiteral(":/phone/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

PhoneServer::PhoneServer(QObject *parent) : QObject(parent)
{
    // Shared so every copy of the lambda reads the same timer, which starts when the server is
    // constructed; setClock replaces it.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_now = [elapsed] { return elapsed->elapsed(); };
    // The page goes out as one response; its style sheet and the scripts of a game each
    // on their own and of a class's names are kept in files of their own and set in
    // where the page names them.
    m_page = pagePart(QStringLiteral("index.html"));
    m_page.replace("/*page.css*/", pagePart(QStringLiteral("page.css")));
    m_page.replace("/*each.js*/", pagePart(QStringLiteral("each.js")));
    m_page.replace("/*roster.js*/", pagePart(QStringLiteral("roster.js")));
    m_tcp.setMaxPendingConnections(64);
    connect(&m_tcp, &QTcpServer::newConnection, this, &PhoneServer::acceptPending);
    m_sweepTimer.setInterval(1000);
    connect(&m_sweepTimer, &QTimer::timeout, this, &PhoneServer::sweep);
    m_acceptTimer.setSingleShot(true);
    m_acceptTimer.setInterval(0);
    // The zero-interval single shot resets the turn's count only after other events have been
    // handled, then takes the next share.
    connect(&m_acceptTimer, &QTimer::timeout, this, [this] {
        m_takenThisTurn = 0;
        acceptPending();
    });
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &PhoneServer::flushQueued);
}

PhoneServer::~PhoneServer()
{
    stop();
}

void PhoneServer::setSweepTimerEnabled(bool enabled)
{
    m_sweepByTimer = enabled;
    if (!enabled)
        m_sweepTimer.stop();
    else if (listening())
        m_sweepTimer.start();
}

bool PhoneServer::start(const QHostAddress &address, quint16 port)
{
    // Stopping first means a restart on another address drops every existing connection.
    stop();
    m_notice.clear();
    m_reachedFromElsewhere = false;
    // A class scanning the QR code at once: with the system's usual queue of 50
    // connections not yet taken, the rest would wait a second for their retry.
    m_tcp.setListenBacklogSize(m_limits.connectionsTotal);
    // Tries up to kPortsTried ports in a row without passing 65535: from 8765 it tries 8765 to
    // 8784, but from 65530 only six ports.
    for (int i = 0; i < kPortsTried && port + i <= 0xFFFF; ++i) {
        const quint16 candidate = quint16(port + i);
        if (m_tcp.listen(address, candidate)) {
            if (candidate != port) {
                m_notice =
                    tr("포트 %1번은 다른 프로그램이 쓰고 있어서 %2번 포트로 열었습니다.").arg(port).arg(candidate);
            }
            m_hosts = {hostText(address, m_tcp.serverPort())};
            // A browser on this computer may send "localhost:port" as its host, so that is allowed
            // alongside the numeric form.
            if (address.isLoopback())
                m_hosts.insert(QStringLiteral("localhost:%1").arg(m_tcp.serverPort()).toUtf8());
            if (m_sweepByTimer)
                m_sweepTimer.start();
            return true;
        }
        // Any failure other than the port being taken ends the search, since another port would
        // fail the same way.
        if (m_tcp.serverError() != QAbstractSocket::AddressInUseError)
            break;
    }
    m_notice = tr("전화 연결을 열 수 없습니다 (%1). 다른 주소를 고르거나 프로그램을 다시 시작해 보세요.")
                   .arg(m_tcp.errorString());
    return false;
}

void PhoneServer::stop()
{
    m_sweepTimer.stop();
    m_flushTimer.stop();
    m_acceptTimer.stop();
    m_takenThisTurn = 0;
    m_unflushed.clear();
    m_tcp.close();
    // The braces copy both hashes, so the loop is unaffected when forget() removes aborted
    // connections from the members.
    for (const auto &held : {m_connections, m_refused}) {
        for (PhoneConnection *connection : held)
            connection->abort();
    }
    m_connections.clear();
    m_perAddress.clear();
    m_refused.clear();
    m_refusedPerAddress.clear();
    m_hosts.clear();
}

QString PhoneServer::pageAddress() const
{
    if (!listening())
        return {};
    return QStringLiteral("http://") + QString::fromUtf8(hostText(address(), port()));
}

bool PhoneServer::hostAllowed(const QByteArray &host) const
{
    // The lowercased header must match an entry exactly, port included.
    return m_hosts.contains(host.toLower());
}

bool PhoneServer::originAllowed(const QByteArray &origin) const
{
    return origin.startsWith("http://") && hostAllowed(origin.mid(7));
}

void PhoneServer::acceptPending()
{
    // Qt takes every waiting connection from the system in one go, telling each:
    // past this turn's share they wait in its queue, which holds a bounded number
    // before Qt stops taking more until the queue is read.
    while (m_takenThisTurn < kTakenPerTurn) {
        // For example, with 40 connections waiting, 16 are taken now, 16 on the next turn and 8
        // after that; the following turn finds none and the timer is not started again.
        QTcpSocket *socket = m_tcp.nextPendingConnection();
        if (!socket)
            break;
        ++m_takenThisTurn;
        take(socket);
    }
    if (m_takenThisTurn > 0 && !m_acceptTimer.isActive())
        m_acceptTimer.start();
}

void PhoneServer::take(QTcpSocket *socket)
{
    const QString address = socket->peerAddress().toString();
    // Set at most once per start(), by the first peer whose address differs from the listening
    // one; connections from this computer itself don't count.
    if (!m_reachedFromElsewhere && !socket->peerAddress().isEqual(m_tcp.serverAddress())) {
        m_reachedFromElsewhere = true;
        emit firstReachFromElsewhere();
    }
    if (const std::optional<BusyReason> busy = makeRoomFor(address)) {
        turnAway(socket, address, *busy);
        return;
    }
    // Admitted and refused connections draw from the same counter, so ids are not reused while the
    // server lives.
    const int id = m_nextId++;
    auto *connection = new PhoneConnection(id, socket, *this);
    m_connections.insert(id, connection);
    ++m_perAddress[address];
    connect(connection, &PhoneConnection::webSocketOpened, this,
            [this, address](int connectionId) { emit webSocketOpened(connectionId, address); });
    connect(connection, &PhoneConnection::textReceived, this, &PhoneServer::textReceived);
    connect(connection, &PhoneConnection::ended, this, &PhoneServer::forget);
    connect(connection, &PhoneConnection::drained, this, &PhoneServer::drained);
}

std::optional<BusyReason> PhoneServer::makeRoomFor(const QString &address)
{
    // The per-address cap is checked first, so a phone at its cap is refused even when there is
    // room, and nothing is replaced for it.
    if (m_perAddress.value(address) >= m_limits.connectionsPerAddress)
        return BusyReason::ThisPhone;
    if (m_connections.size() < m_limits.connectionsTotal && unjoinedCount() < m_limits.unjoinedTotal)
        return std::nullopt;
    PhoneConnection *replaced = placeFor(address);
    if (!replaced)
        return BusyReason::Crowded;
    replaced->abort(); // ends, and is forgotten, at once
    return std::nullopt;
}

PhoneConnection *PhoneServer::placeFor(const QString &address) const
{
    QHash<QString, int> unjoined;
    for (const PhoneConnection *c : m_connections) {
        if (!c->joined())
            ++unjoined[c->address()];
    }
    // The oldest unjoined connection of the address that holds the most: one
    // address, or a few, cannot keep the others out, and among many addresses of
    // one each the newcomer waits for the oldest to have had its time.
    PhoneConnection *oldest = nullptr;
    int most = 0;
    for (PhoneConnection *c : m_connections) {
        if (c->joined())
            continue;
        const int held = unjoined.value(c->address());
        // Every unjoined connection counts at least 1 and `most` starts at 0, so the first one
        // seen always sets `oldest` before any tie compares against it. On a tie, the connection
        // that has been waiting longer wins.
        if (held > most || (held == most && c->since() < oldest->since())) {
            oldest = c;
            most = held;
        }
    }
    const int mine = unjoined.value(address);
    // A newcomer from an address already holding as many unjoined connections replaces nobody.
    if (!oldest || most <= mine)
        return nullptr;
    // For example, if address A holds 3 unjoined connections and the newcomer's address holds
    // none, A's oldest goes at once. If A holds only 1, it goes only once it has waited
    // unjoinedGraceMs.
    if (most > mine + 1 || m_now() - oldest->since() >= m_limits.unjoinedGraceMs)
        return oldest;
    return nullptr;
}

void PhoneServer::turnAway(QTcpSocket *socket, const QString &address, BusyReason reason)
{
    // Past either refusal limit, the busy response is written straight onto the socket and the
    // socket is cut without reading the request.
    if (m_refused.size() >= m_limits.refusalsTotal ||
        m_refusedPerAddress.value(address) >= m_limits.refusalsPerAddress) {
        // Too many refusals at once to read each request first: said and closed.
        socket->write(busyResponse(reason));
        socket->abort();
        socket->deleteLater();
        return;
    }
    const int id = m_nextId++;
    auto *connection = new PhoneConnection(id, socket, *this);
    // Otherwise a refusing connection reads the request and answers busy; it is counted in
    // refusalCount(), not connectionCount().
    connection->refuse(reason);
    m_refused.insert(id, connection);
    ++m_refusedPerAddress[address];
    connect(connection, &PhoneConnection::ended, this, &PhoneServer::forget);
}

void PhoneServer::flushSoon(int connection)
{
    // Several sends within one turn lead to a single flush.
    m_unflushed.insert(connection);
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void PhoneServer::flushQueued()
{
    // Flushes that queue more go into a fresh set. Ids no longer admitted, including refused ones,
    // are skipped.
    const QSet<int> queued = std::exchange(m_unflushed, {});
    for (int id : queued) {
        if (PhoneConnection *c = m_connections.value(id))
            c->flush();
    }
}

void PhoneServer::forget(int connection)
{
    m_unflushed.remove(connection);
    // A refused connection ends without emitting connectionEnded; only admitted ones are
    // announced.
    if (PhoneConnection *refused = m_refused.take(connection)) {
        const auto it = m_refusedPerAddress.find(refused->address());
        // An address is dropped once its count reaches zero, so the hash holds only addresses that
        // still have connections.
        if (it != m_refusedPerAddress.end() && --*it <= 0)
            m_refusedPerAddress.erase(it);
        refused->deleteLater();
        return;
    }
    PhoneConnection *ended = m_connections.take(connection);
    if (!ended)
        return;
    const auto it = m_perAddress.find(ended->address());
    if (it != m_perAddress.end() && --*it <= 0)
        m_perAddress.erase(it);
    // Deleted later because forget() runs from the connection's own ended signal.
    ended->deleteLater();
    emit connectionEnded(connection);
}

void PhoneServer::sendText(int connection, const QByteArray &utf8)
{
    // Unknown, ended or refused ids are ignored.
    if (PhoneConnection *c = m_connections.value(connection))
        c->sendFrame(websocket::serverFrame(websocket::Text, utf8));
}

void PhoneServer::sendText(const QSet<int> &connections, const QByteArray &utf8)
{
    // The frame is built once and sent to every target.
    const QByteArray frame = websocket::serverFrame(websocket::Text, utf8);
    // A phone cut for not reading leaves the set it was in while this goes round it.
    const QSet<int> targets = connections;
    for (int id : targets) {
        if (PhoneConnection *c = m_connections.value(id))
            c->sendFrame(frame);
    }
}

void PhoneServer::closeConnection(int connection, quint16 code)
{
    if (PhoneConnection *c = m_connections.value(connection))
        c->closeWith(code);
}

qint64 PhoneServer::unsentBytes(int connection) const
{
    const PhoneConnection *c = m_connections.value(connection);
    return c ? c->unsentBytes() : 0;
}

void PhoneServer::markJoined(int connection)
{
    if (PhoneConnection *c = m_connections.value(connection))
        c->markJoined();
}

void PhoneServer::markUnjoined(int connection)
{
    // Now becomes the connection's new starting time, which its join deadline and its grace
    // against replacement are measured from.
    if (PhoneConnection *c = m_connections.value(connection))
        c->markUnjoined(m_now());
}

int PhoneServer::unjoinedCount() const
{
    return static_cast<int>(std::count_if(m_connections.cbegin(), m_connections.cend(),
                                          [](const PhoneConnection *c) { return !c->joined(); }));
}

int PhoneServer::socketCount() const
{
    // findChildren searches recursively, so sockets under connections count, as do those still
    // waiting in m_tcp's queue.
    return static_cast<int>(findChildren<QTcpSocket *>().size() + m_tcp.findChildren<QTcpSocket *>().size());
}

void PhoneServer::sweep()
{
    // One reading of the clock for every connection, so all deadlines are judged against the same
    // instant.
    const qint64 now = m_now();
    for (const auto &held : {m_connections, m_refused}) {
        for (PhoneConnection *connection : held)
            connection->sweep(now);
    }
}
