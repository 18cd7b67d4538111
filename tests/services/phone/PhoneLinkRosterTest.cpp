/*
 * A fixture seats a three-name roster and opens raw WebSocket phones. The tests then read each
 * phone's replies one frame at a time, in the order the server sent them, so every expectation
 * also checks what arrives before what. heard turns a missing frame into a "nothing" message, and
 * namesIn flattens a names list for comparison.
 */
#include "EventWait.h"
#include "LinkOnLoopback.h"
#include "RawPhone.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

// A class with a roster over raw frames on loopback: the names a phone choosing one
// hears and when, joining by name, the teacher freeing a name and a phone leaving its own.

namespace {

// Roster order and ids are deliberately unlike the sorted order, so the tests can tell that phones
// receive the names sorted and not in the order given.
const QList<RosterName> kClass{{7, u"이서연"_qs}, {3, u"김민준"_qs}, {12, u"박지호"_qs}};

struct RosterOnLoopback : LinkOnLoopback {
    RosterOnLoopback() { room.setRoster(kClass); }

    std::unique_ptr<RawPhone> open(int from)
    {
        // Each `from` gives a distinct 127.0.0.N source address, so phones count as different
        // devices for per-address limits.
        auto phone = std::make_unique<RawPhone>(server.port(), QHostAddress(u"127.0.0."_qs + QString::number(from)));
        EXPECT_TRUE(phone->openWebSocket(server.port()));
        return phone;
    }
    void send(RawPhone &phone, const QJsonObject &message)
    {
        // 0x81 is a final WebSocket text frame, the standard first byte for a complete UTF-8
        // message.
        phone.send(RawPhone::frame(0x81, QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    void joinAs(RawPhone &phone, qint64 child)
    {
        // Joins by roster id rather than by typed name. The code is read from the room on each
        // call.
        send(phone, {{"t", "join"}, {"code", room.code()}, {"child", child}});
    }
};

QJsonObject heard(RawPhone &phone)
{
    const auto frame = phone.nextFrame();
    // A missing frame becomes a message of type "nothing", so a later assertion fails on a wrong
    // type instead of reading an empty optional.
    return frame ? QJsonDocument::fromJson(frame->second).object() : QJsonObject{{"t", "nothing"}};
}

// Each name of a "names" message as "name" or "name taken", in the order sent.
QStringList namesIn(const QJsonObject &message)
{
    QStringList names;
    for (const QJsonValue &v : message.value("names").toArray()) {
        const QJsonObject name = v.toObject();
        names.append(name.value("name").toString() + (name.value("taken").toBool() ? u" taken"_qs : QString()));
    }
    return names;
}

} // namespace

TEST(PhoneLinkRoster, PhonesChoosingANameHearTheNamesAsTheyAreTakenAndJoinByThem)
{
    RosterOnLoopback l;
    const auto minjun = l.open(1);
    const QJsonObject hello = heard(*minjun);
    EXPECT_EQ(hello.value("t").toString(), u"hello"_qs);
    EXPECT_TRUE(hello.value("roster").toBool());
    const QJsonObject names = heard(*minjun);
    ASSERT_EQ(names.value("t").toString(), u"names"_qs);
    // The names arrive sorted by name, not in kClass order. Id 3, listed second in kClass,
    // therefore comes first.
    EXPECT_EQ(namesIn(names), (QStringList{u"김민준"_qs, u"박지호"_qs, u"이서연"_qs}));
    EXPECT_EQ(names.value("names").toArray().at(0).toObject().value("id").toInteger(), 3);
    const auto other = l.open(2);
    ASSERT_EQ(heard(*other).value("t").toString(), u"hello"_qs);
    ASSERT_EQ(heard(*other).value("t").toString(), u"names"_qs);

    l.joinAs(*minjun, 3);
    const QJsonObject welcome = heard(*minjun);
    ASSERT_EQ(welcome.value("t").toString(), u"welcome"_qs);
    EXPECT_EQ(welcome.value("name").toString(), u"김민준"_qs);
    EXPECT_EQ(welcome.value("child").toInteger(), 3);
    // The second phone, still choosing, is sent the updated list as soon as the first one sits
    // down.
    EXPECT_EQ(namesIn(heard(*other)), (QStringList{u"김민준 taken"_qs, u"박지호"_qs, u"이서연"_qs}));

    // The name taken, a name not there, then a visitor typing one.
    struct Try {
        QJsonObject join;
        QString heard;
    };
    // Three refusal or visitor paths. Id 3 is already seated; id 99 is not on the roster; typing a
    // seated child's name is accepted but numbered, and the phone is seated without a roster id.
    const Try tries[] = {
        {{{"t", "join"}, {"code", l.room.code()}, {"child", 3}}, u"refused name-taken"_qs},
        {{{"t", "join"}, {"code", l.room.code()}, {"child", 99}}, u"refused not-on-roster"_qs},
        {{{"t", "join"}, {"code", l.room.code()}, {"name", u"김민준"_qs}}, u"welcome 김민준2"_qs},
    };
    for (const Try &t : tries) {
        l.send(*other, t.join);
        const QJsonObject m = heard(*other);
        // A refusal is reduced to its reason and a welcome to its name, so one string covers both
        // outcomes.
        const QString said = m.value("t").toString() + u' ' +
                             (m.contains("reason") ? m.value("reason").toString() : m.value("name").toString());
        EXPECT_EQ(said, t.heard);
        if (m.value("t").toString() == u"welcome"_qs) {
            // Child 0 marks a seat that is not tied to any roster entry.
            EXPECT_EQ(m.value("child").toInteger(), 0) << "a visitor";
        }
    }
    // A seated phone hears no names while others take theirs: the next it hears is the
    // answer to its own tap.
    l.send(*minjun, {{"t", "answer"}, {"round", 0}, {"tile", 0}});
    // The reply to its own tap comes next. That proves no names frames were queued for this phone
    // while the other phone's tries went through.
    EXPECT_EQ(heard(*minjun).value("t").toString(), u"ignored"_qs);
}

TEST(PhoneLinkRoster, AFreedOrLeftPhoneGoesBackToTheNamesAndMayTakeAnother)
{
    struct Case {
        const char *what;
        bool byTeacher;
        const char *why;
    };
    // The same expectations are run for the two ways a seat is given up, a teacher freeing it and
    // the phone leaving.
    for (const Case c :
         {Case{"the teacher frees the name", true, "freed"}, Case{"the phone leaves between games", false, "left"}}) {
        SCOPED_TRACE(c.what);
        RosterOnLoopback l;
        const auto phone = l.open(1);
        // Skips hello and the first names list.
        heard(*phone);
        heard(*phone);
        l.joinAs(*phone, 12);
        const QJsonObject welcome = heard(*phone);
        ASSERT_EQ(welcome.value("t").toString(), u"welcome"_qs);
        const QString token = welcome.value("token").toString();
        const auto watcher = l.open(2);
        heard(*watcher);
        EXPECT_EQ(namesIn(heard(*watcher)), (QStringList{u"김민준"_qs, u"박지호 taken"_qs, u"이서연"_qs}));

        if (c.byTeacher) {
            ASSERT_TRUE(l.room.freeChild(12));
        } else {
            // Not while a game runs: the phone keeps its seat.
            l.game.start();
            ASSERT_EQ(heard(*phone).value("t").toString(), u"started"_qs);
            l.send(*phone, {{"t", "leave"}});
            l.game.launch(1);
            EXPECT_EQ(heard(*phone).value("t").toString(), u"round"_qs) << "still seated";
            emit l.game.finished(0);
            ASSERT_EQ(heard(*phone).value("t").toString(), u"closed"_qs);
            ASSERT_EQ(heard(*phone).value("t").toString(), u"scores"_qs);
            l.send(*phone, {{"t", "leave"}});
        }
        const QJsonObject unseated = heard(*phone);
        EXPECT_EQ(unseated.value("t").toString(), u"unseated"_qs);
        EXPECT_EQ(unseated.value("why").toString(), QString::fromLatin1(c.why));
        // Once unseated, the chooser and the watcher both get the full list with no name taken.
        const QStringList free{u"김민준"_qs, u"박지호"_qs, u"이서연"_qs};
        EXPECT_EQ(namesIn(heard(*phone)), free);
        EXPECT_EQ(namesIn(heard(*watcher)), free);
        EXPECT_EQ(l.room.seatOfChild(12), -1);
        // Without a seat the connection is among those joining again: a phone that
        // never chooses cannot hold a connection for ever.
        EXPECT_EQ(l.server.unjoinedCount(), 2);

        // The phone joins again as before it had a seat: another child this time.
        l.joinAs(*phone, 7);
        // Rejoining takes a different child (id 7) on the same connection, and the connection
        // stays open.
        const QJsonObject again = heard(*phone);
        ASSERT_EQ(again.value("t").toString(), u"welcome"_qs);
        EXPECT_EQ(again.value("name").toString(), u"이서연"_qs);
        EXPECT_TRUE(phone->connected());
        EXPECT_EQ(l.server.unjoinedCount(), 1) << "the watcher alone";
        // The old token seats nobody.
        const auto reloaded = l.open(3);
        heard(*reloaded);
        heard(*reloaded);
        l.send(*reloaded, {{"t", "rejoin"}, {"token", token}});
        // The token from the first seat is refused with reason "token" because that seat was given
        // up.
        EXPECT_EQ(heard(*reloaded).value("reason").toString(), u"token"_qs);

        // Freed again and left choosing past the join deadline: closed, as any connection that never joins.
        ASSERT_TRUE(l.room.freeChild(7));
        QString told;
        // In the leave case the last game's scores may still be queued, so up to ten frames are
        // read to reach "unseated".
        for (int i = 0; i < 10 && told != u"unseated"_qs; ++i)
            told = heard(*phone).value("t").toString(); // after the last game's scores, when there was one
        ASSERT_EQ(told, u"unseated"_qs);
        // Moving the test clock one millisecond past the join deadline and sweeping by hand closes
        // the unseated connection.
        l.now += l.server.limits().joinDeadlineMs + 1;
        l.server.sweep();
        EXPECT_TRUE(waitUntil([&] { return !phone->connected(); }));
    }
}

TEST(PhoneLinkRoster, APhoneAwayWhileItsNameWasFreedHearsItWhenItComesBack)
{
    RosterOnLoopback l;
    QString token;
    {
        const auto phone = l.open(1);
        heard(*phone);
        heard(*phone);
        l.joinAs(*phone, 3);
        const QJsonObject welcome = heard(*phone);
        ASSERT_EQ(welcome.value("t").toString(), u"welcome"_qs);
        token = welcome.value("token").toString();
    }
    // The phone object is destroyed at the end of the block; waiting for zero connections makes
    // sure the name is freed only once the phone has gone.
    ASSERT_TRUE(waitUntil([&] { return l.server.connectionCount() == 0; })) << "the phone slept";
    ASSERT_TRUE(l.room.freeChild(3));

    const auto woken = l.open(1);
    heard(*woken);
    // On reconnecting, the phone is sent the names again with its old name free, before it sends
    // anything.
    EXPECT_EQ(namesIn(heard(*woken)), (QStringList{u"김민준"_qs, u"박지호"_qs, u"이서연"_qs}));
    l.send(*woken, {{"t", "rejoin"}, {"token", token}});
    // A rejoin with the token of a freed seat is answered with "unseated" and reason "freed", not
    // a plain token refusal.
    const QJsonObject told = heard(*woken);
    EXPECT_EQ(told.value("t").toString(), u"unseated"_qs);
    EXPECT_EQ(told.value("why").toString(), u"freed"_qs);
    l.joinAs(*woken, 12);
    EXPECT_EQ(heard(*woken).value("t").toString(), u"welcome"_qs) << "and chooses a name as any phone without a seat";
}

TEST(PhoneLinkRoster, TheNamesAreBoundedAndAClassWithoutARosterHearsNone)
{
    RosterOnLoopback l;
    QList<RosterName> big;
    // The 400 names are each twelve copies of a different character, so every name is distinct and
    // the list is much larger than the cap.
    for (int i = 1; i <= 400; ++i)
        big.append({i, QString(12, QChar(u'가' + i))});
    l.room.setRoster(big);
    const auto phone = l.open(1);
    heard(*phone);
    const auto frame = phone->nextFrame();
    ASSERT_TRUE(frame);
    const QJsonObject names = QJsonDocument::fromJson(frame->second).object();
    // Only the room's rosterNames limit of names is sent, however long the roster is.
    EXPECT_EQ(names.value("names").toArray().size(), l.room.limits().rosterNames);
    EXPECT_LT(frame->second.size(), 24 * 1024) << "well within what a phone may have unread";

    // The roster taken away: phones choosing go back to typing, newcomers hear no names.
    l.room.setRoster({});
    // Clearing the roster sends phones that are still choosing an empty list.
    EXPECT_TRUE(heard(*phone).value("names").toArray().isEmpty());
    const auto newcomer = l.open(2);
    EXPECT_FALSE(heard(*newcomer).value("roster").toBool());
    l.send(*newcomer, {{"t", "join"}, {"code", l.room.code()}, {"name", u" "_qs}});
    // A name of only a space is refused with reason "name", as when no roster was ever set.
    EXPECT_EQ(heard(*newcomer).value("reason").toString(), u"name"_qs) << "no names came before";
}

TEST(PhoneLinkRoster, APhoneFarBehindInReadingKeepsOnlyTheNewestNames)
{
    RosterOnLoopback l;
    PhoneServerLimits limits;
    // The unsent-bytes limit is raised far above what the test queues, so the server keeps the
    // connection while the phone is not reading.
    limits.unsentBytes = 256 * 1024 * 1024; // this phone is not cut for what it has not read
    l.server.setLimits(limits);
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    const auto slow = l.open(1);
    ASSERT_EQ(heard(*slow).value("t").toString(), u"hello"_qs);
    ASSERT_EQ(heard(*slow).value("t").toString(), u"names"_qs);
    // The connection id is the first argument of the latest webSocketOpened signal, which is the
    // slow phone's.
    const int connection = opened.last().at(0).toInt();

    slow->stopReading();
    const QByteArray block(60 * 1024, 'x');
    // Queues 60 KiB filler blocks until the backlog passes kBehindBytes, with a cap of 2000 blocks
    // so the loop always ends.
    for (int i = 0; i < 2000 && l.server.unsentBytes(connection) <= PhoneLink::kBehindBytes; ++i) {
        l.server.sendText(connection, block);
        QCoreApplication::processEvents();
    }
    ASSERT_GT(l.server.unsentBytes(connection), PhoneLink::kBehindBytes);
    const qint64 before = l.server.unsentBytes(connection);

    // The whole class sits down meanwhile, one name after another.
    for (const RosterName &child : kClass) {
        // Seats go through the room directly from made-up addresses, so the only phone on a socket
        // is the slow one.
        ASSERT_EQ(
            l.room.joinAs(u"10.4.0."_qs + QString::number(child.childId), l.room.code(), child.childId, -1).outcome,
            PhoneRoom::JoinOutcome::Joined);
        QCoreApplication::processEvents();
    }
    // While the phone is behind, each names change is held instead of queued, so the backlog stays
    // exactly the same.
    EXPECT_EQ(l.server.unsentBytes(connection), before) << "nothing more queued while behind";

    slow->resumeReading();
    QJsonObject names;
    for (int i = 0; i < 100000 && names.isEmpty(); ++i) {
        const auto frame = slow->nextFrame();
        ASSERT_TRUE(frame);
        // The filler blocks start with 'x', so the first frame starting with '{' is the first JSON
        // message after the backlog.
        if (frame->second.startsWith("{"))
            names = QJsonDocument::fromJson(frame->second).object();
    }
    // All three names are shown taken, so only the state after the last join was delivered.
    EXPECT_EQ(namesIn(names), (QStringList{u"김민준 taken"_qs, u"박지호 taken"_qs, u"이서연 taken"_qs}))
        << "the first names to come are the newest";
    QCoreApplication::processEvents();
    EXPECT_FALSE(slow->takeFrame()) << "nothing after the newest";
}
