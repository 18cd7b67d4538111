#include "SeatFlood.h"

#include "SoakPhone.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QTimer>

namespace {

// 127.0.0.70 joins from two phones at once; 127.0.0.80 onwards one each. With the
// playing class, the pingers and the teacher's phone, these addresses' four seats
// each are more than the room's two hundred.
constexpr int kOneAddress = 70;
constexpr int kManyFirstAddress = 80;
constexpr int kManyAddresses = 25;
constexpr int kBackAfterMs = 250;

QHostAddress loopback(int address)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(address));
}

} // namespace

SeatFlood::SeatFlood(quint16 port, QString code, QObject *parent)
    : QObject(parent), m_port(port), m_code(std::move(code))
{
}

SeatFlood::~SeatFlood() = default;

void SeatFlood::start()
{
    addPhone(kOneAddress);
    addPhone(kOneAddress);
    for (int address = kManyFirstAddress; address < kManyFirstAddress + kManyAddresses; ++address)
        addPhone(address);
    for (auto &phone : m_phones)
        phone->open();
}

void SeatFlood::stop()
{
    m_stopped = true;
    for (auto &phone : m_phones)
        phone->close();
}

QString SeatFlood::longName()
{
    // Forty syllables or twenty emoji with a skin tone, each far over the sixteen a
    // name may keep, and the same few each time, so that the room numbers them.
    if (m_joins % 2 == 0)
        return QStringLiteral("아주아주아주긴이름을가진휴대폰").repeated(3);
    return QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD").repeated(20);
}

void SeatFlood::addPhone(int address)
{
    m_phones.push_back(std::make_unique<SoakPhone>(loopback(address), m_port));
    SoakPhone *phone = m_phones.back().get();
    // Whether this connection's join has been answered or given up on.
    auto answered = std::make_shared<bool>(false);
    connect(phone, &SoakPhone::textReceived, this, [this, phone, answered](const QJsonObject &message) {
        const QString type = message.value("t").toString();
        if (type == QLatin1String("hello")) {
            ++m_joins;
            phone->sendText({{"t", "join"}, {"code", m_code}, {"name", longName()}});
            if (m_joins % 3 == 0) {
                // Gone before any welcome could reach it.
                ++m_hungUpEarly;
                *answered = true;
                phone->hangUpNow();
            }
        } else if (type == QLatin1String("welcome") || type == QLatin1String("refused")) {
            if (type == QLatin1String("welcome"))
                ++m_welcomed;
            else if (message.value("reason").toString() == QLatin1String("device-full"))
                ++m_refusedDeviceFull;
            else if (message.value("reason").toString() == QLatin1String("full"))
                ++m_refusedRoomFull;
            else
                ++m_refusedOtherwise;
            *answered = true;
            phone->close();
        }
    });
    // Refused at the door, or cut, before its join was answered: back all the same.
    connect(phone, &SoakPhone::ended, this, [this, phone, answered] {
        if (!*answered)
            ++m_endedUnanswered;
        if (m_stopped)
            return;
        QTimer::singleShot(kBackAfterMs, phone, [this, phone, answered] {
            if (m_stopped)
                return;
            *answered = false;
            phone->open();
        });
    });
}

QString SeatFlood::summary() const
{
    return QStringLiteral("seat flood sent %1 joins (%2 hung up at once), welcomed %3, refused %4 for the device, "
                          "%5 for the room, %6 otherwise, %7 ended unanswered")
        .arg(m_joins)
        .arg(m_hungUpEarly)
        .arg(m_welcomed)
        .arg(m_refusedDeviceFull)
        .arg(m_refusedRoomFull)
        .arg(m_refusedOtherwise)
        .arg(m_endedUnanswered);
}
