#include "EventWait.h"
#include "LinkOnLoopback.h"
#include "RawPhone.h"
#include "services/phone/WebSocketFrame.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Attacks on the seats over raw frames on loopback: seats refused with their reason,
// joins cut before their welcome, and what a phone hears kept small and in order
// however large the class. Other loopback addresses stand for other devices.

namespace {

QHostAddress device(int n)
{
    return QHostAddress(u"127.0.0."_qs + QString::number(n));
}

// A class of forty tiles, with phones from other loopback addresses.
struct SeatsOnLoopback : LinkOnLoopback {
    SeatsOnLoopback() : LinkOnLoopback(40) {}

    // A phone with its WebSocket open and the greeting heard.
    std::unique_ptr<RawPhone> open(int from = 1)
    {
        auto phone = std::make_unique<RawPhone>(server.port(), device(from));
        const bool opened = phone->openWebSocket(server.port()) && phone->nextFrame().has_value();
        EXPECT_TRUE(opened) << "from " << from;
        return phone;
    }
    static void joinWithCode(RawPhone &phone, const QString &code, const QString &name, int team)
    {
        phone.send(RawPhone::frame(
            0x81, QJsonDocument(QJsonObject{{"t", "join"}, {"code", code}, {"name", name}, {"team", team}})
                      .toJson(QJsonDocument::Compact)));
    }
    void join(RawPhone &phone, const QString &name, int team = -1) { joinWithCode(phone, room.code(), name, team); }
    // Until the server holds no connection.
    bool settled()
    {
        return waitUntil([this] { return server.connectionCount() == 0; });
    }
};

QJsonObject message(const std::optional<std::pair<quint8, QByteArray>> &frame)
{
    return frame ? QJsonDocument::fromJson(frame->second).object() : QJsonObject();
}

// The next message's type, with a refusal's reason, or "nothing".
QString heard(RawPhone &phone)
{
    const QJsonObject m = message(phone.nextFrame());
    if (m.isEmpty())
        return u"nothing"_qs;
    const QString type = m.value("t").toString();
    return type == u"refused"_qs ? type + u' ' + m.value("reason").toString() : type;
}

// The next message of `type`, passing over others.
QJsonObject next(RawPhone &phone, const QString &type)
{
    for (int i = 0; i < 100000; ++i) {
        const auto frame = phone.nextFrame();
        if (!frame)
            return {};
        if (frame->first == 0x81 && message(frame).value("t").toString() == type)
            return message(frame);
    }
    return {};
}

} // namespace

TEST(PhoneLinkSeats, EveryRefusedSeatIsSaidWithItsReason)
{
    struct Join {
        int from;
        int team;
        const char *heard;
    };
    struct Case {
        const char *what;
        int seatsTotal;
        QStringList teams;
        QList<Join> joins;
        // The seated phones stay: in a full room a seat whose phone has gone and that
        // never answered gives way to the next join.
        bool phonesStay = false;
    };
    const QList<Case> cases{
        {"a device holds four seats",
         200,
         {},
         {{1, -1, "welcome"},
          {1, -1, "welcome"},
          {1, -1, "welcome"},
          {1, -1, "welcome"},
          {1, -1, "refused device-full"},
          {2, -1, "welcome"}}},
        {"the class holds its size",
         3,
         {},
         {{1, -1, "welcome"}, {2, -1, "welcome"}, {3, -1, "welcome"}, {4, -1, "refused full"}},
         true},
        {"a device stays in one team",
         200,
         {u"사랑팀"_qs, u"믿음팀"_qs},
         {{1, 0, "welcome"}, {1, 1, "refused device-team"}, {2, 1, "welcome"}, {1, 0, "welcome"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SeatsOnLoopback l;
        SeatLimits limits;
        limits.seatsTotal = c.seatsTotal;
        l.room.setLimits(limits);
        l.room.setTeams(c.teams);
        int welcomed = 0;
        std::vector<std::unique_ptr<RawPhone>> staying;
        for (const Join &j : c.joins) {
            // Each on a connection of its own, gone once answered unless told to stay:
            // the seats stay either way.
            auto phone = l.open(j.from);
            l.join(*phone, u"학생"_qs, j.team);
            EXPECT_EQ(heard(*phone), QString::fromLatin1(j.heard)) << "from " << j.from;
            welcomed += QByteArrayView(j.heard) == "welcome" ? 1 : 0;
            if (c.phonesStay)
                staying.push_back(std::move(phone));
        }
        staying.clear();
        ASSERT_TRUE(l.settled());
        EXPECT_EQ(l.room.playerCount(), welcomed);
    }
}

TEST(PhoneLinkSeats, ATeamTappedForAnotherTeamThanTheDevicesIsRefusedAndTheSeatChoosesAgain)
{
    SeatsOnLoopback l;
    l.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    const auto first = l.open(1);
    l.join(*first, u"가"_qs, 0);
    ASSERT_EQ(heard(*first), u"welcome"_qs);
    const auto second = l.open(1);
    l.join(*second, u"나"_qs, 0);
    ASSERT_EQ(heard(*second), u"welcome"_qs);

    l.room.setTeams({u"사랑"_qs, u"믿음"_qs, u"소망"_qs});
    ASSERT_EQ(heard(*first), u"teams"_qs);
    ASSERT_EQ(heard(*second), u"teams"_qs);
    first->send(RawPhone::frame(0x81, R"({"t":"team","team":1})"));
    EXPECT_EQ(heard(*first), u"welcome"_qs);
    second->send(RawPhone::frame(0x81, R"({"t":"team","team":2})"));
    EXPECT_EQ(heard(*second), u"refused device-team"_qs);
    EXPECT_EQ(l.room.player(1)->team, -1);
    EXPECT_TRUE(second->connected()) << "the seat stays, only the choice is refused";
    second->send(RawPhone::frame(0x81, R"({"t":"team","team":1})"));
    EXPECT_EQ(heard(*second), u"welcome"_qs);
    EXPECT_EQ(l.room.countsByTeam(), (QList<int>{0, 2, 0, 0}));
}

TEST(PhoneLinkSeats, AJoinCutBeforeItsWelcomeLeavesNoSeat)
{
    SeatsOnLoopback l;
    // One device joins and hangs up at once, again and again: the join and the end
    // of the connection come together, before the welcome can leave.
    for (int i = 0; i < 20; ++i) {
        {
            const auto phone = l.open(1);
            l.join(*phone, u"유령"_qs);
        }
        ASSERT_TRUE(l.settled()) << i;
    }
    EXPECT_EQ(l.room.playerCount(), 0);
    EXPECT_EQ(l.link.seatedCount(), 0);

    // A join that heard its welcome keeps its seat when it goes, and the device's
    // places were never used up.
    for (int i = 0; i < l.room.limits().seatsPerAddress; ++i) {
        const auto phone = l.open(1);
        l.join(*phone, u"철수"_qs);
        ASSERT_EQ(heard(*phone), u"welcome"_qs) << i;
    }
    ASSERT_TRUE(l.settled());
    EXPECT_EQ(l.room.playerCount(), l.room.limits().seatsPerAddress);
    EXPECT_EQ(l.room.player(0)->nickname, u"철수"_qs) << "the cut joins' name was never kept";
}

TEST(PhoneLinkSeats, AFullClassOfLongNamesSendsEachPhoneTheTopAndItsOwnPlace)
{
    SeatsOnLoopback l;
    // The class is full, every name as long as a name may be.
    const QString longName = QString(15, QChar(u'가'));
    for (int i = 0; l.room.playerCount() < l.room.limits().seatsTotal - 2; ++i)
        ASSERT_EQ(l.room.join(u"10.2."_qs + QString::number(i), l.room.code(), longName, -1).outcome,
                  PhoneRoom::JoinOutcome::Joined);
    const auto best = l.open(1);
    l.join(*best, u"일등"_qs);
    ASSERT_EQ(heard(*best), u"welcome"_qs);
    const auto last = l.open(2);
    l.join(*last, u"꼴찌"_qs);
    ASSERT_EQ(heard(*last), u"welcome"_qs);
    const int bestSeat = l.room.limits().seatsTotal - 2;
    const int lastSeat = bestSeat + 1;

    // 일등 finds two tiles, twelve others one each, 꼴찌 taps a wrong one.
    l.game.start();
    for (int tile = 0; tile < 14; ++tile) {
        l.game.launch(tile);
        const int who = tile < 2 ? bestSeat : tile - 2;
        ASSERT_EQ(l.room.answer(who, l.room.round(), tile), PhoneRoom::AnswerOutcome::Right);
    }
    l.game.launch(20);
    ASSERT_EQ(l.room.answer(lastSeat, l.room.round(), 21), PhoneRoom::AnswerOutcome::Wrong);
    emit l.game.finished(0);

    struct Expected {
        RawPhone *phone;
        qsizetype lines;
        int ownLine;
        int ownPlace;
    };
    for (const Expected &e : {Expected{best.get(), PhoneLink::kTopLines, 0, 1},
                              Expected{last.get(), PhoneLink::kTopLines + 1, PhoneLink::kTopLines, 200}}) {
        const auto frame = [&] {
            for (int i = 0; i < 100; ++i) {
                const auto f = e.phone->nextFrame();
                if (!f || message(f).value("t").toString() == u"scores"_qs)
                    return f;
            }
            return decltype(e.phone->nextFrame()){};
        }();
        ASSERT_TRUE(frame);
        EXPECT_LT(frame->second.size(), 2048) << "bounded whatever the class";
        const QJsonObject scores = message(frame);
        EXPECT_EQ(scores.value("players").toInt(), 200);
        const QJsonArray lines = scores.value("lines").toArray();
        ASSERT_EQ(lines.size(), e.lines);
        // Shared places: one first, twelve second, then the rest.
        EXPECT_EQ(lines.at(0).toObject().value("place").toInt(), 1);
        for (int i = 1; i < PhoneLink::kTopLines; ++i)
            EXPECT_EQ(lines.at(i).toObject().value("place").toInt(), 2) << i;
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines.at(i).toObject().value("me").toBool(), i == e.ownLine) << i;
        const QJsonObject own = lines.at(e.ownLine).toObject();
        EXPECT_EQ(own.value("place").toInt(), e.ownPlace);
        EXPECT_EQ(own.value("points").toInt(), e.ownPlace == 1 ? 2 : -1);
    }
}

TEST(PhoneLinkSeats, AWelcomeComesBeforeTheScoresAndAPhoneFarBehindGetsOnlyTheNewest)
{
    SeatsOnLoopback l;
    PhoneServerLimits limits;
    limits.unsentBytes = 256 * 1024 * 1024; // this phone is not cut for what it has not read
    l.server.setLimits(limits);
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    const auto slow = l.open(1);
    l.join(*slow, u"느림"_qs);
    ASSERT_EQ(heard(*slow), u"welcome"_qs);
    const int connection = opened.last().at(0).toInt();

    // A phone coming back after the game hears its welcome first, then the scores.
    l.game.start();
    emit l.game.finished(0);
    ASSERT_FALSE(next(*slow, u"scores"_qs).isEmpty());
    const auto again = l.open(2);
    l.join(*again, u"다시"_qs);
    ASSERT_EQ(heard(*again), u"welcome"_qs);
    EXPECT_EQ(heard(*again), u"scores"_qs);

    // The slow phone stops reading until far behind.
    slow->stopReading();
    const QByteArray block(60 * 1024, 'x');
    for (int i = 0; i < 2000 && l.server.unsentBytes(connection) <= PhoneLink::kBehindBytes; ++i) {
        l.server.sendText(connection, block);
        QCoreApplication::processEvents();
    }
    ASSERT_GT(l.server.unsentBytes(connection), PhoneLink::kBehindBytes);

    // Three games end meanwhile, its points different in each: one, two and three right.
    for (int game = 0, tile = 0; game < 3; ++game) {
        l.game.start();
        for (int right = 0; right <= game; ++right, ++tile) {
            l.game.launch(tile);
            ASSERT_EQ(l.room.answer(0, l.room.round(), tile), PhoneRoom::AnswerOutcome::Right);
        }
        emit l.game.finished(0);
        QCoreApplication::processEvents();
    }
    const qint64 behind = l.server.unsentBytes(connection);

    // Read at last: the first scores to come are the newest, and nothing after them.
    slow->resumeReading();
    const QJsonObject scores = next(*slow, u"scores"_qs);
    ASSERT_FALSE(scores.isEmpty());
    EXPECT_EQ(scores.value("lines").toArray().at(0).toObject().value("points").toInt(), 3)
        << "older scores were queued behind";
    QCoreApplication::processEvents();
    EXPECT_FALSE(slow->takeFrame()) << "nothing after the newest";
    EXPECT_LT(behind, l.server.limits().unsentBytes);
    EXPECT_TRUE(slow->connected());
}

TEST(PhoneLinkSeats, ASeatGivenUpAfterTheGameLeavesNoPlaceToItsNewcomer)
{
    SeatsOnLoopback l;
    SeatLimits limits;
    limits.seatsTotal = 12;
    l.room.setLimits(limits);
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(l.room.join(u"10.3."_qs + QString::number(i), l.room.code(), u"학생"_qs, -1).outcome,
                  PhoneRoom::JoinOutcome::Joined);
    int gone = 0;
    {
        const auto phone = l.open(1);
        l.join(*phone, u"떠남"_qs);
        ASSERT_EQ(heard(*phone), u"welcome"_qs);
        gone = l.room.playerCount() - 1;
        l.game.start();
        l.game.launch(0);
        ASSERT_EQ(l.room.answer(gone, l.room.round(), 1), PhoneRoom::AnswerOutcome::Wrong);
        emit l.game.finished(0);
        const QJsonArray lines = next(*phone, u"scores"_qs).value("lines").toArray();
        ASSERT_EQ(lines.size(), PhoneLink::kTopLines + 1);
        EXPECT_TRUE(lines.last().toObject().value("me").toBool());
    }
    ASSERT_TRUE(l.settled());

    // Long gone, its seat goes to a newcomer to the full room, who was not in that game.
    l.now += limits.idleSeatMs;
    const auto newcomer = l.open(2);
    l.join(*newcomer, u"새친구"_qs);
    ASSERT_EQ(heard(*newcomer), u"welcome"_qs);
    ASSERT_EQ(l.room.player(gone)->nickname, u"새친구"_qs);
    const QJsonArray lines = next(*newcomer, u"scores"_qs).value("lines").toArray();
    EXPECT_EQ(lines.size(), PhoneLink::kTopLines);
    for (const QJsonValue &line : lines)
        EXPECT_FALSE(line.toObject().value("me").toBool()) << line.toObject().value("name").toString().toStdString();
}

// A crowd from fifty addresses takes all 200 seats and hangs up. A newcomer is seated
// at once in a seat that never answered, and a child who answered keeps theirs.
TEST(PhoneLinkSeats, ACrowdThatFillsTheRoomAndHangsUpLeavesRoomForANewcomer)
{
    SeatsOnLoopback l;
    int child = 0;
    {
        const auto phone = l.open(1);
        l.join(*phone, u"아이"_qs);
        ASSERT_EQ(heard(*phone), u"welcome"_qs);
        child = l.room.playerCount() - 1;
        l.game.start();
        l.game.launch(0);
        ASSERT_EQ(l.room.answer(child, l.room.round(), 0), PhoneRoom::AnswerOutcome::Right);
    }
    const int perDevice = l.room.limits().seatsPerAddress;
    for (int device = 2; device < 60 && l.room.playerCount() < l.room.limits().seatsTotal; ++device) {
        std::vector<std::unique_ptr<RawPhone>> phones;
        for (int i = 0; i < perDevice && l.room.playerCount() < l.room.limits().seatsTotal; ++i) {
            phones.push_back(l.open(device));
            l.join(*phones.back(), u"군중"_qs);
            ASSERT_EQ(heard(*phones.back()), u"welcome"_qs) << device << ' ' << i;
        }
    }
    ASSERT_TRUE(l.settled()) << "every phone of the crowd hung up";
    ASSERT_EQ(l.room.playerCount(), l.room.limits().seatsTotal);

    for (int newcomer = 100; newcomer < 103; ++newcomer) {
        const auto phone = l.open(newcomer);
        l.join(*phone, u"늦은친구"_qs);
        EXPECT_EQ(heard(*phone), u"welcome"_qs) << "no wait of ten minutes for a crowd's seat";
    }
    EXPECT_EQ(l.room.playerCount(), l.room.limits().seatsTotal);
    ASSERT_NE(l.room.player(child), nullptr);
    EXPECT_EQ(l.room.player(child)->nickname, u"아이"_qs);
    EXPECT_EQ(l.room.player(child)->points, 1);
}

// With a class roster, a crowd from many devices takes every visitor's seat and
// stays: the next visitor is refused, and the next child of the class still sits
// down by name, from a device of its own and from one the crowd uses.
TEST(PhoneLinkSeats, ACrowdThatFillsEveryVisitorSeatNeverShutsOutAChildOfTheClass)
{
    SeatsOnLoopback l;
    l.room.setRoster({{1, u"김민준"_qs}, {2, u"이서연"_qs}});
    const int visitorSeats = l.room.limits().visitorSeats;
    const int perDevice = 3; // one place left on each crowd device
    std::vector<std::unique_ptr<RawPhone>> crowd;
    for (int device = 2; l.room.playerCount() < visitorSeats; ++device) {
        ASSERT_LT(device, 2 + visitorSeats) << "the crowd is seated within as many devices";
        for (int i = 0; i < perDevice && l.room.playerCount() < visitorSeats; ++i) {
            crowd.push_back(l.open(device));
            l.join(*crowd.back(), u"김민준"_qs);
            ASSERT_FALSE(next(*crowd.back(), u"welcome"_qs).isEmpty()) << device << ' ' << i;
        }
    }
    ASSERT_EQ(l.room.playerCount(), visitorSeats);

    const auto visitor = l.open(100);
    l.join(*visitor, u"손님"_qs);
    EXPECT_EQ(next(*visitor, u"refused"_qs).value("reason").toString(), u"visitors-full"_qs);

    struct Child {
        int device;
        qint64 id;
    };
    for (const Child child : {Child{101, 2}, Child{2, 1}}) {
        auto phone = l.open(child.device);
        phone->send(RawPhone::frame(
            0x81, QJsonDocument(QJsonObject{{"t", "join"}, {"code", l.room.code()}, {"child", child.id}})
                      .toJson(QJsonDocument::Compact)));
        const QJsonObject welcome = next(*phone, u"welcome"_qs);
        EXPECT_EQ(welcome.value("child").toInteger(), child.id) << "from 127.0.0." << child.device;
        crowd.push_back(std::move(phone));
    }
    EXPECT_EQ(l.room.playerCount(), visitorSeats + 2);
    EXPECT_EQ(l.room.player(l.room.seatOfChild(1))->nickname, u"김민준"_qs)
        << "the crowd's copies of the name are numbered";
}
