/*
 * Sends one late joiner every two seconds, each from its own address, and counts what the server
 * tells it. next() opens a phone and starts a five-second give-up timer. A welcome, a refusal, the
 * phone ending, or that timer each lead to done(), which stops the timer and lets the phone go, so
 * the next tick can open another. start() and stop() gate the cycle through m_stopped.
 */
#include "Latecomers.h"

#include "SoakPhone.h"
#include "play/phone/PhoneRoom.h"

#include <QHostAddress>
#include <QJsonObject>

namespace {

constexpr int kEveryMs = 2000;
constexpr int kGivenMs = 5000;
// 127.0.1.1 to 127.0.1.250, over and over: an address holds four seats, and the
// latecomers' own seats give way as the crowd's do.
constexpr int kAddresses = 250;

QHostAddress addressOf(int latecomer)
{
    return QHostAddress(QStringLiteral("127.0.1.%1").arg(1 + latecomer % kAddresses));
}

} // namespace

Latecomers::Latecomers(quint16 port, const PhoneRoom &room, QObject *parent)
    : QObject(parent), m_port(port), m_room(room)
{
    m_every.setInterval(kEveryMs);
    connect(&m_every, &QTimer::timeout, this, &Latecomers::next);
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(kGivenMs);
    // A phone with no welcome, refusal or ending within five seconds counts as unanswered.
    connect(&m_giveUp, &QTimer::timeout, this, [this] {
        ++m_unanswered;
        done();
    });
}

Latecomers::~Latecomers() = default;

void Latecomers::start()
{
    m_stopped = false;
    m_every.start();
}

void Latecomers::stop()
{
    m_stopped = true;
    m_every.stop();
    m_giveUp.stop();
    // Unlike done(), stop() deletes the phone at once rather than later.
    m_phone.reset();
}

void Latecomers::next()
{
    // One at a time: the last one is still waiting for its answer.
    if (m_stopped || m_phone)
        return;
    // The address is taken from m_tried before it is incremented, so the first latecomer uses
    // 127.0.1.1.
    m_phone = std::make_unique<SoakPhone>(addressOf(m_tried), m_port);
    SoakPhone *phone = m_phone.get();
    ++m_tried;
    connect(phone, &SoakPhone::textReceived, this, [this, phone](const QJsonObject &message) {
        const QString type = message.value("t").toString();
        if (type == QLatin1String("hello")) {
            // Fullness is judged from the room's own counts when hello arrives, before the join is
            // sent.
            if (m_room.playerCount() >= m_room.limits().seatsTotal)
                ++m_intoFullRoom;
            phone->sendText({{"t", "join"}, {"code", m_room.code()}, {"name", QStringLiteral("늦게온친구")}});
        } else if (type == QLatin1String("welcome")) {
            ++m_welcomed;
            done();
        } else if (type == QLatin1String("refused")) {
            if (message.value("reason").toString() == QLatin1String("full"))
                ++m_refusedFull;
            else
                ++m_unanswered;
            done();
        }
    });
    connect(phone, &SoakPhone::ended, this, [this] {
        ++m_unanswered;
        done();
    });
    m_giveUp.start();
    phone->open();
}

void Latecomers::done()
{
    m_giveUp.stop();
    if (!m_phone)
        return;
    // Let go after the current signal: the phone is still speaking.
    SoakPhone *phone = m_phone.release();
    // Disconnecting first means nothing close() emits reaches the handlers, so the phone is not
    // counted twice.
    disconnect(phone, nullptr, this, nullptr);
    phone->close();
    phone->deleteLater();
}

QString Latecomers::summary() const
{
    return QStringLiteral("latecomers: %1 tried, %2 seated (%3 into a full room), %4 refused as full, %5 unanswered")
        .arg(m_tried)
        .arg(m_welcomed)
        .arg(m_intoFullRoom)
        .arg(m_refusedFull)
        .arg(m_unanswered);
}
