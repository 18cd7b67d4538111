#include "FakePhoneGame.h"
#include "play/EachOnOwnGame.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// Attacks on the seats: one device taking many, a class's worth from many devices,
// seats never freed, one device in two teams, and the join code guessed from many
// addresses at once.

namespace {

using Outcome = PhoneRoom::JoinOutcome;
using Choice = PhoneRoom::TeamChoice;

struct Room {
    Room()
        : game(6), room(
                       game, [this] { return now; }, [this] { return next++; })
    {
        room.newCode();
    }
    PhoneRoom::Join join(const QString &address, const QString &name, int team = -1)
    {
        return room.join(address, room.code(), name, team);
    }
    static QString address(int n) { return u"10.1."_qs + QString::number(n / 250) + u'.' + QString::number(n % 250); }

    qint64 now = 0;
    quint32 next = 1234;
    FakePhoneGame game;
    PhoneRoom room;
};

} // namespace

TEST(PhoneRoomSeats, EachDeviceAndTheWholeRoomHoldAtMostTheirSeats)
{
    const SeatLimits limits;
    ASSERT_EQ(limits.seatsPerAddress, 4);
    ASSERT_EQ(limits.seatsTotal, 200);

    Room r;
    for (int i = 0; i < limits.seatsPerAddress; ++i)
        ASSERT_EQ(r.join(u"10.0.0.5"_qs, u"태블릿"_qs).outcome, Outcome::Joined) << i;
    const PhoneRoom::Join fifth = r.join(u"10.0.0.5"_qs, u"하나더"_qs);
    EXPECT_EQ(fifth.outcome, Outcome::AddressFull);
    EXPECT_EQ(r.room.playerCount(), limits.seatsPerAddress);

    // The rest of the class fills the room from other devices, up to its size.
    int n = 0;
    while (r.room.playerCount() < limits.seatsTotal)
        ASSERT_EQ(r.join(Room::address(n++), u"학생"_qs).outcome, Outcome::Joined) << n;
    EXPECT_EQ(r.join(Room::address(n++), u"늦은"_qs).outcome, Outcome::RoomFull);
    EXPECT_EQ(r.room.playerCount(), limits.seatsTotal);

    // A full room still takes its own players back, from any address.
    const QByteArray token = r.room.player(0)->token;
    EXPECT_EQ(r.room.rejoin(u"10.9.9.9"_qs, token).outcome, Outcome::Rejoined);
    EXPECT_EQ(r.room.standings().size(), limits.seatsTotal);
}

TEST(PhoneRoomSeats, ASeatLongWithoutItsPhoneGivesWayOnlyWhenItsAddressOrTheRoomIsFull)
{
    struct Case {
        const char *what;
        bool roomFull; // else the address is
    };
    for (const Case c : {Case{"address full", false}, Case{"room full", true}}) {
        SCOPED_TRACE(c.what);
        Room r;
        SeatLimits limits;
        limits.seatsTotal = 6;
        r.room.setLimits(limits);
        const QString tablet = u"10.0.0.5"_qs;
        QList<int> seats;
        for (int i = 0; i < 4; ++i)
            seats.append(r.join(tablet, u"자리"_qs).player);
        if (c.roomFull) {
            r.join(u"10.0.0.6"_qs, u"옆"_qs);
            r.join(u"10.0.0.7"_qs, u"옆"_qs);
        }
        const QString newcomer = c.roomFull ? u"10.0.0.8"_qs : tablet;
        const Outcome full = c.roomFull ? Outcome::RoomFull : Outcome::AddressFull;
        ASSERT_EQ(r.join(newcomer, u"새"_qs).outcome, full);
        // In a full room only seats that answered wait the idle time; on a full
        // device even a seat that never answered does.
        if (c.roomFull) {
            r.game.start();
            r.game.launch(0);
            for (int seat : seats)
                ASSERT_EQ(r.room.answer(seat, r.room.round(), 5), PhoneRoom::AnswerOutcome::Wrong);
        }

        // Two seats lose their phones, the second a minute later; the others keep theirs.
        r.room.seatLeft(seats[2]);
        r.now += 60'000;
        r.room.seatLeft(seats[1]);
        const QByteArray oldest = r.room.player(seats[2])->token;
        r.now += limits.idleSeatMs - 60'000 - 1;
        EXPECT_EQ(r.join(newcomer, u"새"_qs).outcome, full) << "not gone long enough";
        r.now += 1;
        const PhoneRoom::Join joined = r.join(newcomer, u"새"_qs);
        ASSERT_EQ(joined.outcome, Outcome::Joined);
        EXPECT_EQ(joined.player, seats[2]) << "the seat gone longest gives way";
        EXPECT_EQ(r.room.rejoin(u"10.0.0.9"_qs, oldest).outcome, Outcome::UnknownToken);
        EXPECT_EQ(r.room.player(seats[1])->nickname, u"자리2"_qs) << "the other idle seat stays";
        EXPECT_EQ(r.room.playerCount(), c.roomFull ? 6 : 4);

        // A seat that came back is never taken, however long it was gone before.
        r.room.seatConnected(seats[1]);
        r.now += 10 * limits.idleSeatMs;
        EXPECT_EQ(r.join(newcomer, u"또"_qs).outcome, full);
    }
}

// A crowd that joins and hangs up must not shut the class out for the idle time: in a
// full room a seat whose phone has gone and that never answered gives way at once,
// the one gone longest first; a seat that answered in any game, right or wrong and
// each on their own too, waits the idle time, and a seat with its phone never goes.
TEST(PhoneRoomSeats, InAFullRoomASeatThatNeverAnsweredGivesWayAsSoonAsItsPhoneGoes)
{
    Room r;
    SeatLimits limits;
    limits.seatsTotal = 6;
    r.room.setLimits(limits);
    QList<int> seats;
    for (int i = 0; i < 6; ++i) {
        seats.append(r.join(Room::address(i), u"자리"_qs).player);
        r.room.seatConnected(seats.last());
    }
    enum { Right, EachWrong, Stays, GoneFirst, GoneNext, Stays2 };

    // Seat EachWrong answers once (wrongly) in a game each on their own: it ends with 0
    // points, but it answered. Then seat Right answers in a game of the board's own.
    r.room.setMode(PhoneRoom::Mode::EachOnOwn);
    EachOnOwnGame &each = r.room.eachOnOwn().game();
    EachOnOwnGame::Setup setup;
    setup.tileTexts = QStringList{u"가"_qs, u"나"_qs};
    setup.passageMs = [](int) { return qint64{8'000}; };
    ASSERT_TRUE(each.start(setup));
    ASSERT_EQ(r.room.answer(seats[EachWrong], each.word(), 1 - each.wordTile()), PhoneRoom::AnswerOutcome::Counted);
    each.stop();
    r.room.setMode(PhoneRoom::Mode::Everyone);
    ASSERT_EQ(r.room.player(seats[EachWrong])->points, 0);
    r.game.start();
    r.game.launch(0);
    ASSERT_EQ(r.room.answer(seats[Right], r.room.round(), 0), PhoneRoom::AnswerOutcome::Right);

    r.room.seatLeft(seats[Right]);
    r.now += 10;
    r.room.seatLeft(seats[EachWrong]);
    r.room.seatLeft(seats[GoneFirst]);
    r.now += 10;
    r.room.seatLeft(seats[GoneNext]);
    const QByteArray goneFirstToken = r.room.player(seats[GoneFirst])->token;

    const PhoneRoom::Join first = r.join(u"10.0.0.8"_qs, u"새"_qs);
    ASSERT_EQ(first.outcome, Outcome::Joined) << "no wait for a seat that never answered";
    EXPECT_EQ(first.player, seats[GoneFirst]);
    EXPECT_EQ(r.room.rejoin(u"10.0.0.9"_qs, goneFirstToken).outcome, Outcome::UnknownToken);
    const PhoneRoom::Join second = r.join(u"10.0.0.10"_qs, u"새"_qs);
    ASSERT_EQ(second.outcome, Outcome::Joined);
    EXPECT_EQ(second.player, seats[GoneNext]);
    EXPECT_EQ(r.join(u"10.0.0.11"_qs, u"새"_qs).outcome, Outcome::RoomFull)
        << "seats that answered wait, seats with their phones stay";
    EXPECT_EQ(r.room.player(seats[Right])->points, 1);
    EXPECT_NE(r.room.player(seats[Stays]), nullptr);
    EXPECT_NE(r.room.player(seats[Stays2]), nullptr);

    // After the idle time those that answered give way as before, the one gone longest first.
    r.now += limits.idleSeatMs - 20;
    const PhoneRoom::Join third = r.join(u"10.0.0.12"_qs, u"새"_qs);
    ASSERT_EQ(third.outcome, Outcome::Joined);
    EXPECT_EQ(third.player, seats[Right]);
    EXPECT_EQ(r.join(u"10.0.0.13"_qs, u"새"_qs).outcome, Outcome::RoomFull) << "ten minutes less 10 ms";
    r.now += 10;
    EXPECT_EQ(r.join(u"10.0.0.13"_qs, u"새"_qs).player, seats[EachWrong]);
}

TEST(PhoneRoomSeats, AnUndoneSeatLeavesNoTraceAndIsTakenByTheNextJoin)
{
    Room r;
    QSignalSpy changed(&r.room, &PhoneRoom::playersChanged);
    const int first = r.join(u"10.0.0.5"_qs, u"철수"_qs).player;
    const PhoneRoom::Join undone = r.join(u"10.0.0.5"_qs, u"철수"_qs);
    ASSERT_EQ(r.room.player(undone.player)->nickname, u"철수2"_qs);
    const QByteArray token = r.room.player(undone.player)->token;
    const int third = r.join(u"10.0.0.5"_qs, u"영희"_qs).player;

    r.room.unseat(undone.player);
    EXPECT_EQ(r.room.player(undone.player), nullptr);
    EXPECT_EQ(r.room.playerCount(), 2);
    EXPECT_EQ(r.room.rejoin(u"10.0.0.5"_qs, token).outcome, Outcome::UnknownToken);
    EXPECT_EQ(r.room.standings().size(), 2);
    EXPECT_EQ(r.room.countsByTeam(), QList<int>{2});
    EXPECT_EQ(changed.size(), 4);

    // Its name, its place on the device and its number are free again.
    const PhoneRoom::Join again = r.join(u"10.0.0.5"_qs, u"철수2"_qs);
    ASSERT_EQ(again.outcome, Outcome::Joined);
    EXPECT_EQ(again.player, undone.player);
    EXPECT_EQ(r.room.player(again.player)->nickname, u"철수2"_qs);
    EXPECT_EQ(r.room.player(again.player)->points, 0);
    EXPECT_EQ(r.join(u"10.0.0.5"_qs, u"민수"_qs).outcome, Outcome::Joined);
    EXPECT_EQ(r.join(u"10.0.0.5"_qs, u"하나더"_qs).outcome, Outcome::AddressFull);
    EXPECT_EQ(r.room.player(first)->nickname, u"철수"_qs);
    EXPECT_EQ(r.room.player(third)->nickname, u"영희"_qs);
}

TEST(PhoneRoomSeats, ADevicesSeatsAreAllInOneTeam)
{
    Room r;
    r.room.setMode(PhoneRoom::Mode::TeamTurns);
    r.room.setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
    const QString tablet = u"10.0.0.5"_qs;
    const int a = r.join(tablet, u"가"_qs, 0).player;
    EXPECT_EQ(r.join(tablet, u"나"_qs, 1).outcome, Outcome::OtherTeamOnDevice);
    const int b = r.join(tablet, u"나"_qs, 0).player;
    const PhoneRoom::Join elsewhere = r.join(u"10.0.0.6"_qs, u"다"_qs, 1);
    ASSERT_EQ(elsewhere.outcome, Outcome::Joined);

    // The other team's seat, brought back to the tablet by its token, is refused there.
    const QByteArray token = r.room.player(elsewhere.player)->token;
    EXPECT_EQ(r.room.rejoin(tablet, token).outcome, Outcome::OtherTeamOnDevice);
    EXPECT_EQ(r.room.rejoin(u"10.0.0.6"_qs, token).outcome, Outcome::Rejoined);

    // New teams: the first choice on the device decides for its other seats.
    r.room.setTeams({u"1팀"_qs, u"2팀"_qs, u"3팀"_qs});
    EXPECT_EQ(r.room.chooseTeam(a, 2), Choice::Chosen);
    EXPECT_EQ(r.room.chooseTeam(b, 0), Choice::OtherTeamOnDevice);
    EXPECT_EQ(r.room.player(b)->team, -1);
    EXPECT_EQ(r.room.chooseTeam(b, 2), Choice::Chosen);
    EXPECT_EQ(r.join(tablet, u"라"_qs, 1).outcome, Outcome::OtherTeamOnDevice);
    EXPECT_EQ(r.join(tablet, u"라"_qs, 2).outcome, Outcome::Joined);

    // Without teams there is nothing to keep apart.
    r.room.setTeams({});
    EXPECT_EQ(r.join(tablet, u"마"_qs).outcome, Outcome::Joined);
}

TEST(PhoneRoomSeats, WrongCodesFromManyAddressesTogetherChangeTheCode)
{
    Room r;
    QSignalSpy codeChanged(&r.room, &PhoneRoom::codeChanged);
    const QString code = r.room.code();
    const QString wrong = code == u"0000"_qs ? u"0001"_qs : u"0000"_qs;
    // Each address stays under its own lock-out: only the count over all of them
    // stops the guessing.
    const int overall = JoinCodeGuard::kWrongCodesOverall;
    ASSERT_LT((overall + 3) / 4, PhoneRoom::kWrongCodesBeforeLockOut);

    // Spread over more than a minute, as many wrong codes change nothing.
    for (int i = 0; i < overall - 1; ++i)
        EXPECT_EQ(r.room.join(Room::address(i % 4), wrong, u"x"_qs, -1).outcome, Outcome::WrongCode);
    r.now += JoinCodeGuard::kOverallWindowMs;
    for (int i = 0; i < overall - 1; ++i)
        r.room.join(Room::address(500 + i), wrong, u"x"_qs, -1);
    EXPECT_EQ(r.room.code(), code);
    EXPECT_TRUE(codeChanged.isEmpty());

    // Within one minute, from a thousand addresses one guess each: the code changes
    // at the limit, and again at each limit after it.
    r.now += JoinCodeGuard::kOverallWindowMs;
    QStringList codes{code};
    for (int i = 0; i < 1000; ++i) {
        const QString before = r.room.code();
        const QString guess = before == u"0000"_qs ? u"0001"_qs : u"0000"_qs;
        r.room.join(Room::address(1000 + i), guess, u"x"_qs, -1);
        if (r.room.code() != before)
            codes.append(r.room.code());
    }
    EXPECT_EQ(codes.size(), 1 + 1000 / overall);
    ASSERT_EQ(codeChanged.size(), codes.size() - 1);
    EXPECT_EQ(codeChanged.last().at(0).toString(), r.room.code());
    for (qsizetype i = 1; i < codes.size(); ++i)
        EXPECT_NE(codes[i], codes[i - 1]);

    // The old code seats nobody; the one the panel shows now does.
    EXPECT_EQ(r.room.join(u"10.5.5.5"_qs, code, u"철수"_qs, -1).outcome, Outcome::WrongCode);
    EXPECT_EQ(r.join(u"10.5.5.6"_qs, u"철수"_qs).outcome, Outcome::Joined);
    // Guessed tokens are too long to guess: they never change the code.
    const QString now = r.room.code();
    for (int i = 0; i < 2 * overall; ++i)
        r.room.rejoin(Room::address(3000 + i), QByteArray::number(i));
    EXPECT_EQ(r.room.code(), now);
}

TEST(PhoneRoomSeats, ManyAddressesGuessingAreForgottenWithoutLosingALockOut)
{
    Room r;
    const QString wrong = r.room.code() == u"0000"_qs ? u"0001"_qs : u"0000"_qs;
    for (int i = 0; i < PhoneRoom::kWrongCodesBeforeLockOut; ++i)
        r.room.join(u"10.0.0.5"_qs, wrong, u"x"_qs, -1);
    // Thousands of other addresses guess once each, far more than are remembered.
    for (int i = 0; i < 3 * JoinCodeGuard::kAddressesRemembered; ++i)
        r.room.join(Room::address(i), u"9999"_qs == r.room.code() ? u"9998"_qs : u"9999"_qs, u"x"_qs, -1);
    EXPECT_EQ(r.join(u"10.0.0.5"_qs, u"x"_qs).outcome, Outcome::LockedOut);
    r.now += PhoneRoom::kLockOutMs;
    EXPECT_EQ(r.join(u"10.0.0.5"_qs, u"x"_qs).outcome, Outcome::Joined);
}

TEST(PhoneRoomNames, LookAlikeNamesAreOneNameAndEveryDuplicateGetsItsOwnNumber)
{
    Room r;
    SeatLimits limits;
    limits.seatsTotal = 1000;
    r.room.setLimits(limits);
    const int composed = r.join(u"10.0.0.1"_qs, u"한"_qs).player;
    const int decomposed = r.join(u"10.0.0.2"_qs, u"\u1112\u1161\u11AB"_qs).player;
    EXPECT_EQ(r.room.player(composed)->nickname, u"한"_qs);
    EXPECT_EQ(r.room.player(decomposed)->nickname, u"한2"_qs) << "stored composed, and numbered as the same name";

    // A class's worth of one name and more: each a name of its own, in order.
    QSet<QString> names;
    for (int i = 0; i < 900; ++i) {
        const PhoneRoom::Join joined = r.join(Room::address(i), u"철수"_qs);
        ASSERT_EQ(joined.outcome, Outcome::Joined) << i;
        names.insert(r.room.player(joined.player)->nickname);
    }
    EXPECT_EQ(names.size(), 900);
    EXPECT_TRUE(names.contains(u"철수900"_qs));
}
