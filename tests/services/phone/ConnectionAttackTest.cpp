// A hostile or broken device on the church's network, against the connections:
// refusals that must be freed, pings that are never read, and sockets that never
// join but would keep the class out.
#include "EventWait.h"
#include "LinkOnLoopback.h"
#include "RawPhone.h"
#include "ServerOnLoopback.h"
#include "services/phone/PhoneConnection.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/WebSocketFrame.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

QHostAddress loopback(int last)
{
    return QHostAddress(QStringLiteral("127.0.0.%1").arg(last));
}

// What the server holds: its sockets and its connection objects; on Linux also the
// process's open descriptors, taken when the test's own phones are closed.
struct Held {
    int sockets = 0;
    int connections = 0;
    int descriptors = -1;
};

Held heldBy(const PhoneServer &server)
{
    deleteWhatWasLeft();
    int open = -1;
#ifdef Q_OS_LINUX
    // Under Wine the folder is there too, but it counts Wine's own descriptors.
    const QDir descriptors(u"/proc/self/fd"_qs);
    if (descriptors.exists())
        open = int(descriptors.entryList(QDir::AllEntries | QDir::System).size());
#endif
    return {server.socketCount(), int(server.findChildren<PhoneConnection *>().size()), open};
}

void expectSameHeld(const Held &after, const Held &before, const char *what)
{
    EXPECT_EQ(after.sockets, before.sockets) << what;
    EXPECT_EQ(after.connections, before.connections) << what;
    EXPECT_EQ(after.descriptors, before.descriptors) << what;
}

// The next message a phone hears: its type, "close <code>", or "nothing".
QString heard(RawPhone &phone, QJsonObject *message = nullptr)
{
    const auto frame = phone.nextFrame();
    if (!frame)
        return u"nothing"_qs;
    if (frame->first == (0x80 | websocket::Close) && frame->second.size() >= 2)
        return u"close "_qs + QString::number((quint8(frame->second[0]) << 8) | quint8(frame->second[1]));
    const QJsonObject read = QJsonDocument::fromJson(frame->second).object();
    if (message)
        *message = read;
    return read.value("t").toString();
}

QByteArray textFrame(const QJsonObject &message)
{
    return RawPhone::frame(0x81, QJsonDocument(message).toJson(QJsonDocument::Compact));
}

// A phone from another loopback address that has opened its WebSocket and heard
// hello; nothing when the server turned it away.
std::unique_ptr<RawPhone> greetedPhone(quint16 port, int address)
{
    auto phone = std::make_unique<RawPhone>(port, loopback(address));
    if (!phone->openWebSocket(port) || heard(*phone) != u"hello"_qs)
        return nullptr;
    return phone;
}

} // namespace

TEST(ConnectionAttacks, EveryRefusedConnectionIsFreed)
{
    constexpr int kRefusals = 100;
    using Kept = std::vector<std::unique_ptr<RawPhone>>;
    // How the refused device behaves.
    struct Behaviour {
        const char *name;
        std::function<void(ServerOnLoopback &, int from, Kept &)> refused;
    };
    const std::vector<Behaviour> behaviours{
        {"reads the 503 and closes",
         [](ServerOnLoopback &l, int from, Kept &) {
             RawPhone phone(l.port(), loopback(from));
             phone.send("GET / HTTP/1.1\r\nHost: " + l.host() + "\r\n\r\n");
             EXPECT_EQ(statusOf(phone.readUntilClosed()), 503);
         }},
        {"hangs up at once", [](ServerOnLoopback &l, int from, Kept &) { RawPhone phone(l.port(), loopback(from)); }},
        {"keeps the connection and says nothing",
         [](ServerOnLoopback &l, int from, Kept &kept) {
             // Held while the rest come; the refusal deadline ends those the server kept.
             kept.push_back(std::make_unique<RawPhone>(l.port(), loopback(from)));
             EXPECT_LE(l.server.refusalCount(), l.server.limits().refusalsTotal);
         }},
    };
    // Which limit refuses, and from which addresses the refused come. Two phones hold
    // a connection each, from 127.0.0.1 and 127.0.0.2.
    struct Limit {
        const char *name;
        int total;
        int perAddress;
        int unjoined;
        int firstAddress;
        int addresses;
    };
    const std::vector<Limit> limits{
        {"per address", 100, 1, 100, 1, 1},
        {"in total, from many addresses", 2, 100, 100, 10, 100},
        {"the share of those not joined, from many addresses", 100, 100, 2, 10, 100},
    };
    for (const Limit &limit : limits) {
        for (const Behaviour &behaviour : behaviours) {
            SCOPED_TRACE(std::string(limit.name) + ", " + behaviour.name);
            ServerOnLoopback l;
            PhoneServerLimits set;
            set.connectionsTotal = limit.total;
            set.connectionsPerAddress = limit.perAddress;
            set.unjoinedTotal = limit.unjoined;
            // Far from any refusal's own deadline: the attack is what is tested here.
            set.unjoinedGraceMs = 1'000'000;
            l.server.setLimits(set);
            Kept holding;
            for (int address = 1; address <= 2; ++address) {
                holding.push_back(std::make_unique<RawPhone>(l.port(), loopback(address)));
                holding.back()->send("GET / HT");
            }
            ASSERT_TRUE(waitUntil([&] { return l.server.connectionCount() == 2; }));
            const Held before = heldBy(l.server);

            Kept kept;
            for (int i = 0; i < kRefusals; ++i)
                behaviour.refused(l, limit.firstAddress + i % limit.addresses, kept);
            EXPECT_EQ(l.server.connectionCount(), 2);
            l.now += set.refusalDeadlineMs + 1;
            l.server.sweep();
            kept.clear();
            ASSERT_TRUE(waitUntil([&] { return l.server.refusalCount() == 0; }));
            // The sockets the server closed at once are gone when the loop has freed them.
            ASSERT_TRUE(waitUntil([&] {
                deleteWhatWasLeft();
                return l.server.socketCount() == before.sockets;
            }));
            expectSameHeld(heldBy(l.server), before, "after the refusals");
            EXPECT_EQ(l.server.connectionCount(), 2);
        }
    }
}

TEST(ConnectionAttacks, EveryRequestAnsweredWithAnErrorIsFreed)
{
    constexpr int kEach = 30;
    ServerOnLoopback l;
    const QByteArray host = "Host: " + l.host() + "\r\n";
    struct Case {
        const char *name;
        QByteArray request;
        int status;
    };
    const QList<Case> cases{
        {"not HTTP", "\x16\x03\x01\x02\x05\r\n\r\n", 400},
        {"another path", "GET /../etc/passwd HTTP/1.1\r\n" + host + "\r\n", 404},
        {"another method", "POST / HTTP/1.1\r\n" + host + "\r\n", 405},
        {"another host", "GET / HTTP/1.1\r\nHost: evil.example\r\n\r\n", 421},
        {"a head too large", "GET / HTTP/1.1\r\n" + host + "X: " + QByteArray(kMaxRequestHead, 'a') + "\r\n\r\n", 431},
        {"a head never finished", "GET / HTTP/1.1\r\n" + host, 408},
    };
    const Held before = heldBy(l.server);
    for (const Case &c : cases) {
        for (int i = 0; i < kEach; ++i) {
            RawPhone phone(l.port());
            phone.send(c.request);
            if (c.status == 408) {
                ASSERT_TRUE(waitUntil([&] { return l.server.connectionCount() == 1; })) << c.name;
                l.now += l.server.limits().requestDeadlineMs + 1;
                l.server.sweep();
            }
            const int status = statusOf(phone.readUntilClosed());
#ifdef Q_OS_WIN
            // Under Wine the 408 of a head cut off by its deadline is not always read
            // before the close; what matters here is that the connection is freed.
            if (c.status == 408 && status == 0)
                continue;
#endif
            ASSERT_EQ(status, c.status) << c.name << " " << i;
        }
    }
    l.settle(0);
    expectSameHeld(heldBy(l.server), before, "after the refused requests");
}

TEST(ConnectionAttacks, APhoneThatPingsAndNeverReadsIsCutAtTheUnsentLimit)
{
    ServerOnLoopback l;
    PhoneServerLimits limits;
    limits.unsentBytes = 4096;
    // The message limit is tested on its own: here the pings come as fast as they can.
    limits.messagesPerSecond = 1'000'000;
    l.server.setLimits(limits);
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    RawPhone reading(l.port());
    ASSERT_TRUE(reading.openWebSocket(l.port()));
    RawPhone pinging(l.port(), loopback(2));
    ASSERT_TRUE(pinging.openWebSocket(l.port()));
    ASSERT_EQ(opened.size(), 2);
    pinging.stopReading();

    // Every pong waits with the server once the system holds no more for the phone:
    // the phone is cut long before the bound of this loop, 50 MB of pongs.
    const QByteArray burst = RawPhone::frame(0x89, QByteArray(125, 'p')).repeated(100);
    constexpr int kBurstsAtMost = 4000;
    int bursts = 0;
    while (l.server.connectionCount() == 2 && bursts < kBurstsAtMost) {
        pinging.send(burst);
        ++bursts;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(l.server.connectionCount(), 1) << "still served after " << bursts << " bursts of pings";
    EXPECT_LT(bursts, kBurstsAtMost);
    deleteWhatWasLeft();
    EXPECT_EQ(l.server.socketCount(), 1);

    // The phone that reads is served as before.
    l.server.sendText(opened.at(0).at(0).toInt(), "{}");
    ASSERT_TRUE(reading.readAtLeast(4));
    EXPECT_EQ(reading.received(), QByteArray("\x81\x02{}"));
}

TEST(ConnectionAttacks, SocketsThatNeverJoinKeepNeitherASeatedPhoneNorANewcomerOut)
{
    LinkOnLoopback l;
    const PhoneServerLimits limits = l.server.limits();
    const auto join = [&](RawPhone &phone, const QString &name, QJsonObject *welcome = nullptr) {
        phone.send(textFrame({{"t", "join"}, {"code", l.room.code()}, {"name", name}}));
        return heard(phone, welcome);
    };
    std::unique_ptr<RawPhone> seated = greetedPhone(l.port(), 2);
    ASSERT_TRUE(seated);
    QJsonObject welcome;
    ASSERT_EQ(join(*seated, u"요셉"_qs, &welcome), u"welcome"_qs);

    // Forty addresses, each with as many WebSockets as an address may hold, none
    // joining; twice, as a device that comes back when its sockets are dropped.
    std::vector<std::unique_ptr<RawPhone>> hogs;
    int hogsIn = 0;
    for (int wave = 0; wave < 2; ++wave) {
        for (int address = 10; address < 50; ++address) {
            for (int i = 0; i < limits.connectionsPerAddress; ++i) {
                hogs.push_back(std::make_unique<RawPhone>(l.port(), loopback(address)));
                hogsIn += hogs.back()->openWebSocket(l.port()) ? 1 : 0;
            }
        }
        EXPECT_LE(l.server.unjoinedCount(), limits.unjoinedTotal) << wave;
    }
    EXPECT_GT(hogsIn, limits.unjoinedTotal) << "the hogs took the places of older hogs";

    // The seated phone reloads: its new connection comes in and takes its seat.
    std::unique_ptr<RawPhone> reloaded = greetedPhone(l.port(), 2);
    ASSERT_TRUE(reloaded);
    reloaded->send(textFrame({{"t", "rejoin"}, {"token", welcome.value("token")}}));
    EXPECT_EQ(heard(*reloaded), u"welcome"_qs);

    // A newcomer loads the page and joins.
    RawPhone page(l.port(), loopback(3));
    const QByteArray host = "127.0.0.1:" + QByteArray::number(l.port());
    page.send("GET /?code=" + l.room.code().toUtf8() + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
    EXPECT_EQ(statusOf(page.readUntilClosed()), 200);
    std::unique_ptr<RawPhone> newcomer = greetedPhone(l.port(), 3);
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(join(*newcomer, u"마리아"_qs), u"welcome"_qs);
    EXPECT_EQ(l.link.seatedCount(), 2);

    // Past the join deadline every socket that has not joined is closed; the seated stay.
    const int before = l.server.connectionCount();
    l.now += limits.joinDeadlineMs;
    l.server.sweep();
    EXPECT_EQ(l.server.connectionCount(), before) << "not before the deadline";
    l.now += 1;
    l.server.sweep();
    ASSERT_TRUE(waitUntil([&] { return l.server.connectionCount() == 2; })) << l.server.connectionCount();
    EXPECT_EQ(l.server.unjoinedCount(), 0);
    EXPECT_EQ(l.link.seatedCount(), 2);
    EXPECT_TRUE(reloaded->connected());
    EXPECT_TRUE(newcomer->connected());
}

TEST(ConnectionAttacks, AmongAddressesOfOneEachANewcomerWaitsForTheOldestToHaveHadItsTime)
{
    LinkOnLoopback l;
    PhoneServerLimits limits;
    limits.unjoinedTotal = 4;
    l.server.setLimits(limits);
    std::vector<std::unique_ptr<RawPhone>> hogs;
    for (int address = 10; address < 14; ++address) {
        hogs.push_back(greetedPhone(l.port(), address));
        ASSERT_TRUE(hogs.back()) << address;
        l.now += 1;
    }
    // Each address holds as many as the newcomer would: it is turned away for now.
    RawPhone early(l.port(), loopback(3));
    early.send("GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(l.port()) + "\r\n\r\n");
    EXPECT_EQ(statusOf(early.readUntilClosed()), 503);

    // Once the oldest has had its time, the newcomer takes its place and joins, and a
    // hog that comes back takes another old hog's place, not the newcomer's.
    l.now = limits.unjoinedGraceMs;
    std::unique_ptr<RawPhone> newcomer = greetedPhone(l.port(), 3);
    ASSERT_TRUE(newcomer);
    hogs.front()->readUntilClosed();
    EXPECT_FALSE(hogs.front()->connected()) << "the oldest was cut";
    l.now += 1;
    std::unique_ptr<RawPhone> back = greetedPhone(l.port(), 10);
    ASSERT_TRUE(back);
    hogs.at(1)->readUntilClosed();
    EXPECT_FALSE(hogs.at(1)->connected()) << "the next oldest was cut";
    EXPECT_EQ(l.server.unjoinedCount(), limits.unjoinedTotal);
    newcomer->send(textFrame({{"t", "join"}, {"code", l.room.code()}, {"name", u"한나"_qs}}));
    EXPECT_EQ(heard(*newcomer), u"welcome"_qs);
}

TEST(ConnectionAttacks, NumbersBeyondTheirRangeCloseWith1008)
{
    struct Case {
        const char *name;
        QByteArray number;
    };
    const QList<Case> cases{
        {"1e300", "1e300"},
        {"-1e300", "-1e300"},
        {"past a double", "1e400"},
        {"a fraction", "1.5"},
        {"2^63", "9223372036854775808"},
    };
    LinkOnLoopback l;
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        // The team when joining, and the round of an answer once seated.
        std::unique_ptr<RawPhone> joining = greetedPhone(l.port(), 10 + i);
        ASSERT_TRUE(joining) << c.name;
        joining->send(RawPhone::frame(0x81, R"({"t":"join","code":")" + l.room.code().toUtf8() +
                                                R"(","name":"요셉","team":)" + c.number + "}"));
        EXPECT_EQ(heard(*joining), u"close 1008"_qs) << c.name;

        std::unique_ptr<RawPhone> answering = greetedPhone(l.port(), 10 + i);
        ASSERT_TRUE(answering) << c.name;
        answering->send(textFrame({{"t", "join"}, {"code", l.room.code()}, {"name", u"마리아"_qs}}));
        ASSERT_EQ(heard(*answering), u"welcome"_qs) << c.name;
        answering->send(RawPhone::frame(0x81, R"({"t":"answer","round":)" + c.number + R"(,"tile":0})"));
        EXPECT_EQ(heard(*answering), u"close 1008"_qs) << c.name;
    }
}
