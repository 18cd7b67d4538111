/*
 * Drives a PhoneRoom in each-on-their-own mode over FakePhoneGame, with a clock and random draws
 * the test moves, and checks how answers are met. Answers can be counted, already given, for a
 * closed word, for a tile off the board, or for the next word. The tests also check which seats a
 * word awaits as phones leave, reload or join late. Seat points follow the EachOnOwnGame and
 * restart with every game. Answers stay away from the board, teams are kept, and a reused seat
 * number is a new player. EachRoom seats players, starts words and moves the clock; each test then
 * answers through the room and reads signals, points and standings.
 */
#include "play/phone/EachOnOwnRoom.h"
#include "FakePhoneGame.h"
#include "play/phone/PhoneRoom.h"

#include <QMap>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Outcome = PhoneRoom::AnswerOutcome;

// Every word's passage in these tests is 8 seconds, so nextWord knows how far to move the clock.
constexpr qint64 kPassage = 8'000;

// A room played each on their own, on a clock the test moves, whose random bits draw
// the words in board order (word k is tile k). Players join from phones of their own
// and are seated as the link seats them.
struct EachRoom {
    // Members are built in declaration order, so game exists before room takes it; the room reads
    // its time from now and each random draw from next, post-incremented so draws run 0, 1, 2 and
    // on.
    EachRoom()
        : room(
              game, [this] { return now; }, [this] { return next++; })
    {
        // join hands room.code() back, so a code is made before anyone joins.
        room.newCode();
        room.setMode(PhoneRoom::Mode::EachOnOwn);
    }
    int join(const QString &name, int team = -1)
    {
        const QString address = u"10.0.2."_qs + QString::number(++phones);
        const PhoneRoom::Join joined = room.join(address, room.code(), name, team);
        EXPECT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined) << name.toStdString();
        // Each seat is marked connected at once, like a phone that has opened its link; seatLeft
        // and seatConnected later move it away and back.
        room.seatConnected(joined.player);
        return joined.player;
    }
    void start(int words = 4, int seconds = 600)
    {
        EachOnOwnGame::Setup setup;
        for (int tile = 0; tile < words; ++tile)
            setup.tileTexts.append(u"낱말"_qs + QString::number(tile));
        // Every word gets the same passage whatever its index, so the clock steps in nextWord hold
        // for each word.
        setup.passageMs = [](int) { return kPassage; };
        setup.timeLimitSeconds = seconds;
        ASSERT_TRUE(each().start(setup));
    }
    EachOnOwnGame &each() { return room.eachOnOwn().game(); }
    // The next word sets off, once the result has been shown.
    void nextWord()
    {
        // The clock first moves past a whole passage and a result span, long enough for a word
        // still in flight to run out; when that tick leaves kNoWord a result is showing, so one
        // more result span and tick set the next word off.
        now += EachOnOwnGame::kResultShownMs + kPassage;
        each().tick();
        if (each().word() == EachOnOwnGame::kNoWord) {
            now += EachOnOwnGame::kResultShownMs;
            each().tick();
        }
    }
    int points(int player) const { return room.player(player)->points; }

    qint64 now = 1'000;
    quint32 next = 0; // tiny draws: board order
    int phones = 0;
    FakePhoneGame game{4};
    PhoneRoom room;
};

} // namespace

TEST(EachOnOwnRoom, EveryPlayerAnswersEachWordOnceWhateverTheyResend)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, int>> before; // (word, tile) answered first by the same player
        // The word the answer names and the tile chosen: with four words, tiles 0 to 3 are on the
        // board and word 0, whose own tile is 0, is in flight.
        int word, tile;
        Outcome outcome;
    };
    // Four words, the first in flight: tile 0 is its own.
    const std::vector<Case> cases{
        {"a right answer", {}, 0, 0, Outcome::Counted},
        {"a wrong answer", {}, 0, 2, Outcome::Counted},
        {"the same answer again", {{0, 0}}, 0, 0, Outcome::AnsweredAlready},
        {"another answer after a wrong one", {{0, 2}}, 0, 0, Outcome::AnsweredAlready},
        {"a word not yet sent", {}, 1, 1, Outcome::WordClosed},
        {"a word that never is", {}, -1, 0, Outcome::WordClosed},
        {"past the board", {}, 0, 4, Outcome::NotCovered},
        {"a negative tile", {}, 0, -1, Outcome::NotCovered},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EachRoom r;
        const int ana = r.join(u"아나"_qs);
        r.join(u"벤"_qs); // so that one answer does not close the word
        r.start();
        // Answers Ana gives first, so the case sees how a second answer from the same seat is met.
        for (const auto &[word, tile] : c.before)
            r.room.answer(ana, word, tile);
        // A wrong tile is Counted just as a right one; rightness shows in the word's result, not
        // in this outcome.
        EXPECT_EQ(r.room.answer(ana, c.word, c.tile), c.outcome);
    }
}

TEST(EachOnOwnRoom, AReloadCannotAnswerAgainAndANewcomerAnswersFromTheNextWord)
{
    EachRoom r;
    QSignalSpy taken(&r.room.eachOnOwn(), &EachOnOwnRoom::answerTaken);
    const int ana = r.join(u"아나"_qs);
    const int ben = r.join(u"벤"_qs);
    r.start();
    // Tile 1 is wrong for word 0, and with Ben still to answer the word stays open through the
    // reload below.
    ASSERT_EQ(r.room.answer(ana, 0, 1), Outcome::Counted);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0], (QVariantList{ana, 0, 1})) << "the player, the word and the tile answered";

    // Ana's phone reloads: the same seat comes back by its token and finds its answer kept.
    const QByteArray token = r.room.player(ana)->token;
    // Leaving and rejoining with the seat's token gives back the same seat number, so Ana's kept
    // answer, tile 1, is found under it.
    r.room.seatLeft(ana);
    ASSERT_EQ(r.room.rejoin(u"10.0.2.1"_qs, token).outcome, PhoneRoom::JoinOutcome::Rejoined);
    r.room.seatConnected(ana);
    EXPECT_EQ(r.each().answerOf(ana), 1);
    EXPECT_EQ(r.room.answer(ana, 0, 0), Outcome::AnsweredAlready);

    // Cleo joins after word 0 set off, so she is not among the players it awaits.
    const int cleo = r.join(u"클레오"_qs);
    EXPECT_FALSE(r.each().wordOpenTo(cleo));
    EXPECT_EQ(r.room.answer(cleo, 0, 0), Outcome::FromNextWord);
    // Ben is now the last one awaited, Ana having answered and Cleo not counted, so his answer
    // closes word 0 at once.
    EXPECT_EQ(r.room.answer(ben, 0, 0), Outcome::Counted);
    EXPECT_EQ(r.each().word(), EachOnOwnGame::kNoWord) << "the newcomer is not awaited";

    // The next word opens to everyone seated, Cleo included.
    r.nextWord();
    ASSERT_EQ(r.each().word(), 1);
    EXPECT_TRUE(r.each().wordOpenTo(cleo));
    EXPECT_EQ(r.room.answer(cleo, 1, 1), Outcome::Counted);
    // Word 0 is closed, so Ana's repeat for it gets WordClosed rather than AnsweredAlready.
    EXPECT_EQ(r.room.answer(ana, 0, 1), Outcome::WordClosed) << "the word before";
}

TEST(EachOnOwnRoom, APhoneThatGoesIsNoLongerAwaitedAndTheSeatsPointsAreTheGames)
{
    EachRoom r;
    QSignalSpy closed(&r.room.eachOnOwn(), &EachOnOwnRoom::wordClosed);
    const int ana = r.join(u"아나"_qs);
    const int ben = r.join(u"벤"_qs);
    const int cleo = r.join(u"클레오"_qs);
    r.start();

    // Ana picks word 0's own tile and Ben a wrong one, leaving only Cleo awaited.
    EXPECT_EQ(r.room.answer(ana, 0, 0), Outcome::Counted);
    EXPECT_EQ(r.room.answer(ben, 0, 1), Outcome::Counted);
    EXPECT_EQ(closed.size(), 0) << "Cleo is awaited";
    r.room.seatLeft(cleo);
    ASSERT_EQ(closed.size(), 1) << "the word closes once the phone has gone";
    // open counts every seat present when the word set off, 3; answered those who gave a tile, 2;
    // right those whose tile was the word's own, 1.
    const auto result = closed[0][0].value<EachWordResult>();
    EXPECT_EQ(result.open, 3) << "Cleo's phone went during the word: no answer";
    EXPECT_EQ(result.answered, 2);
    EXPECT_EQ(result.right, 1);
    EXPECT_EQ(result.fastest, (QList<int>{ana}));
    // With four words a right answer is worth 25 here, and Ben's wrong tile gets nothing; the
    // room's seat shows the game's figure.
    EXPECT_EQ(r.points(ana), 25) << "the seat's points are the game's, told with the verdict";
    EXPECT_EQ(r.points(ben), 0);

    // The room's standings list all three seats, Cleo's too though her phone is gone.
    const QList<PlayerStanding> standings = r.room.standings();
    ASSERT_EQ(standings.size(), 3);
    EXPECT_EQ(standings[0].player, ana);
    EXPECT_EQ(standings[0].points, 25);

    // A seat given up leaves the game too.
    r.nextWord();
    r.room.answer(ana, 1, 1);
    // Unseating Ben, the last one awaited, closes word 1 with Ana alone counted as open.
    r.room.unseat(ben);
    ASSERT_EQ(closed.size(), 2);
    EXPECT_EQ(closed[1][0].value<EachWordResult>().open, 1)
        << "the seat kept for Cleo, whose phone was away the whole word, is not counted";

    // The next game's points start from none.
    r.each().stop();
    r.start();
    EXPECT_EQ(r.points(ana), 0);
}

// A game played another way after one each on their own, or the other way round:
// every seat starts it from no points, before any phone hears it started, and the
// players' list holds that game's points alone.
TEST(EachOnOwnRoom, EveryGameStartsEverySeatFromNoPointsWhicheverWayItIsPlayed)
{
    struct Case {
        const char *what;
        PhoneRoom::Mode next;
    };
    const Case cases[] = {
        {"each, then everyone", PhoneRoom::Mode::Everyone},
        {"each, then team turns", PhoneRoom::Mode::TeamTurns},
        {"each, then each again", PhoneRoom::Mode::EachOnOwn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EachRoom r;
        const int ana = r.join(u"아나"_qs);
        const int ben = r.join(u"벤"_qs);
        // Two words make each right answer worth 50: Ana is right on both, Ben only on word 0,
        // since tile 0 is wrong for word 1, giving 100 and 50.
        r.start(2);
        r.room.answer(ana, 0, 0);
        r.room.answer(ben, 0, 0);
        r.nextWord();
        r.room.answer(ana, 1, 1);
        r.room.answer(ben, 1, 0);
        r.nextWord();
        // The second nextWord lets the last word close, after which the game no longer runs.
        ASSERT_FALSE(r.each().running());
        ASSERT_EQ(r.points(ana), 100);
        ASSERT_EQ(r.points(ben), 50);

        r.room.setMode(c.next);
        QList<int> pointsAsStarted;
        // The slot reads the points at the moment gameStarted is sent, showing they are already
        // zero before any phone hears of the new game.
        QObject::connect(&r.room, &PhoneRoom::gameStarted, &r.room, [&] {
            pointsAsStarted = {r.points(ana), r.points(ben)};
        });
        // The board's game starts in every case, and the room's gameStarted must already find both
        // seats at zero.
        r.game.start();
        EXPECT_EQ(pointsAsStarted, (QList<int>{0, 0})) << "the phones hear the game start with no points";
        if (c.next == PhoneRoom::Mode::EachOnOwn) {
            // Ana is right on word 0 and Ben wrong with tile 1, so after the word Ana holds 50 and
            // Ben none.
            r.start(2);
            r.room.answer(ana, 0, 0);
            r.room.answer(ben, 0, 1);
            r.nextWord();
            EXPECT_EQ(r.points(ana), 50);
        } else {
            // In the other modes the board sets tile 2 moving, and Ana's answer on it for the
            // room's current round is Right, worth 1 point.
            r.game.launch(2);
            EXPECT_EQ(r.room.answer(ana, r.room.round(), 2), Outcome::Right);
            EXPECT_EQ(r.points(ana), 1) << "one right answer of this game, not added to the last game's";
        }
        EXPECT_EQ(r.points(ben), 0);
        const QList<PlayerStanding> standings = r.room.standings();
        ASSERT_EQ(standings.size(), 2);
        EXPECT_EQ(standings[0].points, r.points(ana));
        EXPECT_EQ(standings[1].points, 0) << "Ben's points of the last game are not in this game's list";
    }
}

TEST(EachOnOwnRoom, TheBoardsOwnRoundsAndTheirAnswersStayOut)
{
    EachRoom r;
    QSignalSpy rounds(&r.room, &PhoneRoom::roundOpened);
    QSignalSpy answered(&r.room, &PhoneRoom::playerAnswered);
    const int ana = r.join(u"아나"_qs);
    // The board's game starts and moves a tile as in play, while the room stays in
    // each-on-their-own mode.
    r.game.start();
    r.game.launch(0); // the play's moving tile, following the game's word
    EXPECT_EQ(rounds.size(), 0) << "each on their own, the words come from the game";
    r.start();
    // The answer goes only to the each-on-their-own game: the board's recorded answers stay empty
    // and the room sends no playerAnswered.
    EXPECT_EQ(r.room.answer(ana, 0, 0), Outcome::Counted);
    EXPECT_TRUE(r.game.answers.isEmpty()) << "nothing reaches the board";
    EXPECT_EQ(answered.size(), 0);
}

TEST(EachOnOwnRoom, PlayersPlayInTheTeamTheyChose)
{
    EachRoom r;
    const int cleo = r.join(u"클레오"_qs); // before the teams: without one
    // Teams are set after Cleo joined: Ana and Ben join straight into teams 0 and 1, and Cleo
    // picks team 1 afterwards.
    r.room.setTeams({u"사랑"_qs, u"믿음"_qs});
    const int ana = r.join(u"아나"_qs, 0);
    const int ben = r.join(u"벤"_qs, 1);
    ASSERT_EQ(r.room.chooseTeam(cleo, 1), PhoneRoom::TeamChoice::Chosen);
    r.start(1);
    r.room.answer(ana, 0, 0);
    r.room.answer(ben, 0, 0);
    r.room.answer(cleo, 0, 0);
    // One word, answered by all three, ends the game.
    ASSERT_FALSE(r.each().running());
    QMap<int, int> teamOf;
    for (const EachStanding &standing : r.each().standings())
        teamOf.insert(standing.player, standing.team);
    EXPECT_EQ(teamOf, (QMap<int, int>{{ana, 0}, {ben, 1}, {cleo, 1}}));
    // Team 1 holds Ben and Cleo, so its average is over two players.
    ASSERT_EQ(r.each().teamAverages().size(), 2);
    EXPECT_EQ(r.each().teamAverages()[1].players, 2);
}

TEST(EachOnOwnRoom, ASeatGivenUpAndTakenAgainMidGameIsANewPlayer)
{
    EachRoom r;
    QSignalSpy closed(&r.room.eachOnOwn(), &EachOnOwnRoom::wordClosed);
    const int ana = r.join(u"아나"_qs);
    const int ben = r.join(u"벤"_qs);
    r.start();
    r.room.answer(ana, 0, 0);
    r.room.answer(ben, 0, 0);
    ASSERT_EQ(r.points(ana), 25);
    r.nextWord();
    ASSERT_EQ(r.room.answer(ana, 1, 1), Outcome::Counted);

    // Ana's seat is given up while word 1 is in flight, and the next phone to join takes its number.
    r.room.unseat(ana);
    EXPECT_EQ(closed.size(), 1) << "Ben is still awaited";
    const int dana = r.join(u"다나"_qs);
    ASSERT_EQ(dana, ana) << "the seat's number is taken again";
    // The reused number starts afresh: no points, no answer, and word 1 is closed to it as to any
    // newcomer.
    EXPECT_EQ(r.points(dana), 0);
    EXPECT_EQ(r.each().answerOf(dana), EachOnOwnGame::kNoWord) << "Ana's answer went with her";
    EXPECT_EQ(r.room.answer(dana, 1, 1), Outcome::FromNextWord);

    // Ben's wrong tile 2 closes word 1, and its result holds his verdict only: Ana's answer left
    // with her seat and Dana was never awaited.
    r.room.answer(ben, 1, 2);
    ASSERT_EQ(closed.size(), 2) << "only Ben was awaited";
    const auto result = closed[1][0].value<EachWordResult>();
    EXPECT_EQ(result.answered, 1);
    ASSERT_EQ(result.verdicts.size(), 1);
    EXPECT_EQ(result.verdicts[0].player, ben);
    EXPECT_EQ(r.points(dana), 0);

    // Words 2 and 3 are answered right by both, tile k being word k's own.
    for (int word = 2; word < 4; ++word) {
        r.nextWord();
        EXPECT_EQ(r.room.answer(dana, word, word), Outcome::Counted);
        r.room.answer(ben, word, word);
    }
    ASSERT_FALSE(r.each().running());
    QMap<int, int> pointsOf;
    for (const EachStanding &standing : r.each().standings())
        pointsOf.insert(standing.player, standing.points);
    // Ben is right on words 0, 2 and 3 at 25 each, 75; Dana only on 2 and 3, 50.
    EXPECT_EQ(pointsOf, (QMap<int, int>{{ben, 75}, {dana, 50}})) << "Dana's two words, none of Ana's";
    EXPECT_EQ(r.points(dana), 50);
}
