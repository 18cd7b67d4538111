/*
 * Runs a bounded hostile load against the phone server from its own loopback addresses for
 * m_seconds. start() opens four holders, ten pingers and 160 hogs, starts the seat flood and then
 * two timers. After that, the churn timer keeps up to eight raw TCP connections going and the ping
 * timer makes every pinger ping. A phone that ends is reopened after a delay, with m_stopped
 * checked both when the reopen is scheduled and when it fires. The churn timer calls stop() once
 * the clock passes m_seconds; stop() closes everything and emits finished(), and summary() reports
 * the counters.
 */
#include "HostileDevice.h"

#include "SeatFlood.h"
#include "SoakPhone.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QTcpSocket>

namespace {

constexpr int kChurnAddress = 10;
constexpr int kPingerFirstAddress = 20;
constexpr int kPingers = 10;
constexpr int kHogFirstAddress = 30;
constexpr int kHogAddresses = 40;
constexpr int kHogsPerAddress = 4;
// Upper bound on churned sockets open at once; the churn timer tops m_churning back up to this.
constexpr int kChurningAtOnce = 8;
// A dropped phone comes back after this long: the device is relentless, not a busy loop.
constexpr int kBackAfterMs = 200;

QHostAddress loopback(int address)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(address));
}

} // namespace

HostileDevice::HostileDevice(quint16 port, QString code, int seconds, QObject *parent)
    : QObject(parent), m_port(port), m_code(std::move(code)), m_seconds(seconds),
      m_flood(std::make_unique<SeatFlood>(port, m_code))
{
    m_churnTimer.setInterval(5);
    connect(&m_churnTimer, &QTimer::timeout, this, [this] {
        // This is the only place that calls stop(); qint64 keeps seconds * 1000 from overflowing
        // int.
        if (m_clock.elapsed() >= qint64(m_seconds) * 1000) {
            stop();
            return;
        }
        // The loop ends because each churnOnce() raises m_churning at once; its done() lowers it
        // again when that socket finishes.
        while (m_churning < kChurningAtOnce)
            churnOnce();
    });
    // Eight pings a second from each pinger: just within the server's ten, so that
    // what cuts a pinger is the pongs it leaves unread.
    m_pingTimer.setInterval(125);
    connect(&m_pingTimer, &QTimer::timeout, this, [this] {
        for (auto &pinger : m_pingers)
            pinger->sendPing(QByteArray(125, 'p'));
    });
}

HostileDevice::~HostileDevice() = default;

void HostileDevice::start()
{
    // The clock starts before any connection, so m_seconds covers the whole run.
    m_clock.start();
    // The churning address first holds every connection it may.
    for (int i = 0; i < kHogsPerAddress; ++i) {
        m_holders.push_back(std::make_unique<SoakPhone>(loopback(kChurnAddress), m_port));
        SoakPhone *holder = m_holders.back().get();
        // The delayed reopen has the holder as context, so it is dropped if the holder is gone.
        // m_stopped is checked again because stop() may run during the 200 ms wait.
        connect(holder, &SoakPhone::ended, this, [this, holder] {
            if (!m_stopped)
                QTimer::singleShot(kBackAfterMs, holder, [this, holder] {
                    if (!m_stopped)
                        holder->open();
                });
        });
        holder->open();
    }
    // Sized before any pinger starts, because each pinger's handler indexes its own token slot.
    m_pingerTokens.resize(kPingers);
    for (int i = 0; i < kPingers; ++i)
        startPinger(i);
    for (int address = kHogFirstAddress; address < kHogFirstAddress + kHogAddresses; ++address) {
        for (int i = 0; i < kHogsPerAddress; ++i) {
            m_hogs.push_back(std::make_unique<SoakPhone>(loopback(address), m_port));
            SoakPhone *hog = m_hogs.back().get();
            connect(hog, &SoakPhone::opened, this, [this] { ++m_hogsOpened; });
            // m_hogOpenings counts every try (first open and each reopen), m_hogsOpened the opens
            // that succeeded, m_hogsEnded every drop.
            connect(hog, &SoakPhone::ended, this, [this, hog] {
                ++m_hogsEnded;
                if (!m_stopped)
                    QTimer::singleShot(kBackAfterMs, hog, [this, hog] {
                        if (!m_stopped) {
                            ++m_hogOpenings;
                            hog->open();
                        }
                    });
            });
            ++m_hogOpenings;
            hog->open();
        }
    }
    // Every phone is opening before the timers start; the first churn tick comes 5 ms later.
    m_flood->start();
    m_churnTimer.start();
    m_pingTimer.start();
}

void HostileDevice::churnOnce()
{
    ++m_churning;
    ++m_churned;
    auto *socket = new QTcpSocket(this);
    // Kinds rotate with the total: socket 1 asks for the page, socket 2 stays silent, socket 3
    // hangs up, socket 4 asks again, and so on.
    const int kind = m_churned % 3;
    // The same socket can reach done from an abort, a disconnect, an error or the timeout. The
    // "done" property lets only the first of these lower m_churning and schedule deletion.
    const auto done = [this, socket] {
        if (socket->property("done").toBool())
            return;
        socket->setProperty("done", true);
        --m_churning;
        socket->deleteLater();
    };
    connect(socket, &QTcpSocket::connected, socket, [this, socket, kind, done] {
        if (kind == 0) { // hangs up at once
            socket->abort();
            done();
        } else if (kind == 1) { // asks for the page and reads the refusal
            socket->write("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n\r\n");
        } // else says nothing and waits to be dropped
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        if (socket->readAll().startsWith("HTTP/1.1 503"))
            ++m_churnRefused;
    });
    connect(socket, &QTcpSocket::disconnected, socket, done);
    // An error while still connected is left to the disconnected signal; one in any other state
    // finishes the socket here.
    connect(socket, &QTcpSocket::errorOccurred, socket, [socket, done] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            done();
    });
    // A silent one is left at most a few seconds, as the server's refusal deadline.
    QTimer::singleShot(4000, socket, [socket, done] {
        // The timer has the socket as context, so it dies with the socket if done() has already
        // run.
        socket->abort();
        done();
    });
    // Binding before connecting makes the connection come from the holders' address.
    socket->bind(loopback(kChurnAddress));
    socket->connectToHost(QHostAddress::LocalHost, m_port);
}

void HostileDevice::startPinger(int index)
{
    m_pingers.push_back(std::make_unique<SoakPhone>(loopback(kPingerFirstAddress + index), m_port));
    SoakPhone *pinger = m_pingers.back().get();
    connect(pinger, &SoakPhone::textReceived, this, [this, pinger, index](const QJsonObject &message) {
        const QString type = message.value("t").toString();
        QByteArray &token = m_pingerTokens[std::size_t(index)];
        if (type == QLatin1String("hello")) {
            // Seated once; each time it comes back it takes the same seat.
            if (token.isEmpty())
                pinger->sendText({{"t", "join"}, {"code", m_code}, {"name", QStringLiteral("핑%1").arg(index)}});
            else
                pinger->sendText({{"t", "rejoin"}, {"token", QString::fromLatin1(token)}});
        } else if (type == QLatin1String("welcome")) {
            // The kept token makes a reopened pinger rejoin the same seat rather than take a new
            // one.
            token = message.value("token").toString().toLatin1();
            ++m_pingerSeated;
            pinger->stopReading();
        }
    });
    connect(pinger, &SoakPhone::ended, this, [this, pinger] {
        ++m_pingersCut;
        if (!m_stopped)
            QTimer::singleShot(kBackAfterMs * 5, pinger, [this, pinger] {
                if (!m_stopped)
                    pinger->open();
            });
    });
    pinger->keepLittle();
    pinger->open();
}

void HostileDevice::stop()
{
    // A second call returns at once, so finished() is emitted only once.
    if (m_stopped)
        return;
    m_stopped = true;
    m_churnTimer.stop();
    m_pingTimer.stop();
    m_flood->stop();
    // Phones are closed, not destroyed; they live as long as the device.
    for (auto *group : {&m_holders, &m_pingers, &m_hogs}) {
        for (auto &phone : *group)
            phone->close();
    }
    emit finished();
}

QString HostileDevice::summary() const
{
    return QStringLiteral("churned %1 connections (%2 heard 503); pingers seated %3 times, cut %4 times; "
                          "hogs opened %5 of %6 tries, dropped %7 times; %8")
        .arg(m_churned)
        .arg(m_churnRefused)
        .arg(m_pingerSeated)
        .arg(m_pingersCut)
        .arg(m_hogsOpened)
        .arg(m_hogOpenings)
        .arg(m_hogsEnded)
        .arg(m_flood->summary());
}
