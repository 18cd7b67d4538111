/*
 * Drives EachOnOwnGame, in which every seated player answers each word for themself, through its
 * public calls (seat, leave, start, answer, tick, stop) and checks the signals and results it
 * gives. The game's clock is the fixture's `now`, which the tests move by hand. A word's passage,
 * its shown result and the game clock therefore run out only when a later answer or tick reads the
 * clock, and the tests place those calls on exact milliseconds to pin each boundary. The fixture
 * records every wordSetOff, wordClosed and finished emission with the time it came, and answerAt
 * and tickAt measure from the latest set-off. Table tests build a fresh game per case on the same
 * clock.
 */
#include "play/EachOnOwnGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Outcome = EachOnOwnGame::AnswerOutcome;

// Every word's passage in setup(); the linear scoring cases below are worked against these 10 s.
constexpr qint64 kPassage = 10'000;

// A game on a fake clock that does not start at 0, whose draw sends the words in
// board order (word k is tile k), with every signal recorded.
class EachOnOwnGameTest : public ::testing::Test {
  protected:
    // One wordSetOff emission, together with the fake-clock time it arrived. answerAt and tickAt
    // measure from the latest one's `at`.
    struct SetOff {
        int word, tile;
        QList<int> covered;
        qint64 passage, at;
    };
    // The arguments of the finished emission. A later finish would overwrite them, and
    // finishedCount shows how many came.
    struct Finish {
        QList<EachStanding> podium;
        QList<WordTally> hardest;
        int classScore;
    };

    // The game is the context object and lives in this thread, so these lambdas run inside the
    // call that emits. By the time start, answer or tick returns, the vectors already hold what it
    // caused, with no event loop needed.
    void SetUp() override
    {
        QObject::connect(&game, &EachOnOwnGame::wordSetOff, &game,
                         [this](int word, int tile, const QList<int> &covered, qint64 passage) {
                             // `now` at emission is the word's start, since the game reads the
                             // same clock.
                             setOff.push_back({word, tile, covered, passage, now});
                         });
        // closedAt runs parallel to closed and is what later tests wait from when a word's result
        // is shown.
        QObject::connect(&game, &EachOnOwnGame::wordClosed, &game, [this](const EachWordResult &result) {
            closed.push_back(result);
            closedAt.push_back(now);
        });
        QObject::connect(&game, &EachOnOwnGame::finished, &game,
                         [this](const QList<EachStanding> &podium, const QList<WordTally> &hardest, int score) {
                             ++finishedCount;
                             finish = Finish{podium, hardest, score};
                         });
    }

    // Tiles are 낱말0, 낱말1 and so on, all with the same passage. A result shown for 0 ms lets the
    // next word set off in the same call that closes the last one. The fresh-game loops rely on
    // this when they take a word's start from `now` right after the previous answer.
    static EachOnOwnGame::Setup setup(int words, int seconds = 600, qint64 resultShown = 0)
    {
        EachOnOwnGame::Setup setup;
        for (int tile = 0; tile < words; ++tile)
            setup.tileTexts.append(QStringLiteral("낱말") + QString::number(tile));
        setup.passageMs = [](int) { return kPassage; };
        setup.timeLimitSeconds = seconds;
        setup.resultShownMs = resultShown;
        return setup;
    }

    // An answer `ms` into the word in flight.
    Outcome answerAt(int player, qint64 ms, int tile)
    {
        // Needs a word to have been set off since the fixture began, because back() on an empty
        // vector is undefined. It answers whichever word() is in flight now.
        now = setOff.back().at + ms;
        return game.answer(player, game.word(), tile);
    }
    // The clock moves `ms` past the start of the word in flight.
    void tickAt(qint64 ms)
    {
        now = setOff.back().at + ms;
        game.tick();
    }

    qint64 now = 7'000'000;
    // Members are built in declaration order, so `now` already holds its starting value when the
    // game is constructed with a clock that reads it.
    EachOnOwnGame game{[this] { return now; }, [] { return 0.0; }};
    std::vector<SetOff> setOff;
    std::vector<EachWordResult> closed;
    std::vector<qint64> closedAt;
    std::optional<Finish> finish;
    int finishedCount = 0;
};

} // namespace

TEST_F(EachOnOwnGameTest, AWordRunsItsPassageThenTheNextSetsOffAfterTheResult)
{
    EachOnOwnGame::Setup words = setup(3, 600, 2'000);
    // Passages vary with the tile: 1,000 × (tile + 4) ms gives 4,000 for tile 0 and 5,000 for tile
    // 1.
    words.passageMs = [](int tile) { return 1'000 * qint64{tile + 4}; };
    game.seat(1, -1);
    game.seat(2, -1);
    ASSERT_TRUE(game.start(words));
    ASSERT_EQ(setOff.size(), 1u);
    EXPECT_EQ(setOff[0].word, 0);
    EXPECT_EQ(setOff[0].passage, 4'000) << "each word's passage is asked for its own tile";
    EXPECT_EQ(setOff[0].covered, (QList<int>{0, 1, 2}));

    EXPECT_EQ(answerAt(1, 3'999, 0), Outcome::Taken) << "on the passage's last ms";
    EXPECT_TRUE(closed.empty()) << "closed before the end of its passage";
    tickAt(4'000);
    ASSERT_EQ(closed.size(), 1u) << "not closed at the end of its passage";
    EXPECT_EQ(closed[0].answered, 1);
    EXPECT_EQ(closed[0].right, 1);
    // Player 1, right at 3,999 of 4,000 ms, earns nearly half of a third: 100/3 × (1 − 0.5 ×
    // 3,999/4,000) ≈ 16.67, shown as 17 whole points. Player 2 has no answer and nothing.
    EXPECT_EQ(closed[0].verdicts, (QList<EachVerdict>{{1, 0, true, 17}, {2, EachVerdict::kNoAnswer, false, 0}}));

    // The result is shown for 2,000 ms from the close at 4,000, so the next word sets off at 6,000
    // and not a millisecond before.
    tickAt(4'000 + 1'999);
    EXPECT_EQ(setOff.size(), 1u) << "the next word set off while the result was shown";
    tickAt(4'000 + 2'000);
    ASSERT_EQ(setOff.size(), 2u);
    EXPECT_EQ(setOff[1].word, 1);
    EXPECT_EQ(setOff[1].tile, 1);
    EXPECT_EQ(setOff[1].covered, (QList<int>{1, 2})) << "the word's tile is uncovered once it has closed";
    EXPECT_EQ(setOff[1].passage, 5'000);

    // With no tick since, an answer after the passage finds the word closed, and
    // closed at the end of the passage: the result is shown from then.
    EXPECT_EQ(answerAt(2, 5'500, 1), Outcome::NotInFlight);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[1].answered, 0);
    // Timing runs from the passage end at 5,000, not from the late answer at 5,500, so the next
    // word waits until 7,000.
    tickAt(5'000 + 1'999);
    EXPECT_EQ(setOff.size(), 2u);
    tickAt(5'000 + 2'000);
    ASSERT_EQ(setOff.size(), 3u);
    EXPECT_EQ(setOff[2].covered, (QList<int>{2}));
}

TEST_F(EachOnOwnGameTest, AWordEndsEarlyWhenEveryPresentPlayerItIsOpenToHasAnswered)
{
    struct Case {
        const char *name;
        std::vector<int> answering; // players 1, 2 and 3 are seated at the start
        std::vector<int> leaving;   // phones gone before the answers
        std::vector<int> seatedDuringTheWord;
        bool closesEarly;
        std::pair<int, int> lastCount; // answered of awaited, as the last answer announced
    };
    const std::vector<Case> cases{
        {"all three answered", {1, 2, 3}, {}, {}, true, {3, 3}},
        {"two of three answered", {1, 2}, {}, {}, false, {2, 3}},
        {"the third phone has gone", {1, 2}, {3}, {}, true, {2, 2}},
        {"the third phone has gone and come back", {1, 2}, {3}, {3}, false, {2, 3}},
        {"a newcomer is not awaited", {1, 2, 3}, {}, {4}, true, {3, 3}},
        {"nobody answered because everyone has gone", {}, {1, 2, 3}, {}, false, {0, 0}},
    };
    for (const Case &c : cases) {
        // A fresh game per case on the shared clock. `now` keeps growing across cases, and each
        // case measures from its own `start`.
        EachOnOwnGame fresh{[this] { return now; }, [] { return 0.0; }};
        int closes = 0;
        std::pair<int, int> lastCount{0, 0};
        QObject::connect(&fresh, &EachOnOwnGame::wordClosed, &fresh, [&closes] { ++closes; });
        QObject::connect(&fresh, &EachOnOwnGame::answerTaken, &fresh,
                         [&lastCount](int, int, int answered, int awaited) {
                             lastCount = {answered, awaited};
                         });
        for (int player : {1, 2, 3})
            fresh.seat(player, -1);
        ASSERT_TRUE(fresh.start(setup(3)));
        const qint64 start = now;
        // Leaving during the word drops a player from those it waits for. Sitting down again
        // restores them, but a first seat during the word does not add anyone.
        for (int player : c.leaving)
            fresh.leave(player);
        for (int player : c.seatedDuringTheWord)
            fresh.seat(player, -1);
        for (int player : c.answering) {
            // Answers come 100 ms apart, all within the first word's 10 s passage.
            now += 100;
            EXPECT_EQ(fresh.answer(player, 0, 0), Outcome::Taken) << c.name;
        }
        EXPECT_EQ(closes, c.closesEarly ? 1 : 0) << c.name;
        // An early close sets the next word off at once, since setup's result time is 0, so word()
        // moves to 1.
        EXPECT_EQ(fresh.word(), c.closesEarly ? 1 : 0) << c.name;
        EXPECT_EQ(lastCount, c.lastCount) << c.name;
        // At the passage end the first word closes now if it is still open. After an early close,
        // the second word began up to 300 ms later and is still running, so the count stays at one
        // either way.
        now = start + kPassage;
        fresh.tick();
        EXPECT_EQ(closes, 1) << c.name << ": closed once, early or by its passage";
    }
}

TEST_F(EachOnOwnGameTest, ARightAnswerEarnsItsWordsShareFallingToHalf)
{
    enum Kind { Right, Wrong, None };
    struct Given {
        Kind kind;
        qint64 ms = 0;
    };
    struct Case {
        const char *name;
        int words;
        std::vector<Given> answers; // one per word, in board order
        double exact;
        int whole;
    };
    // With one player each word is worth 100/words, falling linearly to half by the passage end.
    // On four words, right at once, right at 2,500 ms, wrong and none give 25 + 25 × (1 − 0.5 ×
    // 0.25) = 46.875, rounded to 47.
    const std::vector<Case> cases{
        {"every word at once", 4, {{Right}, {Right}, {Right}, {Right}}, 100, 100},
        {"every word at once, a third each", 3, {{Right}, {Right}, {Right}}, 100, 100},
        {"every word at once, a seventh each", 7, std::vector<Given>(7, {Right}), 100, 100},
        {"half way through every passage", 4, {{Right, 5'000}, {Right, 5'000}, {Right, 5'000}, {Right, 5'000}}, 75, 75},
        {"on each passage's last ms", 4, std::vector<Given>(4, {Right, 9'999}), 50.005, 50},
        {"at once, at a quarter, wrong, none", 4, {{Right}, {Right, 2'500}, {Wrong}, {None}}, 46.875, 47},
        {"wrong answers cost nothing", 3, {{Wrong}, {Wrong}, {Right}}, 100.0 / 3, 33},
        {"nothing answered", 2, {{None}, {None}}, 0, 0},
    };
    for (const Case &c : cases) {
        EachOnOwnGame fresh{[this] { return now; }, [] { return 0.0; }};
        fresh.seat(1, -1);
        ASSERT_TRUE(fresh.start(setup(c.words)));
        // Each word's start is taken from `now` after the previous close, which, with a result
        // time of 0, is when this word set off.
        for (int word = 0; word < c.words; ++word) {
            const qint64 start = now;
            const Given &given = c.answers[static_cast<std::size_t>(word)];
            // With no answer, the clock goes to the passage end and a tick closes the word.
            // Otherwise the single player's one answer closes it.
            now = start + (given.kind == None ? kPassage : given.ms);
            if (given.kind == None)
                fresh.tick();
            else
                EXPECT_EQ(fresh.answer(1, word, given.kind == Right ? word : c.words - 1), Outcome::Taken) << c.name;
        }
        ASSERT_FALSE(fresh.running()) << c.name;
        ASSERT_EQ(fresh.standings().size(), 1) << c.name;
        // All at once must sum to exactly 100, not a near value from adding three or seven shares,
        // so that case is compared exactly and the others within EXPECT_DOUBLE_EQ's tolerance.
        if (c.exact == 100)
            EXPECT_EQ(fresh.standings()[0].exactPoints, 100.0) << c.name << ": exactly 100";
        else
            EXPECT_DOUBLE_EQ(fresh.standings()[0].exactPoints, c.exact) << c.name;
        EXPECT_EQ(fresh.standings()[0].points, c.whole) << c.name;
    }
}

TEST_F(EachOnOwnGameTest, AWordIsAnsweredOnceByEachPlayerItIsOpenTo)
{
    for (int player : {1, 2, 9})
        game.seat(player, -1);
    // A start with no tiles fails, and an answer before any game finds no word in flight.
    ASSERT_FALSE(game.start(setup(0))) << "no tiles";
    ASSERT_EQ(game.answer(1, 0, 0), Outcome::NotInFlight) << "before the game";
    ASSERT_TRUE(game.start(setup(4)));
    EXPECT_FALSE(game.start(setup(4))) << "a second start while it runs";
    // Seated after the start, player 3 is not among those word 0 is open to.
    game.seat(3, -1);
    ASSERT_EQ(answerAt(1, 100, 0), Outcome::Taken);

    struct Case {
        const char *name;
        int player, word, tile;
        Outcome outcome;
    };
    // Refusals in turn, none of which changes the word. A second answer from the same player is
    // Repeated even when it names another tile. A tile index outside 0 to 3 is NotCovered, and a
    // player seated mid-word gets FromNextWord.
    const std::vector<Case> cases{
        {"the same answer again", 1, 0, 0, Outcome::Repeated},
        {"a change of answer", 1, 0, 2, Outcome::Repeated},
        {"for a word not yet sent", 2, 1, 0, Outcome::NotInFlight},
        {"for no word", 2, EachOnOwnGame::kNoWord, 0, Outcome::NotInFlight},
        {"from a stranger", 7, 0, 0, Outcome::NotSeated},
        {"past the last tile", 2, 0, 4, Outcome::NotCovered},
        {"before the first tile", 2, 0, -1, Outcome::NotCovered},
        {"from a player who sat down during the word", 3, 0, 0, Outcome::FromNextWord},
    };
    for (const Case &c : cases)
        EXPECT_EQ(game.answer(c.player, c.word, c.tile), c.outcome) << c.name;

    // Leaving and sitting down again keeps the answer already given, so the retry is still
    // Repeated.
    game.leave(1);
    game.seat(1, -1);
    EXPECT_EQ(game.answer(1, 0, 3), Outcome::Repeated) << "after the phone reloaded";

    EXPECT_EQ(answerAt(2, 200, 1), Outcome::Taken);
    EXPECT_EQ(answerAt(9, 300, 0), Outcome::Taken);
    // Players 1, 2 and 9 are all the word waited for; player 3 is not, so the word closes at
    // player 9's answer.
    ASSERT_EQ(closed.size(), 1u) << "every player the word was open to answered";
    // Each verdict is player, tile, right and running whole points. Player 9 right at 300 ms earns
    // 25 × (1 − 0.5 × 0.03) = 24.625, rounded to 25.
    EXPECT_EQ(closed[0].verdicts, (QList<EachVerdict>{{1, 0, true, 25}, {2, 1, false, 0}, {9, 0, true, 25}}))
        << "the refused answers changed nothing";

    // word() is now 1. Tile 0 was uncovered when word 0 closed, so it can no longer be answered.
    EXPECT_EQ(answerAt(2, 0, 0), Outcome::NotCovered) << "the tile of a closed word";
    EXPECT_EQ(game.answer(2, 0, 1), Outcome::NotInFlight) << "for the closed word";
    EXPECT_EQ(answerAt(3, 0, 1), Outcome::Taken) << "the newcomer answers the next word";
}

TEST_F(EachOnOwnGameTest, APlayerJoiningMidGameAnswersFromTheNextWordAndCountsForWhatItPlayed)
{
    // Waits out the 2,000 ms result of the latest closed word, then ticks so the next word sets
    // off.
    const auto afterTheResult = [this] {
        now = closedAt.back() + 2'000;
        game.tick();
    };
    game.seat(1, -1);
    ASSERT_TRUE(game.start(setup(4, 600, 2'000)));
    answerAt(1, 0, 0);
    // Seated while word 0's result is shown, player 2 is present when word 1 sets off, so word 1
    // waits for both players.
    game.seat(2, -1); // while the first word's result is shown
    afterTheResult();
    ASSERT_EQ(answerAt(1, 0, 1), Outcome::Taken);
    EXPECT_EQ(closed.size(), 1u) << "the second word did not wait for the player who sat down before it";
    ASSERT_EQ(answerAt(2, 0, 1), Outcome::Taken);
    ASSERT_EQ(closed.size(), 2u);

    // The third word closes by its passage; a newcomer during it is in none of it.
    afterTheResult();
    tickAt(100);
    // Player 3 sits down 100 ms into word 2. The tick at its passage end closes it with verdicts
    // for players 1 and 2 only.
    game.seat(3, -1);
    tickAt(kPassage);
    ASSERT_EQ(closed.size(), 3u);
    // The points are running totals: player 1 has 25 from each of words 0 and 1, and player 2 has
    // 25 from word 1 alone.
    EXPECT_EQ(closed[2].verdicts,
              (QList<EachVerdict>{{1, EachVerdict::kNoAnswer, false, 50}, {2, EachVerdict::kNoAnswer, false, 25}}));
    // The last word: player 3 answers it; player 4 sits down during it.
    afterTheResult();
    EXPECT_EQ(answerAt(3, 0, 3), Outcome::Taken);
    game.seat(4, -1);
    // No word follows the last, so player 4 never plays and has no standing.
    EXPECT_EQ(answerAt(4, 0, 3), Outcome::FromNextWord);
    answerAt(1, 0, 3);
    answerAt(2, 0, 3);
    ASSERT_FALSE(game.running());

    QList<int> standingPlayers;
    for (const EachStanding &standing : game.standings())
        standingPlayers.append(standing.player);
    EXPECT_EQ(standingPlayers, (QList<int>{1, 2, 3})) << "the fourth never had a word";
    // Only player 1 was in word 0, so the average is player 1's 25 + 25 + 0 + 25 = 75, with
    // players 2 and 3 left out of it.
    EXPECT_DOUBLE_EQ(game.classAverage(), 75.0) << "only the first word's players count in the average";
}

TEST_F(EachOnOwnGameTest, AWordCountsThePlayersWhosePhonesWereThereDuringIt)
{
    struct Case {
        const char *name;
        std::vector<int> awayAtTheStart; // players 1, 2 and 3 hold seats from before the game
        std::vector<int> goneMidWord;    // after player 1's answer
        std::vector<int> seatedMidWord;  // after that
        std::vector<int> wrong;          // answering after that, tile 1; player 1 answered tile 0
        int open, answered;
        QList<int> verdictsFor;
    };
    const std::vector<Case> cases{
        {"everyone there", {}, {}, {}, {2, 3}, 3, 3, {1, 2, 3}},
        {"a kept seat whose phone stays away", {3}, {}, {}, {2}, 2, 2, {1, 2}},
        {"a phone that drops before answering", {}, {3}, {}, {2}, 3, 2, {1, 2, 3}},
        {"a phone that answered, then dropped", {}, {1}, {}, {2, 3}, 3, 3, {1, 2, 3}},
        {"a reload mid-word", {}, {2}, {2}, {2, 3}, 3, 3, {1, 2, 3}},
        {"away at the start, back mid-word", {3}, {}, {3}, {2, 3}, 3, 3, {1, 2, 3}},
        {"a newcomer mid-word answers from the next word", {}, {}, {4}, {2, 3}, 3, 3, {1, 2, 3}},
    };
    for (const Case &c : cases) {
        EachOnOwnGame fresh{[this] { return now; }, [] { return 0.0; }};
        std::vector<EachWordResult> results;
        QObject::connect(&fresh, &EachOnOwnGame::wordClosed, &fresh,
                         [&results](const EachWordResult &result) { results.push_back(result); });
        for (int player : {1, 2, 3})
            fresh.seat(player, -1);
        // Leaving before the start keeps the seat but takes the player out of the first word's
        // open count.
        for (int player : c.awayAtTheStart)
            fresh.leave(player);
        ASSERT_TRUE(fresh.start(setup(3)));
        const qint64 start = now;
        EXPECT_EQ(fresh.answer(1, 0, 0), Outcome::Taken) << c.name;
        for (int player : c.goneMidWord)
            fresh.leave(player);
        for (int player : c.seatedMidWord)
            fresh.seat(player, -1);
        for (int player : c.wrong)
            EXPECT_EQ(fresh.answer(player, 0, 1), Outcome::Taken) << c.name << ", player " << player;
        // The tick at the passage end closes word 0 unless every open player has already answered.
        now = start + kPassage;
        fresh.tick();
        ASSERT_FALSE(results.empty()) << c.name;
        const EachWordResult &result = results.front();
        // A drop mid-word keeps the player in open, and a kept seat that returns mid-word joins
        // it, but a first seat never does.
        EXPECT_EQ(result.open, c.open) << c.name;
        EXPECT_EQ(result.answered, c.answered) << c.name;
        EXPECT_EQ(result.right, 1) << c.name;
        QList<int> verdictsFor;
        for (const EachVerdict &verdict : result.verdicts)
            verdictsFor.append(verdict.player);
        EXPECT_EQ(verdictsFor, c.verdictsFor) << c.name << ": one verdict for each player it was open to";
        // Runs the other words out by their passages, one tick a kPassage apart, until the game
        // stops.
        for (int word = 0; word < 3 && fresh.running(); ++word) {
            now += kPassage;
            fresh.tick();
        }
        ASSERT_FALSE(fresh.running()) << c.name;
        // Word 0 is the only word with a right answer, so it ends the hardest-words list. Its
        // tally reads word, right, answered and open.
        EXPECT_EQ(fresh.hardestWords().back(), (WordTally{0, 1, c.answered, c.open}))
            << c.name << ": the list counts as the word did";
    }
}

TEST_F(EachOnOwnGameTest, TheFastestThreeRightAnswersInOrderOfAnswering)
{
    for (int player = 1; player <= 7; ++player)
        game.seat(player, -1);
    ASSERT_TRUE(game.start(setup(3)));
    // Each pair is player and tile, answered 100 ms apart. Tile 0 is right, so players 4, 3, 1 and
    // 6 are right in that order and players 5, 7 and 2 are wrong.
    const std::vector<std::pair<int, int>> answers{{5, 1}, {4, 0}, {7, 2}, {3, 0}, {2, 1}, {1, 0}, {6, 0}};
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answerAt(answers[i].first, 100 * qint64(i), answers[i].second), Outcome::Taken);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].answered, 7);
    EXPECT_EQ(closed[0].right, 4);
    // fastest holds the first three right answers; player 6's later right answer does not enter.
    EXPECT_EQ(closed[0].fastest, (QList<int>{4, 3, 1}));
}

TEST_F(EachOnOwnGameTest, TheNameGameTakesAnyCoveredTileWithTheWordsText)
{
    EachOnOwnGame::Setup names = setup(3);
    names.tileTexts = {QStringLiteral("요한"), QStringLiteral("베드로"), QStringLiteral("요한")};
    names.answerRule = AnswerRule::SameText;
    game.seat(1, -1);
    ASSERT_TRUE(game.start(names));
    // Word 0 is tile 0, 요한, so tile 2 with the same text counts. The one player's answer closes it
    // and word 1, 베드로, sets off at once, where tile 2 is wrong.
    answerAt(1, 0, 2);
    answerAt(1, 0, 2);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_TRUE(closed[0].verdicts[0].right) << "the other tile of the same name";
    EXPECT_FALSE(closed[1].verdicts[0].right) << "another name";
}

TEST_F(EachOnOwnGameTest, PodiumTiesGoToWhoReachedThePointsFirst)
{
    // Two words of 50: players 1 and 2 both end on 100 whole points, player 1 with
    // more exact points (99.75 to 99.625), but player 2 reached them 100 ms earlier.
    for (int player : {1, 2, 3})
        game.seat(player, -1);
    ASSERT_TRUE(game.start(setup(2)));
    answerAt(1, 0, 0);
    answerAt(2, 150, 0);
    answerAt(3, 200, 1);
    answerAt(2, 0, 1);
    answerAt(1, 100, 1);
    answerAt(3, 400, 1);
    ASSERT_TRUE(finish.has_value());
    EXPECT_EQ(finishedCount, 1);
    ASSERT_EQ(finish->podium.size(), 3);
    // Word 0 closed at 200 ms when player 3 answered, so word 1 began there. reachedAtMs counts
    // from the game's start to the answer that brought the final points: player 2 at 200, player 1
    // at 300 and player 3 at 600.
    EXPECT_EQ(finish->podium[0].player, 2);
    EXPECT_EQ(finish->podium[1].player, 1);
    EXPECT_EQ(finish->podium[0].points, 100);
    EXPECT_EQ(finish->podium[1].points, 100);
    EXPECT_GT(finish->podium[1].exactPoints, finish->podium[0].exactPoints);
    EXPECT_EQ(finish->podium[2].player, 3);
    EXPECT_EQ(finish->podium[2].points, 49);
    EXPECT_EQ(finish->podium[2].reachedAtMs, 200 + 400);
}

TEST_F(EachOnOwnGameTest, ThePodiumHoldsTheBestThreeOfMore)
{
    for (int player = 1; player <= 5; ++player)
        game.seat(player, -1);
    ASSERT_TRUE(game.start(setup(1)));
    qint64 ms = 0;
    // Right answers 1,000 ms apart earn 95, 90, 85, 80 and 75, so the podium holds players 4, 2
    // and 5 while the standings keep all five.
    for (int player : {4, 2, 5, 1, 3})
        answerAt(player, ms += 1'000, 0);
    ASSERT_TRUE(finish.has_value());
    QList<int> podium;
    for (const EachStanding &standing : finish->podium)
        podium.append(standing.player);
    EXPECT_EQ(podium, (QList<int>{4, 2, 5}));
    EXPECT_EQ(game.standings().size(), 5);
}

TEST_F(EachOnOwnGameTest, TeamsAreCreditedTheAverageOfThePlayersWhoJoinedThem)
{
    // Team 0 has two players and team 1 three; player 6 has no team.
    const std::vector<std::pair<int, int>> seats{{1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, -1}};
    for (const auto &[player, team] : seats)
        game.seat(player, team);
    ASSERT_TRUE(game.start(setup(2)));
    // All at once: players 1, 2 and 6 place the first word, the others miss it;
    // everyone places the second (the only tile left).
    for (int player = 1; player <= 6; ++player)
        answerAt(player, 0, player == 1 || player == 2 || player == 6 ? 0 : 1);
    // Word 0's tile is uncovered once it closes, so tile 1 is the only one left and every player
    // is right.
    for (int player = 1; player <= 6; ++player)
        answerAt(player, 0, 1);
    ASSERT_FALSE(game.running());
    // Points: 1 → 100, 2 → 100, 3 → 50, 4 → 50, 5 → 50, 6 → 100.
    const QList<TeamAverage> expected{{0, 2, 75, 75}, {1, 3, 200.0 / 3, 67}};
    EXPECT_EQ(game.teamAverages(), expected);
    // The class average counts player 6, who has no team: 450 over six players.
    EXPECT_DOUBLE_EQ(game.classAverage(), 450.0 / 6);
}

TEST_F(EachOnOwnGameTest, AveragesCountThePlayersTheFirstWordWasOpenTo)
{
    // Team 0: players 1 and 2. Team 1: player 3; player 4, whose phone stays away the
    // whole game; player 5, who sits down after the first word. Two words of 50.
    for (const auto &[player, team] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 1}, {4, 1}})
        game.seat(player, team);
    game.leave(4);
    ASSERT_TRUE(game.start(setup(2, 600, 2'000)));
    answerAt(1, 0, 0);
    answerAt(2, 0, 1);
    answerAt(3, 0, 0);
    ASSERT_EQ(closed.size(), 1u);
    // Player 5 sits down during word 0's result, so it plays word 1 but was not in word 0.
    game.seat(5, 1);
    now = closedAt.back() + 2'000;
    game.tick();
    for (int player : {1, 2, 5})
        EXPECT_EQ(answerAt(player, 0, 1), Outcome::Taken) << "player " << player;
    tickAt(kPassage); // player 3 does not answer
    ASSERT_FALSE(game.running());
    // Points: 1 → 100, 2 → 50, 3 → 50, 5 → 50.
    QList<int> standingPlayers;
    for (const EachStanding &standing : game.standings())
        standingPlayers.append(standing.player);
    std::sort(standingPlayers.begin(), standingPlayers.end());
    EXPECT_EQ(standingPlayers, (QList<int>{1, 2, 3, 5})) << "the standings hold whoever had a word";
    // Team 1 counts only player 3 and its 50 points: player 4 was away for word 0, and player 5
    // came after it.
    EXPECT_EQ(game.teamAverages(), (QList<TeamAverage>{{0, 2, 75, 75}, {1, 1, 50, 50}}))
        << "neither the away seat nor the latecomer pulls team 1 down";
    // The class average is (100 + 50 + 50) over players 1, 2 and 3.
    EXPECT_DOUBLE_EQ(game.classAverage(), 200.0 / 3);
}

TEST_F(EachOnOwnGameTest, TheHardestWordsListHoldsTheWordsThatRan)
{
    for (int player : {1, 2, 3})
        game.seat(player, -1);
    ASSERT_TRUE(game.start(setup(4)));
    // Each of players 1, 2 and 3 answers the word in flight with its own tile from the list.
    const auto answerAll = [this](std::vector<int> tiles) {
        for (int player : {1, 2, 3})
            answerAt(player, 0, tiles[static_cast<std::size_t>(player - 1)]);
    };
    answerAll({0, 0, 0}); // three of three
    answerAll({2, 1, 3}); // one of three
    answerAt(1, 0, 2);    // two of the two who answered
    answerAt(2, 0, 2);
    // Player 3 never answers word 2, so only its passage end closes it.
    tickAt(kPassage);
    answerAll({3, 3, 3});
    ASSERT_TRUE(finish.has_value());
    // Tallies read word, right, answered and open. Here they run from fewest right answers up,
    // with words 0 and 3 tying at three in word order.
    EXPECT_EQ(finish->hardest, (QList<WordTally>{{1, 1, 3, 3}, {2, 2, 2, 3}, {0, 3, 3, 3}, {3, 3, 3, 3}}))
        << "a word one player left unanswered is harder than one everyone placed";
    EXPECT_EQ(game.hardestWords(), finish->hardest) << "kept for the class menu";
}

TEST_F(EachOnOwnGameTest, TheClockRunningOutClosesTheWordInFlightAndFinishes)
{
    struct Case {
        const char *name;
        int seconds;
        qint64 resultShown;
        std::size_t closedWords;
        QList<WordTally> hardest;
    };
    // Player 1 answers the first word right at once, player 2 never; the passages are 10 s.
    const std::vector<Case> cases{
        {"half way through the first word", 8, 0, 1, {{0, 1, 1, 2}}},
        {"at the end of the first word's passage", 10, 0, 1, {{0, 1, 1, 2}}},
        {"while the first word's result is shown", 11, 2'000, 1, {{0, 1, 1, 2}}},
        {"during the second word", 12, 0, 2, {{1, 0, 0, 2}, {0, 1, 1, 2}}},
    };
    for (const Case &c : cases) {
        // A fresh game per case, so each case's time limit starts from its own start call.
        EachOnOwnGame fresh{[this] { return now; }, [] { return 0.0; }};
        std::vector<EachWordResult> results;
        std::optional<int> score;
        QObject::connect(&fresh, &EachOnOwnGame::wordClosed, &fresh,
                         [&results](const EachWordResult &result) { results.push_back(result); });
        QObject::connect(
            &fresh, &EachOnOwnGame::finished, &fresh,
            [&score](const QList<EachStanding> &, const QList<WordTally> &, int classScore) { score = classScore; });
        fresh.seat(1, -1);
        fresh.seat(2, -1);
        ASSERT_TRUE(fresh.start(setup(3, c.seconds, c.resultShown)));
        const qint64 start = now;
        EXPECT_EQ(fresh.answer(1, 0, 0), Outcome::Taken);
        // The last millisecond before the limit: the game must still be running and no finish
        // sent.
        now = start + qint64{c.seconds} * 1000 - 1;
        fresh.tick();
        EXPECT_TRUE(fresh.running()) << c.name;
        EXPECT_FALSE(score.has_value()) << c.name;
        // 12,500 ms is past every case's limit, the longest being 12 s. The late answer is refused
        // and the game ends.
        now = start + 12'500;
        EXPECT_EQ(fresh.answer(2, fresh.word(), 1), Outcome::NotInFlight) << c.name << ": an answer after time";
        EXPECT_FALSE(fresh.running()) << c.name;
        EXPECT_EQ(results.size(), c.closedWords) << c.name;
        EXPECT_EQ(fresh.hardestWords(), c.hardest) << c.name;
        EXPECT_EQ(fresh.timeLeftSeconds(), 0) << c.name;
        // Player 1 has 100/3, player 2 nothing: the class averages 16.67, and no time is left.
        EXPECT_EQ(score, std::optional<int>(17)) << c.name;
    }
}

TEST_F(EachOnOwnGameTest, TheClocksBonusCountsTheSecondsLeftWhenTheLastWordClosed)
{
    constexpr qint64 kNoAnswer = -1;
    struct Case {
        qint64 answerMs;
        qint64 noticedAtMs; // when the host's timer ticks
        int classScore;
    };
    // One player, one word of 10 s, a game of 60 s: the points, then the clock's
    // bonus of the whole seconds left.
    const std::vector<Case> cases{
        {0, 0, 100 + 50},
        {999, 999, 95 + 50},
        {1'000, 1'000, 95 + 49},
        {3'600, 3'600, 82 + 47},
        {kNoAnswer, 10'000, 0 + 41},
        {kNoAnswer, 11'000, 0 + 41}, // the passage ended with 50 s left, not 49
    };
    for (const Case &c : cases) {
        EachOnOwnGame fresh{[this] { return now; }, [] { return 0.0; }};
        std::optional<int> score;
        QObject::connect(
            &fresh, &EachOnOwnGame::finished, &fresh,
            [&score](const QList<EachStanding> &, const QList<WordTally> &, int classScore) { score = classScore; });
        fresh.seat(1, -1);
        ASSERT_TRUE(fresh.start(setup(1, 60)));
        const qint64 start = now;
        if (c.answerMs != kNoAnswer) {
            now = start + c.answerMs;
            // An answer at 3,600 ms earns 100 × (1 − 0.5 × 0.36) = 82. With one player on one
            // word, it also closes the only word.
            EXPECT_EQ(fresh.answer(1, 0, 0), Outcome::Taken);
        }
        // The tick is when the game notices. The last case shows that noticing at 11,000 scores as
        // closing at the passage end, 10,000.
        now = start + c.noticedAtMs;
        fresh.tick();
        EXPECT_EQ(score, std::optional<int>(c.classScore)) << c.answerMs << " ms";
        EXPECT_EQ(fresh.classScore(), c.classScore) << c.answerMs << " ms";
    }
}

TEST_F(EachOnOwnGameTest, ANewGameKeepsTheSeatsAndStartsEveryoneAfresh)
{
    game.seat(1, 0);
    ASSERT_TRUE(game.start(setup(2)));
    // Player 2 sits down during word 0 of this game, so it is not in that word.
    game.seat(2, 1); // during the first game's first word
    answerAt(1, 0, 0);
    // A listener that leaves the game at the next answer it hears of.
    const auto leaving = QObject::connect(&game, &EachOnOwnGame::answerTaken, &game, [this] { game.stop(); });
    EXPECT_EQ(answerAt(1, 0, 1), Outcome::Taken);
    QObject::disconnect(leaving);
    EXPECT_FALSE(game.running());
    EXPECT_EQ(closed.size(), 1u) << "a game left closes no word";
    EXPECT_FALSE(finish.has_value()) << "a game left has no results";

    // A new start keeps every seat and resets points, and player 2 is in its first word.
    ASSERT_TRUE(game.start(setup(2)));
    EXPECT_EQ(answerAt(2, 0, 0), Outcome::Taken) << "the seat sat down during the last game is in the first word";
    EXPECT_EQ(answerAt(1, 0, 1), Outcome::Taken);
    // Both players answered word 0, so it closed and word 1 set off. The tick at word 1's passage
    // end closes it unanswered and finishes the game.
    tickAt(kPassage);
    ASSERT_TRUE(finish.has_value());
    EXPECT_EQ(game.standings(), (QList<EachStanding>{{2, 1, 50, 50, 0}, {1, 0, 0, 0, 0}}))
        << "the points of the game left are gone";
    EXPECT_EQ(finish->podium, (QList<EachStanding>{{2, 1, 50, 50, 0}})) << "no points, no step of the podium";
}

TEST_F(EachOnOwnGameTest, TheResultsStayTheLatestUntilAnotherGameStartsAndNamesTheirBoard)
{
    for (int player : {1, 2})
        game.seat(player, -1);
    EXPECT_FALSE(game.resultsLatest()) << "no game yet";
    EachOnOwnGame::Setup names = setup(2);
    names.mode = GameMode::Name;
    ASSERT_TRUE(game.start(names));
    // Not latest while the game runs either.
    EXPECT_FALSE(game.resultsLatest());
    // Both players answer wrong or not at all: nobody scores.
    for (int word = 0; word < 2 && game.running(); ++word) {
        // With two tiles, 1 − wordTile() is always the other one. On word 0 it is wrong, and on
        // word 1 it names a tile already uncovered, so nothing is taken.
        answerAt(1, 10, 1 - game.wordTile());
        answerAt(2, 10, 1 - game.wordTile());
        tickAt(kPassage);
    }
    ASSERT_TRUE(finish.has_value());
    EXPECT_TRUE(finish->podium.isEmpty()) << "nobody scored: nobody on the podium";
    EXPECT_EQ(game.standings().size(), 2) << "every player is still in the results";
    EXPECT_TRUE(game.resultsLatest());
    EXPECT_EQ(game.mode(), GameMode::Name);
    EXPECT_EQ(game.tileTexts(), names.tileTexts);

    // Another game starting clears the latest flag but keeps this game's results readable.
    game.otherGameStarted();
    EXPECT_FALSE(game.resultsLatest());
    EXPECT_EQ(game.hardestWords().size(), 2) << "the results stay for whoever reads them";
}
