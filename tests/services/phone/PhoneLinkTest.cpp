#include "services/phone/PhoneLink.h"
#include "LinkOnLoopback.h"
#include "RawPhone.h"
#include "services/phone/WebSocketFrame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// The next message the phone hears, or a close frame's code as "close <code>".
QString heard(RawPhone &phone)
{
    const auto frame = phone.nextFrame();
    if (!frame)
        return u"nothing"_qs;
    if (frame->first == (0x80 | websocket::Close) && frame->second.size() >= 2)
        return u"close %1"_qs.arg((quint8(frame->second[0]) << 8) | quint8(frame->second[1]));
    const QJsonObject message = QJsonDocument::fromJson(frame->second).object();
    const QString type = message.value("t").toString();
    return type == u"refused"_qs ? type + ' ' + message.value("reason").toString() : type;
}

QByteArray joinMessage(const QString &code)
{
    return RawPhone::frame(
        0x81,
        QJsonDocument(QJsonObject{{"t", "join"}, {"code", code}, {"name", "요셉"}}).toJson(QJsonDocument::Compact));
}

} // namespace

TEST(PhoneLink, TenWrongCodesLockTheAddressOutAndCloseWith1008)
{
    LinkOnLoopback l;
    RawPhone guesser(l.server.port());
    ASSERT_TRUE(guesser.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(guesser), u"hello"_qs);
    const QString wrong = l.room.code() == u"0000"_qs ? u"0001"_qs : u"0000"_qs;
    for (int i = 1; i < PhoneRoom::kWrongCodesBeforeLockOut; ++i) {
        l.now += 1000; // one guess a second keeps within the message limit
        guesser.send(joinMessage(wrong));
        ASSERT_EQ(heard(guesser), u"refused code"_qs) << i;
    }
    guesser.send(joinMessage(wrong));
    EXPECT_EQ(heard(guesser), u"refused locked"_qs);
    EXPECT_EQ(heard(guesser), u"close 1008"_qs);

    // Another connection from the same address, now with the right code: still out.
    RawPhone again(l.server.port());
    ASSERT_TRUE(again.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(again), u"hello"_qs);
    again.send(joinMessage(l.room.code()));
    EXPECT_EQ(heard(again), u"refused locked"_qs);
    EXPECT_EQ(heard(again), u"close 1008"_qs);

    // Once the lock-out has run its time the right code seats the phone.
    l.now += PhoneRoom::kLockOutMs;
    RawPhone later(l.server.port());
    ASSERT_TRUE(later.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(later), u"hello"_qs);
    later.send(joinMessage(l.room.code()));
    EXPECT_EQ(heard(later), u"welcome"_qs);
    EXPECT_EQ(l.link.seatedCount(), 1);
}

TEST(PhoneLink, NewTeamsAskEachSeatedPhoneToChooseAndTheChoiceSeatsItAgain)
{
    LinkOnLoopback l;
    l.room.setMode(PhoneRoom::Mode::TeamTurns);
    l.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    RawPhone phone(l.server.port());
    ASSERT_TRUE(phone.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(phone), u"hello"_qs);
    phone.send(
        RawPhone::frame(0x81, R"({"t":"join","code":")" + l.room.code().toUtf8() + R"(","name":"요셉","team":0})"));
    ASSERT_EQ(heard(phone), u"welcome"_qs);

    l.room.setTeams({u"사랑"_qs, u"믿음"_qs, u"소망"_qs});
    const auto frame = phone.nextFrame();
    ASSERT_TRUE(frame);
    const QJsonObject teams = QJsonDocument::fromJson(frame->second).object();
    EXPECT_EQ(teams.value("t").toString(), u"teams"_qs);
    EXPECT_EQ(teams.value("teams").toVariant().toStringList(), (QStringList{u"사랑"_qs, u"믿음"_qs, u"소망"_qs}));
    EXPECT_EQ(teams.value("team").toInt(), -1);

    l.now += 1000;
    phone.send(RawPhone::frame(0x81, R"({"t":"team","team":2})"));
    const auto welcome = phone.nextFrame();
    ASSERT_TRUE(welcome);
    EXPECT_EQ(QJsonDocument::fromJson(welcome->second).object().value("team").toInt(), 2);
    EXPECT_EQ(l.room.player(0)->team, 2);

    // A second choice is not taken; a choice that is not a number is not the protocol.
    phone.send(RawPhone::frame(0x81, R"({"t":"team","team":0})"));
    phone.send(RawPhone::frame(0x81, R"({"t":"team","team":"0"})"));
    EXPECT_EQ(heard(phone), u"close 1008"_qs);
    EXPECT_EQ(l.room.player(0)->team, 2);
}

TEST(PhoneLink, TheListAfterAGameCarriesEachLinesPlaceWithEqualPointsSharingOne)
{
    LinkOnLoopback l;
    RawPhone phone(l.server.port());
    ASSERT_TRUE(phone.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(phone), u"hello"_qs);
    phone.send(joinMessage(l.room.code()));
    ASSERT_EQ(heard(phone), u"welcome"_qs);

    emit l.room.gameFinished(
        {{0, u"요셉"_qs, -1, 5}, {1, u"다윗"_qs, -1, 3}, {2, u"%1"_qs, -1, 3}, {3, u"룻"_qs, -1, -1}});
    const auto frame = phone.nextFrame();
    ASSERT_TRUE(frame);
    const QJsonObject scores = QJsonDocument::fromJson(frame->second).object();
    ASSERT_EQ(scores.value("t").toString(), u"scores"_qs);
    QList<int> places;
    QStringList names;
    for (const QJsonValue line : scores.value("lines").toArray()) {
        places.append(line.toObject().value("place").toInt());
        names.append(line.toObject().value("name").toString());
    }
    EXPECT_EQ(places, (QList<int>{1, 2, 2, 4}));
    EXPECT_EQ(names, (QStringList{u"요셉"_qs, u"다윗"_qs, u"%1"_qs, u"룻"_qs}));
}

namespace {

// The next message the phone hears, whole; an empty object for none.
QJsonObject nextMessage(RawPhone &phone)
{
    const auto frame = phone.nextFrame();
    return frame ? QJsonDocument::fromJson(frame->second).object() : QJsonObject();
}

} // namespace

// A game's points are its own: every seated phone hears a game start with none. A
// phone that comes back while the game runs with no round open (here, the pause after
// a wrong click) hears that the game is on, with its points in it, and then the next
// round; one that comes back after the game hears the list.
TEST(PhoneLink, APhoneBackDuringAGameWithNoRoundOpenKnowsTheGameIsOn)
{
    LinkOnLoopback l;
    RawPhone phone(l.server.port());
    ASSERT_TRUE(phone.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(phone), u"hello"_qs);
    phone.send(joinMessage(l.room.code()));
    const QJsonObject welcome = nextMessage(phone);
    ASSERT_EQ(welcome.value("t").toString(), u"welcome"_qs);
    const QString token = welcome.value("token").toString();

    l.game.start();
    EXPECT_EQ(nextMessage(phone), (QJsonObject{{"t", "started"}, {"points", 0}}));
    l.game.launch(2);
    ASSERT_EQ(heard(phone), u"round"_qs);
    phone.send(RawPhone::frame(0x81, R"({"t":"answer","round":1,"tile":2})"));
    ASSERT_EQ(heard(phone), u"closed"_qs);
    ASSERT_EQ(heard(phone), u"result"_qs);
    l.game.launch(3);
    ASSERT_EQ(heard(phone), u"round"_qs);
    l.game.pause();
    ASSERT_EQ(heard(phone), u"closed"_qs);

    // The page reloads in the pause.
    RawPhone reloaded(l.server.port());
    ASSERT_TRUE(reloaded.openWebSocket(l.server.port()));
    ASSERT_EQ(heard(reloaded), u"hello"_qs);
    reloaded.send(RawPhone::frame(
        0x81, QJsonDocument(QJsonObject{{"t", "rejoin"}, {"token", token}}).toJson(QJsonDocument::Compact)));
    ASSERT_EQ(heard(reloaded), u"welcome"_qs);
    EXPECT_EQ(nextMessage(reloaded), (QJsonObject{{"t", "started"}, {"points", 1}}));
    l.game.endPause();
    EXPECT_EQ(heard(reloaded), u"round"_qs) << "and the next round comes as to every phone";

    // The game ends; the next one starts every seat from no points.
    emit l.game.finished(0);
    ASSERT_EQ(heard(reloaded), u"closed"_qs);
    ASSERT_EQ(heard(reloaded), u"scores"_qs);
    l.game.start();
    EXPECT_EQ(nextMessage(reloaded), (QJsonObject{{"t", "started"}, {"points", 0}}));
    EXPECT_EQ(l.room.player(0)->points, 0);
}
