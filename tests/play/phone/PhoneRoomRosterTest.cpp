/*
 * Tests how `PhoneRoom` handles a class roster. `setRoster` keeps a sorted, deduplicated and
 * bounded list of children, and `joinAs` seats a roster child once by id. `join` seats a visitor
 * whose typed name is numbered against roster names as well as seated ones. The `Room` fixture
 * supplies a `FakePhoneGame`, a clock read from `now` and a counter `next` for the values the room
 * generates. Its helpers pass `room.code()` so that joins get past the code check. The tests cover
 * seat limits, device team rules, freeing, leaving, rejoining by token and play in every mode.
 */
#include "FakePhoneGame.h"
#include "play/EachOnOwnGame.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

// A class with a roster: children sit down by name, visitors type a nickname.

namespace {

using Outcome = PhoneRoom::JoinOutcome;

// The class of these tests: ids as the record gives them, names out of order.
const QList<RosterName> kClass{{7, u"이서연"_qs}, {3, u"김민준"_qs}, {12, u"박지호"_qs}, {5, u"최하은"_qs}};
// Each id matches its entry in `kClass`. The ids are not sequential and `kClass` is not in name
// order, so sorting and lookup by id are both exercised.
constexpr qint64 kMinjun = 3;
constexpr qint64 kSeoyeon = 7;
constexpr qint64 kJiho = 12;
constexpr qint64 kHaeun = 5;

// `game` is declared before `room`, so it is built first and exists when the room is constructed
// with it. The two lambdas read `now` and `next` through `this` at each call, which lets a test
// move the clock between steps.
struct Room {
    Room()
        : game(6), room(
                       game, [this] { return now; }, [this] { return next++; })
    {
        // A code is created before anything joins, because both helpers below pass `room.code()`.
        room.newCode();
        room.setRoster(kClass);
    }
    // A team of -1 means no team is chosen yet; a seat joined this way shows team -1.
    PhoneRoom::Join as(const QString &address, qint64 child, int team = -1)
    {
        return room.joinAs(address, room.code(), child, team);
    }
    PhoneRoom::Join visitor(const QString &address, const QString &name, int team = -1)
    {
        return room.join(address, room.code(), name, team);
    }
    QString nickname(int player) const { return room.player(player)->nickname; }
    static QString address(int n) { return u"10.2."_qs + QString::number(n / 250) + u'.' + QString::number(n % 250); }

    qint64 now = 0;
    quint32 next = 1234;
    FakePhoneGame game;
    PhoneRoom room;
};

} // namespace

// `setRoster` keeps the first entry for a repeated id and drops the later one. It also drops id 0
// and names that are blank after trimming. Over-long names are cut like a nickname, and the list
// is sorted.
TEST(PhoneRoomRoster, TheRosterIsKeptIn가나다OrderWithoutBlankOrRepeatedChildren)
{
    Room r;
    QList<RosterName> given = kClass;
    given.append({kMinjun, u"또 김민준"_qs}); // the same child again
    given.append({0, u"번호 없음"_qs});
    given.append({40, u" \t "_qs});
    // This name is 18 characters long; the expected roster entry keeps its first 16.
    given.append({41, u"아주아주아주아주아주아주긴이름입니다"_qs});
    r.room.setRoster(given);
    QStringList names;
    for (const RosterName &child : r.room.roster())
        names.append(child.name);
    EXPECT_EQ(names, (QStringList{u"김민준"_qs, u"박지호"_qs, u"아주아주아주아주아주아주긴이름입"_qs, u"이서연"_qs,
                                  u"최하은"_qs}))
        << "a name is cut to a nickname's length, as the phones show it";

    // The room takes only so many names, and so the phones' list stays bounded.
    SeatLimits limits;
    // With `rosterNames` = 2, the room keeps the first two names in sorted order. The child with
    // id `kSeoyeon` sorts later, so joining as that child returns `NotOnRoster`.
    limits.rosterNames = 2;
    r.room.setLimits(limits);
    r.room.setRoster(kClass);
    ASSERT_EQ(r.room.roster().size(), 2);
    EXPECT_EQ(r.room.roster().at(1).name, u"박지호"_qs);
    EXPECT_EQ(r.as(u"10.0.0.1"_qs, kSeoyeon).outcome, Outcome::NotOnRoster) << "beyond the bound";
}

// The steps share one room and run in order. Later outcomes, such as the numbers given to
// visitors, depend on the seats taken in earlier steps.
TEST(PhoneRoomRoster, ChildrenJoinByNameOnceEachAndVisitorsAreNumberedAgainstTheRoster)
{
    Room r;
    QSignalSpy seated(&r.room, &PhoneRoom::childSeated);
    // Picks a four-digit code that differs from the current one, whatever that code is.
    const QString wrongCode = r.room.code() == u"0000"_qs ? u"0001"_qs : u"0000"_qs;
    struct Step {
        const char *what;
        QString address;
        qint64 child; // 0: a visitor typing `name`
        QString name;
        bool rightCode;
        Outcome outcome;
        QString nickname; // the seat's, when joined
    };
    const Step steps[] = {
        {"a child taps its name", u"10.0.0.1"_qs, kMinjun, {}, true, Outcome::Joined, u"김민준"_qs},
        {"the same name on another phone", u"10.0.0.2"_qs, kMinjun, {}, true, Outcome::NameTaken, {}},
        {"the same name again on its own phone", u"10.0.0.1"_qs, kMinjun, {}, true, Outcome::NameTaken, {}},
        {"an id not on the roster", u"10.0.0.2"_qs, 99, {}, true, Outcome::NotOnRoster, {}},
        {"a name with a wrong code", u"10.0.0.2"_qs, kSeoyeon, {}, false, Outcome::WrongCode, {}},
        {"a visitor typing a seated child's name", u"10.0.0.3"_qs, 0, u"김민준"_qs, true, Outcome::Joined,
         u"김민준2"_qs},
        {"a visitor typing a child's name not yet seated", u"10.0.0.4"_qs, 0, u"이서연"_qs, true, Outcome::Joined,
         u"이서연2"_qs},
        {"that child comes later, with its own name",
         u"10.0.0.2"_qs,
         kSeoyeon,
         {},
         true,
         Outcome::Joined,
         u"이서연"_qs},
        {"another visitor, the same name", u"10.0.0.5"_qs, 0, u"이서연"_qs, true, Outcome::Joined, u"이서연3"_qs},
        {"a visitor with a name of their own", u"10.0.0.6"_qs, 0, u"하늘"_qs, true, Outcome::Joined, u"하늘"_qs},
    };
    // `ASSERT_EQ` on the outcome ends the test at the first wrong outcome, because every later
    // step relies on the seats taken before it.
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const QString code = step.rightCode ? r.room.code() : wrongCode;
        const PhoneRoom::Join joined = step.child != 0 ? r.room.joinAs(step.address, code, step.child, -1)
                                                       : r.room.join(step.address, code, step.name, -1);
        ASSERT_EQ(joined.outcome, step.outcome);
        if (joined.outcome != Outcome::Joined)
            continue;
        EXPECT_EQ(r.nickname(joined.player), step.nickname);
        // A visitor's seat has `childId` 0, matching the step's `child` of 0.
        EXPECT_EQ(r.room.player(joined.player)->childId, step.child);
        if (step.child != 0) {
            EXPECT_EQ(r.room.seatOfChild(step.child), joined.player);
        }
    }
    // Only `joinAs` emits `childSeated`, once for each child seated. Visitors, even those typing a
    // roster name, emit nothing.
    ASSERT_EQ(seated.size(), 2) << "only children seated by name are told";
    EXPECT_EQ(seated.at(0).at(0).toLongLong(), kMinjun);
    EXPECT_EQ(seated.at(1).at(0).toLongLong(), kSeoyeon);

    // Without a roster no name is on it, and typed nicknames are as before.
    r.room.setRoster({});
    EXPECT_EQ(r.as(u"10.0.0.7"_qs, kJiho).outcome, Outcome::NotOnRoster);
    const PhoneRoom::Join typed = r.visitor(u"10.0.0.7"_qs, u"박지호"_qs);
    ASSERT_EQ(typed.outcome, Outcome::Joined);
    EXPECT_EQ(r.nickname(typed.player), u"박지호"_qs);
}

// With `visitorSeats` = 3 and `seatsTotal` = 4, a fourth visitor is refused. All four children
// still join, which brings the room to 7 seats, above `seatsTotal`.
TEST(PhoneRoomRoster, ACrowdOfVisitorsNeverTakesAChildsPlaceWhileDeviceLimitsHoldForEveryone)
{
    Room r;
    SeatLimits limits;
    limits.visitorSeats = 3;
    limits.seatsTotal = 4;
    r.room.setLimits(limits);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(r.visitor(Room::address(i), u"손님"_qs).outcome, Outcome::Joined) << i;
    EXPECT_EQ(r.visitor(Room::address(3), u"손님"_qs).outcome, Outcome::VisitorsFull);

    // Every child of the class still sits down, beyond the room's count too.
    for (const qint64 child : {kMinjun, kSeoyeon, kJiho, kHaeun})
        EXPECT_EQ(r.as(Room::address(10 + int(child)), child).outcome, Outcome::Joined) << child;
    EXPECT_EQ(r.room.playerCount(), 7);
    EXPECT_EQ(r.visitor(Room::address(3), u"손님"_qs).outcome, Outcome::VisitorsFull);

    // With room to spare in the whole room, only the visitors' part is full.
    limits.seatsTotal = 200;
    r.room.setLimits(limits);

    // A visitor gone without answering gives way to the next visitor at once; a child
    // gone the same way keeps its seat, even with the whole room full.
    const int goneChild = r.room.seatOfChild(kJiho);
    // A child's seat that lost its phone does not give way: the visitor limit still refuses the
    // newcomer.
    r.room.seatLeft(goneChild);
    EXPECT_EQ(r.visitor(Room::address(3), u"손님"_qs).outcome, Outcome::VisitorsFull);
    // Seat 0 is the first visitor's, since it joined first. With its phone gone, it gives way at
    // once although the clock has not moved, and the newcomer gets seat 0.
    r.room.seatLeft(0);
    const PhoneRoom::Join instead = r.visitor(Room::address(3), u"손님"_qs);
    ASSERT_EQ(instead.outcome, Outcome::Joined);
    EXPECT_EQ(instead.player, 0);
    EXPECT_EQ(r.room.seatOfChild(kJiho), goneChild);

    // A device's own bounds hold for a child: four seats, and one team.
    Room t;
    t.room.setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
    const QString tablet = u"10.0.0.9"_qs;
    ASSERT_EQ(t.as(tablet, kMinjun, 0).outcome, Outcome::Joined);
    // The tablet already has a team-0 seat, so team 1 is refused there; team 5 is refused next
    // because only two teams exist.
    EXPECT_EQ(t.as(tablet, kSeoyeon, 1).outcome, Outcome::OtherTeamOnDevice);
    EXPECT_EQ(t.as(tablet, kSeoyeon, 0).outcome, Outcome::Joined);
    EXPECT_EQ(t.as(tablet, kJiho, 5).outcome, Outcome::NoSuchTeam);
    ASSERT_EQ(t.visitor(tablet, u"동생"_qs, 0).outcome, Outcome::Joined);
    // A name tapped before a team: the child chooses the team next, the device's.
    const PhoneRoom::Join noTeamYet = t.as(tablet, kJiho);
    ASSERT_EQ(noTeamYet.outcome, Outcome::Joined);
    EXPECT_EQ(t.room.player(noTeamYet.player)->team, -1);
    EXPECT_EQ(t.room.chooseTeam(noTeamYet.player, 1), PhoneRoom::TeamChoice::OtherTeamOnDevice);
    EXPECT_EQ(t.room.chooseTeam(noTeamYet.player, 0), PhoneRoom::TeamChoice::Chosen);
    // The tablet already holds four seats (two children, one visitor and one child with no team
    // yet), so a fifth is refused.
    EXPECT_EQ(t.as(tablet, kHaeun, 0).outcome, Outcome::AddressFull);
    // With teams set, a visitor who names no team is refused, while a child joining by name is
    // not.
    EXPECT_EQ(t.visitor(u"10.0.0.10"_qs, u"손님"_qs).outcome, Outcome::NoSuchTeam) << "a visitor chooses as before";
}

// Both ways of emptying a named seat must free the child's name and make the old token unusable.
TEST(PhoneRoomRoster, AFreedOrLeftNameIsFreeAgainAndItsOldTokenSeatsNobody)
{
    struct Case {
        const char *what;
        bool byTeacher; // else the phone leaves between games
    };
    for (const Case c : {Case{"the teacher frees it", true}, Case{"the phone leaves it", false}}) {
        SCOPED_TRACE(c.what);
        Room r;
        const PhoneRoom::Join wrong = r.as(u"10.0.0.1"_qs, kMinjun);
        ASSERT_EQ(wrong.outcome, Outcome::Joined);
        const QByteArray token = r.room.player(wrong.player)->token;
        QSignalSpy changed(&r.room, &PhoneRoom::playersChanged);
        bool seatThereWhenTold = false;
        // Records whether, at the moment `seatFreed` is emitted, the freed seat is this one and
        // still exists in the room.
        QObject::connect(&r.room, &PhoneRoom::seatFreed,
                         [&](int seat) { seatThereWhenTold = seat == wrong.player && r.room.player(seat) != nullptr; });

        if (c.byTeacher) {
            // The seat loses its phone first, so the token is used later from away.
            r.room.seatLeft(wrong.player); // its phone asleep
            ASSERT_TRUE(r.room.freeChild(kMinjun));
            EXPECT_TRUE(seatThereWhenTold) << "the phone is told while its seat is there";
            EXPECT_FALSE(r.room.freeChild(kMinjun)) << "nothing left to free";
        } else {
            r.game.start();
            // `leave` is refused while a game runs. Emitting `finished` ends that game, and the
            // same call then succeeds.
            EXPECT_FALSE(r.room.leave(wrong.player)) << "not during a game";
            emit r.game.finished(0);
            ASSERT_TRUE(r.room.leave(wrong.player));
            EXPECT_FALSE(seatThereWhenTold) << "a phone that leaves is not told it was freed";
        }
        EXPECT_EQ(r.room.player(wrong.player), nullptr);
        EXPECT_EQ(r.room.seatOfChild(kMinjun), -1);
        EXPECT_FALSE(changed.isEmpty());
        if (c.byTeacher) {
            // Only a seat freed by the teacher answers its old token with `Freed`, and only once.
            // After that, or after a phone leaves on its own, the token is unknown.
            EXPECT_EQ(r.room.rejoin(u"10.0.0.1"_qs, token).outcome, Outcome::Freed) << "a phone away hears it later";
        }
        EXPECT_EQ(r.room.rejoin(u"10.0.0.1"_qs, token).outcome, Outcome::UnknownToken) << "once";

        // The right child takes the name from another phone; the first phone another name.
        const PhoneRoom::Join right = r.as(u"10.0.0.2"_qs, kMinjun);
        ASSERT_EQ(right.outcome, Outcome::Joined);
        EXPECT_EQ(r.nickname(right.player), u"김민준"_qs);
        EXPECT_EQ(r.room.player(right.player)->points, 0);
        EXPECT_EQ(r.as(u"10.0.0.1"_qs, kSeoyeon).outcome, Outcome::Joined);
    }
}

// A rejoin from a different address must restore the same seat with its child, name, team and
// points. It must not emit `childSeated`.
TEST(PhoneRoomRoster, ANamedChildComesBackByTokenWithItsNameTeamAndPoints)
{
    Room r;
    r.room.setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
    const PhoneRoom::Join joined = r.as(u"10.0.0.1"_qs, kHaeun, 1);
    ASSERT_EQ(joined.outcome, Outcome::Joined);
    QSignalSpy seated(&r.room, &PhoneRoom::childSeated);
    r.game.start();
    // The round opens for tile 2, so answering 2 is right and gives the seat 1 point.
    r.game.launch(2);
    ASSERT_EQ(r.room.answer(joined.player, r.room.round(), 2), PhoneRoom::AnswerOutcome::Right);
    const QByteArray token = r.room.player(joined.player)->token;
    r.room.seatLeft(joined.player);

    const PhoneRoom::Join back = r.room.rejoin(u"10.0.0.33"_qs, token);
    ASSERT_EQ(back.outcome, Outcome::Rejoined);
    EXPECT_EQ(back.player, joined.player);
    const PhonePlayer *p = r.room.player(back.player);
    EXPECT_EQ(p->childId, kHaeun);
    EXPECT_EQ(p->nickname, u"최하은"_qs);
    EXPECT_EQ(p->team, 1);
    EXPECT_EQ(p->points, 1);
    EXPECT_TRUE(seated.isEmpty()) << "a phone coming back is not a new seat";
    // While the seat is kept, the name stays taken on any other phone.
    EXPECT_EQ(r.as(u"10.0.0.2"_qs, kHaeun, 1).outcome, Outcome::NameTaken);
}

// The same three seats, two children and a visitor, must be able to answer in each mode.
TEST(PhoneRoomRoster, NamedChildrenPlayEveryWay)
{
    enum class Way { TeamTurns, Everyone, EachOnOwn };
    for (const Way way : {Way::TeamTurns, Way::Everyone, Way::EachOnOwn}) {
        SCOPED_TRACE(int(way));
        Room r;
        r.room.setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
        const int minjun = r.as(u"10.0.0.1"_qs, kMinjun, 0).player;
        const int seoyeon = r.as(u"10.0.0.2"_qs, kSeoyeon, 1).player;
        const int guest = r.visitor(u"10.0.0.3"_qs, u"손님"_qs, 1).player;
        for (const int seat : {minjun, seoyeon, guest})
            r.room.seatConnected(seat);
        if (way == Way::EachOnOwn) {
            r.room.setMode(PhoneRoom::Mode::EachOnOwn);
            EachOnOwnGame &each = r.room.eachOnOwn().game();
            EachOnOwnGame::Setup setup;
            setup.tileTexts = QStringList{u"가"_qs, u"나"_qs, u"다"_qs};
            // Every passage lasts 8,000 ms.
            setup.passageMs = [](int) { return qint64{8'000}; };
            ASSERT_TRUE(each.start(setup));
            for (const int seat : {minjun, seoyeon, guest})
                EXPECT_EQ(r.room.answer(seat, each.word(), each.wordTile()), PhoneRoom::AnswerOutcome::Counted);
            EXPECT_FALSE(r.room.leave(minjun)) << "not while the game runs";
            continue;
        }
        r.room.setMode(way == Way::TeamTurns ? PhoneRoom::Mode::TeamTurns : PhoneRoom::Mode::Everyone);
        r.game.start();
        // The turn is set to team 1 before the round opens. In `TeamTurns`, the team-0 child gets
        // `NotYourTurn` and the team-1 child answers. In `Everyone`, the team-0 child answers
        // first.
        r.game.setTurn(1);
        r.game.launch(4);
        const PhoneRoom::AnswerOutcome first = r.room.answer(minjun, r.room.round(), 4);
        EXPECT_EQ(first,
                  way == Way::TeamTurns ? PhoneRoom::AnswerOutcome::NotYourTurn : PhoneRoom::AnswerOutcome::Right);
        if (way == Way::TeamTurns) {
            EXPECT_EQ(r.room.answer(seoyeon, r.room.round(), 4), PhoneRoom::AnswerOutcome::Right);
        }
        // Only one seat has scored, and it comes first with 1 point.
        const QList<PlayerStanding> standings = r.room.standings();
        ASSERT_EQ(standings.size(), 3);
        EXPECT_EQ(standings.first().nickname, way == Way::TeamTurns ? u"이서연"_qs : u"김민준"_qs);
        EXPECT_EQ(standings.first().points, 1);
        // The fake game records the team of each answer passed on to it: team 1 in `TeamTurns`,
        // team 0 otherwise.
        EXPECT_EQ(r.game.answeringTeams, QList<int>{way == Way::TeamTurns ? 1 : 0});
    }
}
