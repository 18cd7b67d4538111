#include "LaptopOnLoopback.h"
#include "QtPhone.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A class on loopback, every phone an independent client over Qt WebSockets.
struct ClassOnLoopback : LaptopOnLoopback {
    void seat(int count, const std::function<int(int)> &teamOf)
    {
        for (int i = 0; i < count; ++i) {
            phones.push_back(
                std::make_unique<QtPhone>(server.port(), QStringLiteral("폰%1").arg(i), teamOf(i), room.code()));
            phones.back()->open();
        }
        ASSERT_TRUE(waitUntil([&] { return link.seatedCount() == count; }));
    }

    std::vector<std::unique_ptr<QtPhone>> phones;
};

} // namespace

TEST(PhonesPlayAGame, SixtyPhonesPlayAWholeGameEveryoneForThemselves)
{
    ClassOnLoopback c;
    c.seat(60, [](int) { return -1; });
    QSignalSpy answered(&c.play, &GamePlay::tileAnswered);
    // Every phone answers every round at once: a third with a wrong tile, the rest right.
    for (std::size_t i = 0; i < c.phones.size(); ++i) {
        c.phones[i]->onRound = [&c, i](const QJsonObject &round) {
            const QJsonArray covered = round.value("covered").toArray();
            const int right = c.play.currentTile();
            if (i % 3 == 0 && covered.size() > 1)
                return covered.at(covered.at(0).toInt() == right ? 1 : 0).toInt();
            return right;
        };
    }
    ASSERT_TRUE(c.session.start());
    ASSERT_TRUE(waitUntil([&] { return c.play.state() == GameState::Finish; }));
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &phone : c.phones) {
            if (phone->heard(u"scores"_qs).isEmpty())
                return false;
        }
        return true;
    }));

    // Each tile was uncovered once, by one phone, and no wrong answer reached the board.
    EXPECT_EQ(answered.size(), c.play.tileCount());
    for (const QList<QVariant> &a : answered)
        EXPECT_TRUE(a.at(1).toBool());
    int rights = 0;
    int wrongs = 0;
    for (const auto &phone : c.phones) {
        for (const QJsonObject &result : phone->heard(u"result"_qs)) {
            if (!result.value("late").toBool()) // a late tap counts nothing
                (result.value("right").toBool() ? rights : wrongs)++;
        }
    }
    EXPECT_EQ(rights, c.play.tileCount());
    EXPECT_EQ(c.sumOfPoints(), rights - wrongs);
    EXPECT_FALSE(c.play.isRunning(PlayTimer::Pause)) << "the board never stopped for a phone";

    // Each phone's last result shows its own points, and the scoreboard is in order.
    for (int i = 0; i < c.room.playerCount(); ++i) {
        const QList<QJsonObject> results = c.phones[std::size_t(i)]->heard(u"result"_qs);
        if (!results.isEmpty()) {
            EXPECT_EQ(results.last().value("points").toInt(), c.room.player(i)->points) << i;
        }
    }
    // The phones hear the top of the class and their own place, not all sixty.
    const QJsonObject scores = c.phones[0]->heard(u"scores"_qs).last();
    const QJsonArray lines = scores.value("lines").toArray();
    EXPECT_EQ(scores.value("players").toInt(), 60);
    ASSERT_GE(lines.size(), PhoneLink::kTopLines);
    ASSERT_LE(lines.size(), PhoneLink::kTopLines + 1);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines.at(i - 1).toObject().value("points").toInt(), lines.at(i).toObject().value("points").toInt());
}

TEST(PhonesPlayAGame, SixtyPhonesInTwoTeamsOnlyTheTeamWhoseTurnItIsCounts)
{
    ClassOnLoopback c;
    c.room.setMode(PhoneRoom::Mode::TeamTurns);
    c.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    c.session.teams().setTeams({u"1팀"_qs, u"2팀"_qs});
    c.session.teams().pickTeam(1);
    c.seat(60, [](int i) { return i % 2; });
    QSignalSpy answered(&c.play, &GamePlay::tileAnswered);
    // The pause after a wrong answer ends as soon as the loop comes back to it.
    QObject::connect(&c.game, &PhoneGame::pauseStarted, &c.play,
                     [&c] { QTimer::singleShot(0, &c.play, &GamePlay::endPause); });
    int rounds = 0;
    for (std::size_t i = 0; i < c.phones.size(); ++i) {
        c.phones[i]->onRound = [&c, &rounds, i](const QJsonObject &round) {
            if (i == 0)
                ++rounds;
            // Everyone taps; on every third round the first tap of team 2 may be wrong.
            const QJsonArray covered = round.value("covered").toArray();
            const int right = c.play.currentTile();
            if (i == 1 && round.value("round").toInt() % 3 == 0 && covered.size() > 1)
                return covered.at(covered.at(0).toInt() == right ? 1 : 0).toInt();
            return right;
        };
    }
    ASSERT_TRUE(c.session.start());
    ASSERT_TRUE(waitUntil([&] { return c.play.state() == GameState::Finish; }));
    ASSERT_TRUE(waitUntil([&] { return !c.phones[0]->heard(u"scores"_qs).isEmpty(); }));

    // Exactly one answer per round reached the board, as one click would.
    int counted = 0;
    for (std::size_t i = 0; i < c.phones.size(); ++i) {
        int results = 0;
        for (const QJsonObject &result : c.phones[i]->heard(u"result"_qs))
            results += result.value("late").toBool() ? 0 : 1; // a late tap counts nothing
        counted += results;
        if (i % 2 == 0) {
            EXPECT_EQ(results, 0) << "team 1 waits for its turn, phone " << i;
            EXPECT_EQ(c.room.player(int(i))->points, 0);
        }
    }
    EXPECT_EQ(counted, answered.size());
    EXPECT_LE(counted, c.room.round());
    EXPECT_EQ(c.sumOfPoints(), c.play.tileCount() - (answered.size() - c.play.tileCount()));
    // A waiting team's answer is ignored: for the other team's turn, or, when it
    // arrives after the round has moved on, as late.
    for (const QJsonObject &ignored : c.phones[0]->heard(u"ignored"_qs)) {
        const QString reason = ignored.value("reason").toString();
        EXPECT_TRUE(reason == u"turn"_qs || reason == u"stale"_qs) << reason.toStdString();
    }
}

TEST(PhonesPlayAGame, APhoneThatReloadsRejoinsItsSeatAndCannotAnswerATileTwice)
{
    ClassOnLoopback c;
    c.seat(2, [](int) { return -1; });
    QtPhone &phone = *c.phones[0];
    ASSERT_TRUE(c.session.start());
    ASSERT_TRUE(waitUntil([&] { return !phone.heard(u"round"_qs).isEmpty(); }));
    const QJsonObject round = phone.heard(u"round"_qs).last();
    const int wrong = c.play.currentTile() + 1;
    phone.send({{"t", "answer"}, {"round", round.value("round")}, {"tile", wrong}});
    ASSERT_TRUE(waitUntil([&] { return !phone.heard(u"result"_qs).isEmpty(); }));
    EXPECT_EQ(c.room.player(0)->points, -1);

    // The page reloads: a new connection with the token kept in the browser.
    const QByteArray token = phone.token();
    phone.socket().close();
    QtPhone reloaded(c.server.port(), u"아무개"_qs, -1, u"0000"_qs);
    reloaded.setToken(token);
    reloaded.open();
    ASSERT_TRUE(waitUntil([&] { return !reloaded.heard(u"welcome"_qs).isEmpty(); }));
    const QJsonObject welcome = reloaded.heard(u"welcome"_qs).last();
    EXPECT_EQ(welcome.value("name").toString(), u"폰0"_qs);
    EXPECT_EQ(welcome.value("points").toInt(), -1);
    EXPECT_EQ(c.room.playerCount(), 2);
    // The open round is sent again to catch up, and the tile tried before is not taken twice.
    ASSERT_TRUE(waitUntil([&] { return !reloaded.heard(u"round"_qs).isEmpty(); }));
    EXPECT_EQ(reloaded.heard(u"round"_qs).last().value("round"), round.value("round"));
    c.now += PhoneRoom::kShutOutMs;
    reloaded.send({{"t", "answer"}, {"round", round.value("round")}, {"tile", wrong}});
    ASSERT_TRUE(waitUntil([&] { return !reloaded.heard(u"ignored"_qs).isEmpty(); }));
    EXPECT_EQ(reloaded.heard(u"ignored"_qs).last().value("reason").toString(), u"repeated"_qs);
    EXPECT_EQ(c.room.player(0)->points, -1);

    // A made-up token is refused.
    QtPhone stranger(c.server.port(), u"x"_qs, -1, u"0000"_qs);
    stranger.setToken("0123456789abcdef0123456789abcdef");
    stranger.open();
    ASSERT_TRUE(waitUntil([&] { return !stranger.heard(u"refused"_qs).isEmpty(); }));
    EXPECT_EQ(stranger.heard(u"refused"_qs).last().value("reason").toString(), u"token"_qs);
}

TEST(PhonesPlayAGame, MessagesThatAreNotTheProtocolCloseWith1008)
{
    ClassOnLoopback c;
    struct Case {
        const char *name;
        QString text;
    };
    const QList<Case> cases{
        {"not JSON", u"{"_qs},
        {"not an object", u"[1]"_qs},
        {"unknown type", u"{\"t\":\"hack\"}"_qs},
        {"an answer before joining", u"{\"t\":\"answer\",\"round\":1,\"tile\":0}"_qs},
        {"a code that is not text", u"{\"t\":\"join\",\"code\":1234,\"name\":\"a\"}"_qs},
        {"a fractional team", u"{\"t\":\"join\",\"code\":\"1\",\"name\":\"a\",\"team\":0.5}"_qs},
    };
    for (const Case &bad : cases) {
        QtPhone phone(c.server.port(), u"a"_qs, -1, QString()); // greeted, never joining
        phone.open();
        ASSERT_TRUE(waitUntil([&] { return !phone.heard(u"hello"_qs).isEmpty(); }));
        QSignalSpy closed(&phone.socket(), &QWebSocket::disconnected);
        phone.socket().sendTextMessage(bad.text);
        ASSERT_TRUE(closed.wait(5000)) << bad.name;
        EXPECT_EQ(phone.socket().closeCode(), QWebSocketProtocol::CloseCodePolicyViolated) << bad.name;
    }
}
