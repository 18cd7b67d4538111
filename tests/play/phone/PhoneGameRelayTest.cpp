#include "play/phone/PhoneGameRelay.h"
#include "FakePhoneGame.h"
#include "play/phone/PhoneRoom.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// A room that keeps one relay while the games behind it change.
struct RelayedRoom {
    RelayedRoom()
        : room(
              relay, [] { return qint64(0); }, [this] { return next++; })
    {
        room.setMode(PhoneRoom::Mode::TeamTurns);
        room.setTeams({QStringLiteral("사랑팀"), QStringLiteral("믿음팀")});
        player = room.join(QStringLiteral("10.0.0.9"), room.code(), QStringLiteral("하늘"), 1).player;
    }

    quint32 next = 1234;
    PhoneGameRelay relay;
    PhoneRoom room;
    int player = 0;
};

} // namespace

// A game left mid-round closes the round; the next game's rounds and answers go
// through, and a game that goes away leaves nothing behind.
TEST(PhoneGameRelay, TheRoomPlaysWhicheverGameIsCurrentAndAGameLeftMidRoundClosesItsRound)
{
    RelayedRoom r;
    auto first = std::make_unique<FakePhoneGame>(4);
    first->setTurn(1);
    r.relay.follow(first.get());
    first->start();
    first->launch(2);
    ASSERT_TRUE(r.room.roundOpen());
    EXPECT_EQ(r.room.answer(r.player, r.room.round(), 2), PhoneRoom::AnswerOutcome::Right);
    first->launch(3);
    QSignalSpy closed(&r.room, &PhoneRoom::roundClosed);
    QSignalSpy turns(&r.room, &PhoneRoom::turnChanged);

    // Between games: nothing runs, no answer reaches the old game, the turn stays.
    r.relay.follow(nullptr);
    first.reset();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(r.room.roundOpen());
    EXPECT_EQ(r.room.answer(r.player, r.room.round(), 3), PhoneRoom::AnswerOutcome::Stale);
    EXPECT_EQ(r.relay.turnTeam(), 1);
    EXPECT_EQ(turns.count(), 0);

    FakePhoneGame second(6);
    second.setTurn(0);
    r.relay.follow(&second);
    ASSERT_EQ(turns.count(), 1);
    EXPECT_EQ(turns.last().at(0).toInt(), 0) << "the new game's turn";
    second.setTurn(1);
    second.start();
    second.launch(5);
    ASSERT_TRUE(r.room.roundOpen());
    EXPECT_EQ(r.room.answer(r.player, r.room.round(), 5), PhoneRoom::AnswerOutcome::Right);
    EXPECT_EQ(second.answers, QList<int>{5});
    EXPECT_EQ(r.room.player(r.player)->points, 1) << "each game's points are its own";
}

// A game that already runs when the phones come to it is joined as it stands.
TEST(PhoneGameRelay, AGameAlreadyRunningOpensARoundAtOnce)
{
    RelayedRoom r;
    FakePhoneGame running(3);
    running.setTurn(1);
    running.start();
    running.launch(1);
    QSignalSpy started(&r.room, &PhoneRoom::gameStarted);
    QSignalSpy opened(&r.room, &PhoneRoom::roundOpened);
    r.relay.follow(&running);
    EXPECT_EQ(started.count(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(r.room.answer(r.player, r.room.round(), 1), PhoneRoom::AnswerOutcome::Right) << "the round is for tile 1";
}
