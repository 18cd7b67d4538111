/*
 * Checks the pure rules of play one at a time: clockText formatting, the scoring arithmetic and
 * its 16-bit limits, each mode's TrackMotion from modeRules, and the answer rules. It then uses a
 * bare GamePlay to check how tiles are drawn and how the game length steps. PlayAlone builds that
 * bare play on one verse and lets a test script the random values the draw consumes. Tests that
 * need variety use seededRandom or clockSeededRandom instead.
 */
#include "QtPrinting.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "play/AnswerRule.h"
#include "play/ClockText.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"
#include "play/Scoring.h"
#include "play/TrackMotion.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

TEST(ClockText, MinutesAndSecondsInTwoDigitsEach)
{
    // Minutes wrap past 99: 6000 s is 100 minutes and shows 00:00, and 32760 s is 546 minutes and
    // shows 46:00.
    const std::vector<std::pair<int, QString>> cases{{60, "01:00"}, {59, "00:59"},   {9, "00:09"},    {0, "00:00"},
                                                     {90, "01:30"}, {5999, "99:59"}, {6000, "00:00"}, {32760, "46:00"}};
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(clockText(seconds), text) << seconds << " seconds";
}

TEST(Scoring, FinalScoresOfTheWorkedValuesAndTheLimits)
{
    struct Case {
        const char *name;
        int running, tiles, weight, timeLeft, timeLimit;
        int expected;
    };
    // The first row's 92 is 80 for 8 of 10 right at weight 100, plus 12 for 15 of 60 seconds left.
    // The last row, with no tiles, scores only the 25 for half the time left. Results beyond
    // -32768 or 32767 are held at those limits.
    const std::vector<Case> cases{
        {"completion, two wrong of ten, 15 of 60 s left", 8, 10, 100, 15, 60, 92},
        {"completion without a wrong answer before the first tick", 10, 10, 100, 60, 60, 150},
        {"verse time-out with running score 8 of 10", 8, 10, 100, 0, 60, 80},
        {"name time-out with running score 8 of 10", 8, 10, 10, 0, 60, 8},
        {"name time-out cannot pass 9", 9, 10, 10, 0, 60, 9},
        {"29 of 50 is just below 58", 29, 50, 100, 0, 60, 57},
        {"-1 of 3 rounds down to -34", -1, 3, 100, 0, 60, -34},
        {"negative with time left", -5, 4, 100, 30, 60, -100},
        {"far below the 16-bit range is held at its limit", -32768, 1, 100, 0, 60, -32768},
        {"far above the 16-bit range is held at its limit", 32767, 1, 100, 60, 60, 32767},
        {"a board without tiles has no answer part", 0, 0, 100, 30, 60, 25},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scoring::finalScore(c.running, c.tiles, c.weight, c.timeLeft, c.timeLimit), c.expected) << c.name;
}

TEST(Scoring, RunningScoreStopsAtThe16BitLimits)
{
    // adjustRunning adds the change to the running score and holds the result between -32768 and
    // 32767 rather than wrapping.
    EXPECT_EQ(scoring::adjustRunning(5, -1), 4);
    EXPECT_EQ(scoring::adjustRunning(0, -1), -1);
    EXPECT_EQ(scoring::adjustRunning(32767, +1), 32767);
    EXPECT_EQ(scoring::adjustRunning(-32768, -1), -32768);
}

TEST(TrackMotion, StepsStartsAndEndsOfBothTracks)
{
    const TrackMotion &verse = modeRules(GameMode::Verse).motion;
    const TrackMotion &name = modeRules(GameMode::Name).motion;
    // Speed items "30Km", "60Km", "100Km", then none selected and out of range.
    const std::vector<int> items{0, 1, 2, -1, 3};
    // These are the steps per tick for each speed item. The verse track is faster at every item,
    // and an item outside 0 to 2 gives a step of 0, so the tile stands still.
    const std::vector<double> verseSteps{150, 200, 300, 0, 0};
    const std::vector<double> nameSteps{30, 80, 150, 0, 0};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(verse.step(items[i]), verseSteps[i]) << "item " << items[i];
        EXPECT_EQ(name.step(items[i]), nameSteps[i]) << "item " << items[i];
    }

    // The verse strip is 13815 wide with a border of 30 on each side; a tile starts
    // flush with its right edge, short or long, and leaves once its left is below 0.
    EXPECT_EQ(verse.start(1200), (TilePosition{12555, 0}));
    // Start left = 13815 − 2 × 30 − width: 13755 − 1200 = 12555, and 13755 − 6000 = 7755.
    EXPECT_EQ(verse.start(6000), (TilePosition{7755, 0}));
    // A verse tile moves left by the step while its top stays at 0.
    EXPECT_EQ(verse.advance({12555, 0}, 200), (TilePosition{12355, 0}));
    EXPECT_FALSE(verse.hasRunOff({0, 0}, 720));
    EXPECT_TRUE(verse.hasRunOff({-1, 0}, 720));

    // The name column is 3375 wide and 6705 high inside the same border: a tile
    // starts centred at the top and leaves once its lower edge passes the bottom.
    EXPECT_EQ(name.start(1200), (TilePosition{1057.5, 0}));
    // Centred start left = (3375 − 60 − width) ÷ 2: (3315 − 1200) ÷ 2 = 1057.5, and a tile wider
    // than the column starts at −142.5.
    EXPECT_EQ(name.start(3600), (TilePosition{-142.5, 0}));
    // A name tile moves down by the step while its left stays put.
    EXPECT_EQ(name.advance({1057.5, 0}, 80), (TilePosition{1057.5, 80}));
    EXPECT_FALSE(name.hasRunOff({0, 6645 - 720}, 720));
    // 6645 is the inner height, 6705 − 60. A tile 720 high runs off once its top passes 6645 −
    // 720, and a taller tile runs off sooner.
    EXPECT_TRUE(name.hasRunOff({0, 6645 - 720 + 1}, 720));
    EXPECT_TRUE(name.hasRunOff({0, 6645 - 840 + 1}, 840));
}

TEST(AnswerRule, OwnIndexOnTheVerseScreenSameTextOnTheNameScreen)
{
    // OwnIndex compares the two indices and ignores the captions; SameText compares the captions
    // and ignores the indices.
    EXPECT_TRUE(isRightAnswer(AnswerRule::OwnIndex, 3, 3, "주", "주"));
    EXPECT_FALSE(isRightAnswer(AnswerRule::OwnIndex, 5, 3, "주", "주"));
    EXPECT_TRUE(isRightAnswer(AnswerRule::SameText, 5, 3, "다윗", "다윗"));
    EXPECT_FALSE(isRightAnswer(AnswerRule::SameText, 3, 3, "Abel", "abel")) << "case counts";
    EXPECT_EQ(modeRules(GameMode::Verse).answerRule, AnswerRule::OwnIndex);
    EXPECT_EQ(modeRules(GameMode::Name).answerRule, AnswerRule::SameText);
}

namespace {

// The play alone, on a verse of `words` one-character words and its reference.
struct PlayAlone {
    explicit PlayAlone(const QString &verse) : play(modeRules(GameMode::Verse), globals, cues)
    {
        // Speed item 2 makes each verse tick a step of 300.
        play.setSpeed(2);
        // The table is filled before reset and chooseQuestion, which lay the board out from it.
        globals.verseTable[0] = {verse, "책", "1", "2"};
        play.reset();
        play.chooseQuestion(0);
    }
    // r values that land on these tiles, then on tile 0 for ever.
    void drawValues(std::vector<double> values)
    {
        // The queue is held by shared_ptr, and the lambda given to setRandom captures that pointer
        // by value. This keeps the queue alive after drawValues returns and lets every draw pop
        // from it.
        auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
        play.setRandom([queue] {
            if (queue->empty())
                return 0.0;
            const double r = queue->front();
            queue->pop_front();
            return r;
        });
    }

    QuizGlobals globals;
    RecordedCues cues;
    GamePlay play;
};

} // namespace

TEST(TileDraw, AnAnsweredTileIsDrawnAgainUntilAnUnansweredOneComes)
{
    PlayAlone game("가 나 다"); // six tiles with the reference
    ASSERT_EQ(game.play.tileCount(), 6);
    game.drawValues({0.5}); // 6 × 0.5 = 3
    ASSERT_TRUE(game.play.start());
    EXPECT_EQ(game.play.currentTile(), 3);
    // Answer tiles 3, then draw 3 (answered) and 0.99 → 5.
    game.drawValues({0.5, 0.99});
    game.play.answer(3);
    EXPECT_TRUE(game.play.tileFound(3));
    EXPECT_EQ(game.play.currentTile(), 5);
}

TEST(TileDraw, WithOneTileLeftEveryLaunchChoosesIt)
{
    PlayAlone game("가 나 다");
    game.play.setRandom(seededRandom(3));
    ASSERT_TRUE(game.play.start());
    // Five right answers leave one of the six tiles covered, and the game keeps running.
    for (int answered = 0; answered < 5; ++answered)
        game.play.answer(game.play.currentTile());
    ASSERT_EQ(game.play.state(), GameState::Ing);
    int left = -1;
    for (int i = 0; i < 6; ++i)
        if (!game.play.tileFound(i))
            left = i;
    // Run the tile off the track again and again: it always comes back.
    for (int launch = 0; launch < 20; ++launch) {
        EXPECT_EQ(game.play.currentTile(), left);
        // Ticks until the tile's left edge goes below 0; the extra tick then finds that it has run
        // off and launches again.
        while (game.play.movingPosition().left >= 0)
            game.play.tickTrack();
        game.play.tickTrack();
    }
}

TEST(TileDraw, EveryTileIsDrawnSometimesFromTheClockSeededGenerator)
{
    // Seven words and the reference make ten tiles. Nothing is answered, so every launch is a
    // fresh draw among all ten.
    PlayAlone game("가 나 다 라 마 바 사");
    game.play.setRandom(clockSeededRandom());
    ASSERT_TRUE(game.play.start());
    std::set<int> seen;
    for (int launch = 0; launch < 400; ++launch) {
        seen.insert(game.play.currentTile());
        while (game.play.movingPosition().left >= 0)
            game.play.tickTrack();
        game.play.tickTrack();
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(game.play.tileCount()));
}

TEST(GameLength, UpAndDownInStepsOf30WithinTheLimits)
{
    PlayAlone game("가");
    EXPECT_EQ(game.play.timeLimit(), 60);
    game.play.shorten();
    EXPECT_EQ(game.play.timeLimit(), 30);
    game.play.shorten();
    EXPECT_EQ(game.play.timeLimit(), 30) << "30 seconds is the shortest game";
    // 32760 is 1092 steps of 30, the largest multiple of 30 not above 32767.
    while (game.play.timeLimit() < 32760)
        game.play.lengthen();
    EXPECT_EQ(game.play.timeLimit(), 32760);
    EXPECT_EQ(game.play.clockCaption(), "46:00");
    game.play.lengthen();
    EXPECT_EQ(game.play.timeLimit(), 32760) << "the next step would pass the 16-bit limit";
    // Before a start, the time left follows the limit.
    EXPECT_EQ(game.play.timeLeft(), 32760);
}
