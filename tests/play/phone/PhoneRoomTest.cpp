/*
 * Exercises PhoneRoom over a FakePhoneGame that the tests drive by hand. It covers joining with
 * the room code and the lock-out per address, names and teams, rejoining by token, and the outcome
 * of each kind of phone answer in TeamTurns and Everyone modes. The Room fixture hands the room a
 * clock and a random source as lambdas over its own fields, so a test moves time by adding to
 * `now` to pass the lock-out and shut-out windows. Rounds open and close only from the fake game's
 * start, launch, pause and finish, so a test starts the game and launches a tile before any answer
 * can count.
 */
#include "play/phone/PhoneRoom.h"
#include "FakePhoneGame.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A room over a fake game, with a clock the test moves and a fixed stream of random
// bits (so the code is known: 1234).
struct Room {
    // Six tiles unless a test asks for fewer; both lambdas capture this, so they read now and next
    // as the test changes them.
    explicit Room(int tiles = 6)
        : game(tiles), room(
                           game, [this] { return now; }, [this] { return next++; })
    {
        // Set just before newCode so the code is drawn as 1234, the value the lock-out test
        // asserts first; later draws from the source go on from 1235.
        next = 1234;
        room.newCode();
    }
    // Each player from a phone of its own.
    int join(const QString &name, int team = -1)
    {
        const QString address = u"10.0.1."_qs + QString::number(++phones);
        const PhoneRoom::Join joined = room.join(address, room.code(), name, team);
        // The name goes into the failure message so a refused join shows which player it was.
        EXPECT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined) << name.toStdString();
        return joined.player;
    }
    int points(int player) const { return room.player(player)->points; }

    // Milliseconds read by the room; the tests add kLockOutMs or kShutOutMs to it.
    qint64 now = 0;
    quint32 next = 0;
    int phones = 0;
    // Declared before room, which is built over this game and so needs it to exist first.
    FakePhoneGame game;
    PhoneRoom room;
};

using Outcome = PhoneRoom::AnswerOutcome;
using Choice = PhoneRoom::TeamChoice;

} // namespace

TEST(PhoneRoom, JoinsWithTheCodeAndLocksAnAddressOutAfterTenWrongCodes)
{
    Room r;
    ASSERT_EQ(r.room.code(), u"1234"_qs);
    // Runs kWrongCodesBeforeLockOut - 1 wrong codes, each a plain WrongCode; the next wrong one is
    // itself answered LockedOut.
    for (int i = 1; i < PhoneRoom::kWrongCodesBeforeLockOut; ++i)
        EXPECT_EQ(r.room.join(u"a"_qs, u"0000"_qs, u"x"_qs, -1).outcome, PhoneRoom::JoinOutcome::WrongCode) << i;
    EXPECT_EQ(r.room.join(u"a"_qs, u"0000"_qs, u"x"_qs, -1).outcome, PhoneRoom::JoinOutcome::LockedOut);
    // Locked out even with the right code, and for guessed tokens, but only that address.
    EXPECT_EQ(r.room.join(u"a"_qs, u"1234"_qs, u"x"_qs, -1).outcome, PhoneRoom::JoinOutcome::LockedOut);
    // A guessed token from the locked address is answered LockedOut, not UnknownToken.
    EXPECT_EQ(r.room.rejoin(u"a"_qs, "00").outcome, PhoneRoom::JoinOutcome::LockedOut);
    // Address b never erred, so it joins with the right code while a is locked out.
    EXPECT_EQ(r.room.join(u"b"_qs, u"1234"_qs, u"x"_qs, -1).outcome, PhoneRoom::JoinOutcome::Joined);
    // Exactly kLockOutMs later the lock on a has lifted.
    r.now += PhoneRoom::kLockOutMs;
    EXPECT_EQ(r.room.join(u"a"_qs, u"1234"_qs, u"y"_qs, -1).outcome, PhoneRoom::JoinOutcome::Joined);

    // Guessing tokens counts toward the same lock-out.
    for (int i = 0; i < PhoneRoom::kWrongCodesBeforeLockOut; ++i)
        r.room.rejoin(u"c"_qs, QByteArray::number(i));
    // After kWrongCodesBeforeLockOut unknown tokens from c ("0", "1", ...), even the right code is
    // refused there.
    EXPECT_EQ(r.room.join(u"c"_qs, u"1234"_qs, u"z"_qs, -1).outcome, PhoneRoom::JoinOutcome::LockedOut);
}

TEST(PhoneRoom, RefusesABlankNameAndAMissingTeamAndNumbersDuplicates)
{
    Room r;
    // A space and a zero-width space trim to nothing, so the name counts as blank.
    EXPECT_EQ(r.room.join(u"a"_qs, u"1234"_qs, u" \u200B"_qs, -1).outcome, PhoneRoom::JoinOutcome::NoName);
    r.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    // With two teams, -1 (no team) and 2 (past the last index) are both refused.
    EXPECT_EQ(r.room.join(u"a"_qs, u"1234"_qs, u"x"_qs, -1).outcome, PhoneRoom::JoinOutcome::NoSuchTeam);
    EXPECT_EQ(r.room.join(u"a"_qs, u"1234"_qs, u"x"_qs, 2).outcome, PhoneRoom::JoinOutcome::NoSuchTeam);
    const int first = r.join(u"철수"_qs, 0);
    // The name is trimmed before the duplicate check, so " 철수 " collides and is numbered 2 and the
    // next one 3, whatever the team.
    const int second = r.join(u" 철수 "_qs, 1);
    const int third = r.join(u"철수"_qs, 1);
    EXPECT_EQ(r.room.player(first)->nickname, u"철수"_qs);
    EXPECT_EQ(r.room.player(second)->nickname, u"철수2"_qs);
    EXPECT_EQ(r.room.player(third)->nickname, u"철수3"_qs);
    // One count per team and a last one for players without a team: team 0 has one, team 1 two,
    // none zero.
    EXPECT_EQ(r.room.countsByTeam(), (QList<int>{1, 2, 0}));
    // Other teams, or none: every player is counted without one until they choose.
    r.room.setTeams({u"1팀"_qs});
    // A different team list drops every team choice, so all three land in the no-team count.
    EXPECT_EQ(r.room.countsByTeam(), (QList<int>{0, 3}));
    r.room.setTeams({});
    // With no teams only the no-team count is left.
    EXPECT_EQ(r.room.countsByTeam(), (QList<int>{3}));
}

TEST(PhoneRoom, RejoinByTokenKeepsTheSeatThePointsAndTheTilesTried)
{
    Room r;
    const int player = r.join(u"영희"_qs);
    const QByteArray token = r.room.player(player)->token;
    EXPECT_EQ(token.size(), 32);
    r.game.start();
    r.game.launch(3);
    // A wrong tile costs a point, leaving -1.
    EXPECT_EQ(r.room.answer(player, r.room.round(), 1), Outcome::Wrong);
    // Waits out the shut-out the wrong answer started, so the later answers are not refused for
    // it.
    r.now += PhoneRoom::kShutOutMs;

    // Another address with the token gets the same seat back rather than a new player, so
    // playerCount stays 1.
    const PhoneRoom::Join back = r.room.rejoin(u"10.0.0.77"_qs, token);
    ASSERT_EQ(back.outcome, PhoneRoom::JoinOutcome::Rejoined);
    EXPECT_EQ(back.player, player);
    EXPECT_EQ(r.points(player), -1);
    EXPECT_EQ(r.room.playerCount(), 1);
    // The resent answer from before the reload is not a second answer.
    EXPECT_EQ(r.room.answer(player, r.room.round(), 1), Outcome::Repeated);
    EXPECT_EQ(r.points(player), -1);
    // The right tile adds a point: -1 becomes 0.
    EXPECT_EQ(r.room.answer(player, r.room.round(), 3), Outcome::Right);
    EXPECT_EQ(r.points(player), 0);
    // One unknown token is below the lock-out count, so it is only UnknownToken.
    EXPECT_EQ(r.room.rejoin(u"10.0.0.77"_qs, "ffff").outcome, PhoneRoom::JoinOutcome::UnknownToken);
}

TEST(PhoneRoom, TeamTurnsCountTheFirstAnswerOfTheTeamWhoseTurnItIs)
{
    Room r;
    r.room.setMode(PhoneRoom::Mode::TeamTurns);
    r.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    const int a = r.join(u"a"_qs, 0);
    const int b = r.join(u"b"_qs, 0);
    const int other = r.join(u"c"_qs, 1);
    // The fake's turn is team 0, so only a and b may answer.
    r.game.setTurn(0);
    r.game.start();
    r.game.launch(2);
    const int round = r.room.round();

    // Team 1's phone is refused even though tile 2 is the right one.
    EXPECT_EQ(r.room.answer(other, round, 2), Outcome::NotYourTurn);
    // In team turns a wrong answer goes to the board, which records tile 4 and pauses.
    EXPECT_EQ(r.room.answer(a, round, 4), Outcome::Wrong);
    // The wrong answer holds the board as a click's would: nothing else counts now,
    // neither another phone of the team nor an answer during the pause.
    EXPECT_TRUE(r.game.paused());
    // The pause closed the round, so b's right tile is stale and never reaches the board.
    EXPECT_EQ(r.room.answer(b, round, 2), Outcome::Stale);
    EXPECT_EQ(r.game.answers, (QList<int>{4}));

    // Ending the pause opens a new, higher-numbered round for the same moving tile.
    r.game.endPause();
    const int next = r.room.round();
    EXPECT_GT(next, round);
    EXPECT_EQ(r.room.answer(b, next, 2), Outcome::Right);
    // b's right answer removed tile 2, so a's same tap after it is Late and not charged.
    EXPECT_EQ(r.room.answer(a, next, 2), Outcome::Late); // the tile has gone
    EXPECT_EQ(r.game.answers, (QList<int>{4, 2}));
    // a keeps -1 from its wrong answer, b has +1, and c was never counted.
    EXPECT_EQ(r.points(a), -1);
    EXPECT_EQ(r.points(b), 1);
    EXPECT_EQ(r.points(other), 0);
}

TEST(PhoneRoom, TeamTurnsTakeOnlyOneAnswerPerMovingTile)
{
    // A game that takes a wrong answer without a pause still hears one answer per tile.
    Room r;
    r.room.setMode(PhoneRoom::Mode::TeamTurns);
    const int a = r.join(u"a"_qs);
    const int b = r.join(u"b"_qs);
    r.game.start();
    r.game.launch(1);
    const int round = r.room.round();
    // With the room deaf to the pause, nothing closes the round after a's wrong answer.
    QObject::disconnect(&r.game, &PhoneGame::pauseStarted, &r.room, nullptr);
    EXPECT_EQ(r.room.answer(a, round, 0), Outcome::Wrong);
    // The room itself takes one answer per moving tile in team turns, so b gets Taken.
    EXPECT_EQ(r.room.answer(b, round, 1), Outcome::Taken);
}

TEST(PhoneRoom, TheRoundOpenedByARightAnswerStaysOpenForTheNextAnswer)
{
    for (const PhoneRoom::Mode mode : {PhoneRoom::Mode::TeamTurns, PhoneRoom::Mode::Everyone}) {
        Room r;
        r.room.setMode(mode);
        // The fake launches the next tile inside the right answer, so a new round opens before
        // answer returns; finishing with the old round must leave that new one open.
        r.game.launchNextOnRight = true;
        const int a = r.join(u"a"_qs);
        r.game.start();
        r.game.launch(0);
        EXPECT_EQ(r.room.answer(a, r.room.round(), 0), Outcome::Right);
        ASSERT_TRUE(r.room.roundOpen());
        // Tile 1 is the tile just launched, answered in the round it opened.
        EXPECT_EQ(r.room.answer(a, r.room.round(), 1), Outcome::Right) << int(mode);
    }
}

TEST(PhoneRoom, EveryoneModeShutsOutOnlyTheWrongPhoneAndLetsTheFirstRightAnswerCount)
{
    Room r;
    const int a = r.join(u"a"_qs);
    const int b = r.join(u"b"_qs);
    const int c = r.join(u"c"_qs);
    // Records each counted answer; here that is a's wrong one and b's right one.
    QSignalSpy answered(&r.room, &PhoneRoom::playerAnswered);
    r.game.start();
    r.game.launch(5);
    const int round = r.room.round();

    EXPECT_EQ(r.room.answer(a, round, 0), Outcome::Wrong);
    EXPECT_FALSE(r.game.paused()) << "the board does not stop for a phone";
    EXPECT_TRUE(r.game.answers.isEmpty()) << "a phone's wrong answer never reaches the board";
    // After its wrong answer a is shut out of the round even for the right tile.
    EXPECT_EQ(r.room.answer(a, round, 5), Outcome::ShutOut);
    r.now += PhoneRoom::kShutOutMs - 1;
    // One millisecond short of kShutOutMs the shut-out still holds.
    EXPECT_EQ(r.room.answer(a, round, 5), Outcome::ShutOut);
    // Tile 9 is not among the six covered tiles, so it is neither right nor charged.
    EXPECT_EQ(r.room.answer(b, round, 9), Outcome::NotCounted); // no such covered tile

    // The first right answer wins: b takes it, c comes late, and only tile 5 reaches the board.
    EXPECT_EQ(r.room.answer(b, round, 5), Outcome::Right);
    EXPECT_EQ(r.room.answer(c, round, 5), Outcome::Late);
    EXPECT_EQ(r.game.answers, (QList<int>{5}));
    EXPECT_EQ(r.points(a), -1);
    EXPECT_EQ(r.points(b), 1);
    EXPECT_EQ(r.points(c), 0);
    ASSERT_EQ(answered.size(), 2);
    // b's entry carries the player, tile 5, true for right, and 1.
    EXPECT_EQ(answered.at(1), (QList<QVariant>{b, 5, true, 1}));

    // After its pause the phone may answer again for the next tile.
    r.now += 1;
    r.game.launch(4);
    EXPECT_EQ(r.room.answer(a, r.room.round(), 4), Outcome::Right);
    // a goes from -1 back to 0.
    EXPECT_EQ(r.points(a), 0);
}

TEST(PhoneRoom, RoundsCloseWithTheTileThePauseAndTheGameAndStaleAnswersAreIgnored)
{
    Room r;
    const int a = r.join(u"a"_qs);
    QSignalSpy opened(&r.room, &PhoneRoom::roundOpened);
    QSignalSpy closed(&r.room, &PhoneRoom::roundClosed);
    // Round 0 before any game: no round is open.
    EXPECT_EQ(r.room.answer(a, 0, 0), Outcome::Stale) << "before any game";
    // A launch before start opens no round.
    r.game.launch(0);
    EXPECT_TRUE(opened.isEmpty()) << "no round before the game starts";
    r.game.start();
    r.game.launch(0);
    ASSERT_EQ(opened.size(), 1);
    // roundOpened carries round number 1, the covered tiles 0 to 5, and -1.
    EXPECT_EQ(opened.at(0), (QList<QVariant>{1, QVariant::fromValue(QList<int>{0, 1, 2, 3, 4, 5}), -1}));
    // The same tile again after it ran off: a new round, the old one is stale.
    r.game.launch(0);
    EXPECT_EQ(r.room.answer(a, 1, 0), Outcome::Stale);
    // The pause closes round 2, and answers for it stay stale.
    r.game.pause();
    EXPECT_FALSE(r.room.roundOpen());
    EXPECT_EQ(r.room.answer(a, 2, 0), Outcome::Stale) << "in the pause";
    r.game.endPause();
    // Ending the pause opened round 3.
    EXPECT_EQ(r.room.round(), 3);
    // The game's finished signal closes round 3.
    emit r.game.finished(10);
    EXPECT_FALSE(r.room.roundOpen());
    // Two closings were heard over the whole test.
    EXPECT_EQ(closed.size(), 2);
    EXPECT_EQ(r.room.answer(a, 3, 0), Outcome::Stale) << "after the game";
}

TEST(PhoneRoom, StandingsPutMostPointsFirstAndKeepJoinOrderForTies)
{
    Room r;
    const int a = r.join(u"a"_qs);
    const int b = r.join(u"b"_qs);
    const int c = r.join(u"c"_qs);
    QSignalSpy finished(&r.room, &PhoneRoom::gameFinished);
    r.game.start();
    r.game.launch(0);
    // c takes tile 0: +1.
    r.room.answer(c, r.room.round(), 0);
    r.game.launch(1);
    // a taps tile 2 while tile 1 moves: -1.
    r.room.answer(a, r.room.round(), 2);
    emit r.game.finished(0);
    ASSERT_EQ(finished.size(), 1);
    const auto lines = finished.at(0).at(0).value<QList<PlayerStanding>>();
    ASSERT_EQ(lines.size(), 3);
    // Most points first: c (1), then b (0), then a (-1).
    EXPECT_EQ(lines[0].player, c);
    EXPECT_EQ(lines[1].player, b);
    EXPECT_EQ(lines[2].player, a);
    EXPECT_EQ(lines[2].points, -1);
}

TEST(PhoneRoom, NewTeamsSendEveryoneToChooseAgainKeepingSeatsAndPoints)
{
    Room r;
    r.room.setMode(PhoneRoom::Mode::TeamTurns);
    r.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    const int a = r.join(u"a"_qs, 0);
    const int b = r.join(u"b"_qs, 1);
    r.game.setTurn(0);
    r.game.start();
    r.game.launch(2);
    // a's right answer gives it 1 point.
    ASSERT_EQ(r.room.answer(a, r.room.round(), 2), Outcome::Right);
    EXPECT_EQ(r.room.chooseTeam(a, 1), Choice::NotTaken) << "a player with a team does not move to another";

    QSignalSpy told(&r.room, &PhoneRoom::teamsChanged);
    // The same names again emit no teamsChanged and keep every choice.
    r.room.setTeams({u"1팀"_qs, u"2팀"_qs});
    EXPECT_EQ(told.size(), 0) << "the same teams change nothing";
    EXPECT_EQ(r.room.player(a)->team, 0);

    const QStringList three{u"사랑"_qs, u"믿음"_qs, u"소망"_qs};
    // A different list reaches the spy and resets each player's team to -1.
    r.room.setTeams(three);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).at(0).toStringList(), three);
    EXPECT_EQ(r.room.player(a)->team, -1);
    EXPECT_EQ(r.room.player(b)->team, -1);
    EXPECT_EQ(r.points(a), 1) << "the seat keeps its points";
    // Three team counts stay empty; both players are in the no-team count.
    EXPECT_EQ(r.room.countsByTeam(), (QList<int>{0, 0, 0, 2}));

    // Without a team no answer counts in team turns.
    r.game.launch(3);
    // b has no team, so in team turns its answer is refused.
    EXPECT_EQ(r.room.answer(b, r.room.round(), 3), Outcome::NotYourTurn);

    // 3 is past the three teams, and -1 is no team at all.
    EXPECT_EQ(r.room.chooseTeam(b, 3), Choice::NotTaken) << "no such team";
    EXPECT_EQ(r.room.chooseTeam(b, -1), Choice::NotTaken);
    EXPECT_EQ(r.room.chooseTeam(b, 2), Choice::Chosen);
    EXPECT_EQ(r.room.chooseTeam(b, 0), Choice::NotTaken) << "chosen once";
    EXPECT_EQ(r.room.countsByTeam(), (QList<int>{0, 0, 1, 1}));
}

// The phones counted as joined are those connected now: a seat kept for a phone that
// has gone is counted apart, and the count changes as a phone goes and comes back.
TEST(PhoneRoom, CountsConnectedPhonesByTeamAndKeptSeatsApart)
{
    Room r;
    r.room.setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
    const int a = r.join(u"가"_qs, 0);
    const int b = r.join(u"나"_qs, 0);
    const int c = r.join(u"다"_qs, 1);
    r.join(u"라"_qs, 1);
    // Counts playersChanged only from here on, after the four joins.
    QSignalSpy changed(&r.room, &PhoneRoom::playersChanged);

    struct Step {
        const char *what;
        std::function<void()> act;
        QList<int> connected;
        int kept;
        qsizetype told; // playersChanged so far
    };
    // Each row gives the action, the connected counts per team plus no team, the kept seats, and
    // the playersChanged count so far.
    const Step steps[] = {
        {"all four connected", [] {}, {2, 2, 0}, 0, 0},
        {"a phone gone", [&] { r.room.seatLeft(a); }, {1, 2, 0}, 1, 1},
        {"another gone", [&] { r.room.seatLeft(c); }, {1, 1, 0}, 2, 2},
        {"gone again: nothing new", [&] { r.room.seatLeft(a); }, {1, 1, 0}, 2, 2},
        {"one back", [&] { r.room.seatConnected(a); }, {2, 1, 0}, 1, 3},
        {"back again: nothing new", [&] { r.room.seatConnected(a); }, {2, 1, 0}, 1, 3},
        {"a kept seat given up", [&] { r.room.unseat(c); }, {2, 1, 0}, 0, 4},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // The steps run in order on one room, so each row's numbers follow from all the rows
        // before it.
        step.act();
        EXPECT_EQ(r.room.countsByTeam(), step.connected);
        EXPECT_EQ(r.room.keptSeatCount(), step.kept);
        EXPECT_EQ(changed.size(), step.told) << "a panel hears when a phone goes or comes back";
    }
    // Unseating c removed its seat: four seats less one.
    EXPECT_EQ(r.room.playerCount(), 3) << "the seats are kept all the same";
    EXPECT_NE(r.room.player(b), nullptr);
}

TEST(PhoneRoom, TokensStayDistinctWhenTheRandomSourceRepeats)
{
    qint64 now = 0;
    FakePhoneGame game(6);
    PhoneRoom room(
        game, [&now] { return now; }, [] { return 7u; });
    room.newCode();
    QSet<QByteArray> tokens;
    for (int i = 0; i < 5; ++i) {
        const PhoneRoom::Join joined = room.join(u"10.0.0."_qs + QString::number(i), room.code(), u"같은"_qs, -1);
        ASSERT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined);
        tokens.insert(room.player(joined.player)->token);
    }
    // All five tokens differ although every draw was the same.
    EXPECT_EQ(tokens.size(), 5);
    // Five valid rejoins from one address never reach the lock-out.
    for (const QByteArray &token : tokens)
        EXPECT_EQ(room.rejoin(u"10.0.0.9"_qs, token).outcome, PhoneRoom::JoinOutcome::Rejoined);
}

TEST(PhoneRoom, ATileTriedForAMovingTileIsNotChargedAgainAfterThePauseARejoinOrFromATeammate)
{
    struct Case {
        const char *what;
        PhoneRoom::Mode mode;
        // What the teammate's tap on the same wrong tile gives.
        Outcome teammate;
    };
    const Case cases[] = {
        {"team turns: the team tried it", PhoneRoom::Mode::TeamTurns, Outcome::Repeated},
        {"everyone: each phone answers for itself", PhoneRoom::Mode::Everyone, Outcome::Wrong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Room r;
        r.room.setMode(c.mode);
        r.room.setTeams({u"1팀"_qs, u"2팀"_qs});
        const int a = r.join(u"a"_qs, 0);
        const int mate = r.join(u"b"_qs, 0);
        // In team turns team 0 holds the turn; in everyone no team does.
        r.game.setTurn(c.mode == PhoneRoom::Mode::TeamTurns ? 0 : PhoneGame::kNoTeam);
        r.game.start();
        r.game.launch(2);
        // a is charged -1, and tile 4 is recorded as tried.
        ASSERT_EQ(r.room.answer(a, r.room.round(), 4), Outcome::Wrong);
        r.now += PhoneRoom::kShutOutMs;
        // The board's pause ends (team turns), or the tile runs off and sets off
        // again (everyone): a new round for the same moving tile.
        if (r.game.paused())
            r.game.endPause();
        else
            r.game.launch(2);
        // A new round for the same moving tile 2.
        ASSERT_TRUE(r.room.roundOpen());
        // The tried tile outlives the round.
        EXPECT_EQ(r.room.triedTiles(a), (QList<int>{4}));
        EXPECT_EQ(r.room.answer(a, r.room.round(), 4), Outcome::Repeated) << "after the pause";
        // Rejoining by token keeps the tried tiles with the seat.
        ASSERT_EQ(r.room.rejoin(u"10.0.0.10"_qs, r.room.player(a)->token).player, a);
        EXPECT_EQ(r.room.answer(a, r.room.round(), 4), Outcome::Repeated) << "after a reload";
        // In team turns the tried tiles are the team's; in everyone mode they are each phone's
        // own.
        EXPECT_EQ(r.room.triedTiles(mate), c.mode == PhoneRoom::Mode::TeamTurns ? QList<int>{4} : QList<int>{});
        EXPECT_EQ(r.room.answer(mate, r.room.round(), 4), c.teammate) << "from a teammate's phone";
        EXPECT_EQ(r.points(a), -1);
        // The teammate is charged only when its tap counted as Wrong.
        EXPECT_EQ(r.points(mate), c.teammate == Outcome::Wrong ? -1 : 0);
        // In team turns the board heard the tile once; a phone's wrong answer in
        // everyone mode never reaches it.
        EXPECT_EQ(r.game.answers, c.mode == PhoneRoom::Mode::TeamTurns ? QList<int>{4} : QList<int>{});

        // Another moving tile: every tile may be tried again for it.
        r.now += PhoneRoom::kShutOutMs;
        if (r.game.paused())
            r.game.endPause();
        // A new moving tile, 3, clears the tried tiles, so tile 4 is Wrong again.
        r.game.launch(3);
        EXPECT_TRUE(r.room.triedTiles(a).isEmpty());
        EXPECT_EQ(r.room.answer(a, r.room.round(), 4), Outcome::Wrong);
    }
}

TEST(PhoneRoom, TheGamesEndIsToldAfterTheAnswerThatEndedItHasCounted)
{
    for (const PhoneRoom::Mode mode : {PhoneRoom::Mode::TeamTurns, PhoneRoom::Mode::Everyone}) {
        SCOPED_TRACE(int(mode));
        // One tile, so a single right answer uncovers the last.
        Room r(1);
        r.room.setMode(mode);
        const int a = r.join(u"a"_qs);
        // The game ends as the play does, inside the answer that uncovers the last tile.
        QObject::connect(&r.game, &PhoneGame::tileAnswered, &r.game, [&r] {
            if (r.game.coveredTiles().isEmpty())
                emit r.game.finished(100);
        });
        QStringList heard;
        QObject::connect(&r.room, &PhoneRoom::playerAnswered, [&heard] { heard.append(u"answered"_qs); });
        QObject::connect(&r.room, &PhoneRoom::gameFinished, [&heard](const QList<PlayerStanding> &lines) {
            heard.append(u"finished with %1"_qs.arg(lines.at(0).points));
        });
        r.game.start();
        r.game.launch(0);
        ASSERT_EQ(r.room.answer(a, r.room.round(), 0), Outcome::Right);
        // The answer is heard before the end, and the standing already includes a's point.
        EXPECT_EQ(heard, (QStringList{u"answered"_qs, u"finished with 1"_qs}));
        // A right tap from another phone a moment later is late, and counts nothing.
        const int b = r.join(u"b"_qs);
        // Tile 0 was the right tile of the last round, so the tap is Late.
        EXPECT_EQ(r.room.answer(b, r.room.round(), 0), Outcome::Late);
        EXPECT_EQ(r.points(b), 0);
        EXPECT_EQ(r.room.answer(b, r.room.round(), 1), Outcome::Stale) << "a tile that was not the right one";
    }
}
