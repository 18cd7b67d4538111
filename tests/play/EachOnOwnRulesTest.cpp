/*
 * Checks the each-on-own rules as plain functions: the order words set off in, how long a tile's
 * run lasts, the step that fits a run to a chosen time, the share of points a right answer keeps,
 * rounding, ranking with places and a podium, the hardest words, and team and class averages.
 * Random draws come from replay lists or a fixed seed, so every expected order is exact. Each test
 * walks a table of cases and names the failing case in its message.
 */
#include "play/EachOnOwnRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Draws that replay a list, its last value over and over.
RandomSource replay(std::vector<double> draws)
{
    // Each call hands back the next value, and min holds the index at the last one once the list
    // is used up, so {0.0} draws 0 forever. An empty list makes at() throw std::out_of_range,
    // since size() - 1 wraps.
    return [draws, next = std::size_t{0}]() mutable { return draws.at(std::min(next++, draws.size() - 1)); };
}

// Keeps only the player ids, in list order, so a comparison checks the order of a ranking and
// nothing else.
QList<int> playersOf(const QList<EachStanding> &standings)
{
    QList<int> players;
    for (const EachStanding &standing : standings)
        players.append(standing.player);
    return players;
}

// The same for word tallies: the tiles, in list order.
QList<int> tilesOf(const QList<WordTally> &tallies)
{
    QList<int> tiles;
    for (const WordTally &tally : tallies)
        tiles.append(tally.tile);
    return tiles;
}

} // namespace

TEST(EachOnOwnRules, WordOrderSendsEveryTileOnceAsDrawn)
{
    struct Case {
        const char *name;
        std::vector<double> draws;
        QList<int> order;
    };
    // The expected orders fit taking, from the tiles left in board order, the one at the draw
    // times the count left, rounded down. For 0.5: 2 of 4 takes tile 2, 1.5 of {0,1,3} takes tile
    // 1, 1 of {0,3} takes tile 3, and tile 0 is left.
    const std::vector<Case> cases{
        {"draws of 0 keep board order", {0.0}, {0, 1, 2, 3}},
        {"draws just below 1 take the last tile left", {0.999}, {3, 2, 1, 0}},
        {"halves pick the middle of what is left", {0.5}, {2, 1, 3, 0}},
        {"a draw of 1 or more is held at the last tile", {1.0, 7.0}, {3, 2, 1, 0}},
        {"a negative draw is held at the first tile", {-0.5}, {0, 1, 2, 3}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eachOnOwn::drawWordOrder(4, replay(c.draws)), c.order) << c.name;

    QList<int> drawn = eachOnOwn::drawWordOrder(50, seededRandom(7));
    // A replay of 0 is board order, so this only asks that seed 7 moves some tile.
    EXPECT_NE(drawn, eachOnOwn::drawWordOrder(50, replay({0.0}))) << "a seeded draw is shuffled";
    // Sorted, the draw must equal 0 to 49, so no tile is missing or repeated.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, eachOnOwn::drawWordOrder(50, replay({0.0}))) << "every tile exactly once";
}

TEST(EachOnOwnRules, APassageLastsUntilTheTrackTimerFindsTheTileRunOff)
{
    // The verse strip and the name column inside their borders, at 50 ms a step.
    const TrackMotion strip{TrackMotion::Direction::Leftward, {150, 200, 300}, 13755, 660};
    // The column's run is 6645 less the tile's height, so 5925 for a tile 720 high.
    const TrackMotion column{TrackMotion::Direction::Downward, {30, 80, 150}, 3315, 6645};
    struct Case {
        const char *name;
        const TrackMotion &motion;
        // By the cases below, speeds 0, 1 and 2 pick the steps 150, 200 and 300, and -1 gives a
        // tile that stands still.
        int speed;
        double tileWidth, tileHeight;
        qint64 passage;
    };
    const std::vector<Case> cases{
        // From 12555: 84 steps of 150 take it below 0, found on the 85th tick.
        {"verse at 30Km", strip, 0, 1200, 720, 85 * 50},
        {"verse at 60Km", strip, 1, 1200, 720, 64 * 50},
        {"verse at 100Km", strip, 2, 1200, 720, 43 * 50},
        {"a long verse tile sets off further left", strip, 1, 6000, 720, 40 * 50},
        // Its lower edge passes 6645 once its top passes 5925: 75 steps of 80.
        {"name at 60Km", column, 1, 1200, 720, 76 * 50},
        {"no speed selected: it stands still", strip, -1, 1200, 720, 0},
    };
    // The passage is one tick past the steps it takes to cross. At 60Km, 12555 / 200 needs 63
    // steps, so 64 ticks; at 100Km it needs 42 steps, so 43 ticks; the long tile's 7755 / 200
    // needs 39 steps, so 40 ticks.
    for (const Case &c : cases)
        EXPECT_EQ(eachOnOwn::trackPassageMs(c.motion, c.motion.step(c.speed), c.tileWidth, c.tileHeight, 50), c.passage)
            << c.name;
}

// The teacher's time for a word is the moving tile's whole run: the tick that finds
// it run off is the one at the end of the time, on either track, short tile or long.
TEST(EachOnOwnRules, ACrossingStepRunsTheWholeTrackInTheTimeChosen)
{
    const TrackMotion strip{TrackMotion::Direction::Leftward, {150, 200, 300}, 13755, 660};
    const TrackMotion column{TrackMotion::Direction::Downward, {30, 80, 150}, 3315, 6645};
    struct Tile {
        const char *name;
        const TrackMotion &motion;
        double width, height;
        double runLength;
    };
    const std::vector<Tile> tiles{
        {"a short verse tile", strip, 1200, 720, 12555},
        {"a long verse tile", strip, 6000, 720, 7755},
        {"a name tile", column, 1200, 720, 5925},
    };
    for (const Tile &t : tiles) {
        // Each run length fits the figures in the test above, so the steps below are checked
        // against known runs.
        EXPECT_DOUBLE_EQ(t.motion.runLength(t.width, t.height), t.runLength) << t.name;
        for (const qint64 passage : {qint64{5'000}, qint64{8'000}, qint64{12'000}, qint64{20'000}}) {
            // The step returned must make trackPassageMs give back exactly the chosen time, for
            // each of the four times from 5 to 20 seconds.
            const double step = eachOnOwn::crossingStep(t.motion, t.width, t.height, passage, 50);
            EXPECT_EQ(eachOnOwn::trackPassageMs(t.motion, step, t.width, t.height, 50), passage)
                << t.name << ", " << passage << " ms";
            // Halfway through the time, halfway along (within a step).
            TilePosition half = t.motion.start(t.width);
            for (qint64 ms = 50; ms <= passage / 2; ms += 50)
                half = t.motion.advance(half, step);
            // Leftward travel is counted from the start's left edge. Downward travel is read off
            // top itself, so this treats the column's start as top 0.
            const double travelled = t.motion.direction == TrackMotion::Direction::Leftward
                                         ? t.motion.start(t.width).left - half.left
                                         : half.top;
            // One step of slack allows for the half being counted in whole 50 ms ticks.
            EXPECT_NEAR(travelled, t.runLength / 2, step) << t.name << ", " << passage << " ms";
        }
    }
    // A tile with no track to run stands still for its time.
    EXPECT_EQ(eachOnOwn::crossingStep(strip, 13755, 720, 8'000, 50), 0.0);
}

TEST(EachOnOwnRules, RightAnswerFractionFallsEvenlyToHalf)
{
    struct Case {
        qint64 elapsed, passage;
        double fraction;
    };
    // The expected fractions fit 1 minus half the elapsed share, held between 0.5 and 1. For
    // example, 2500 of 10000 gives 1 - 0.125 = 0.875, and 3 of 4 gives 0.625; late and negative
    // times clamp.
    const std::vector<Case> cases{
        {0, 10'000, 1.0},      {2'500, 10'000, 0.875}, {5'000, 10'000, 0.75}, {10'000, 10'000, 0.5},
        {15'000, 10'000, 0.5}, {-20, 10'000, 1.0},     {3, 4, 0.625},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(eachOnOwn::rightAnswerFraction(c.elapsed, c.passage), c.fraction)
            << c.elapsed << " of " << c.passage << " ms";
}

TEST(EachOnOwnRules, WholePointsRoundHalvesUp)
{
    // 50.005 stays 50 and 0.49 stays 0: only a fraction of 0.5 or more goes up.
    const std::vector<std::pair<double, int>> cases{{0, 0},       {0.49, 0},    {0.5, 1},    {18.75, 19},
                                                    {46.875, 47}, {50.005, 50}, {99.5, 100}, {100, 100}};
    for (const auto &[exact, whole] : cases)
        EXPECT_EQ(eachOnOwn::wholePoints(exact), whole) << exact;
}

TEST(EachOnOwnRules, RankingBreaksTiesByWhoReachedThePointsFirstThenJoiningOrder)
{
    struct Case {
        const char *name;
        QList<EachStanding> joiningOrder;
        QList<int> bestFirst;
    };
    // Standings read player, team (-1 for none), exact points, whole points and the time the
    // points were reached. Ranking goes by whole points, then the earlier time, then joining
    // order. For example, 80.4 and 79.6 both show 80, so the player who reached 80 at 2000 comes
    // first.
    const std::vector<Case> cases{
        {"most points first", {{1, -1, 40, 40, 900}, {2, -1, 90, 90, 100}, {3, -1, 60, 60, 50}}, {2, 3, 1}},
        {"equal whole points: reached first wins although its exact points are lower",
         {{1, -1, 80.4, 80, 3'000}, {2, -1, 79.6, 80, 2'000}},
         {2, 1}},
        {"equal points reached at the same time keep joining order",
         {{5, -1, 50, 50, 700}, {3, -1, 50, 50, 700}, {4, -1, 50, 50, 700}},
         {5, 3, 4}},
        {"nobody scored: joining order", {{9, -1, 0, 0, 0}, {8, -1, 0, 0, 0}}, {9, 8}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(playersOf(eachOnOwn::ranked(c.joiningOrder)), c.bestFirst) << c.name;
}

TEST(EachOnOwnRules, EqualPointsShareAPlaceAndOnlyPointsStandOnThePodium)
{
    // Builds standings that are already best first: players from 1 up, no team, exact points equal
    // to whole points, reached 100 ms apart.
    const auto ranked = [](const std::vector<int> &points) {
        QList<EachStanding> bestFirst;
        for (std::size_t i = 0; i < points.size(); ++i)
            bestFirst.append({int(i) + 1, -1, double(points[i]), points[i], qint64(i) * 100});
        return bestFirst;
    };
    struct Case {
        const char *name;
        std::vector<int> points; // best first, players 1, 2, ...
        QList<int> places;
        QList<int> onPodium;
    };
    // Places fit standard ranking, where a tie shares a place and skips the next ones. The podium
    // takes places 1 to 3, but only players with points, so {12, 0, 0} puts only player 1 on it.
    const std::vector<Case> cases{
        {"all apart", {90, 80, 70, 60}, {1, 2, 3, 4}, {1, 2, 3}},
        {"two first: no second", {68, 68, 50, 40}, {1, 1, 3, 4}, {1, 2, 3}},
        {"two second: no third", {90, 70, 70, 60}, {1, 2, 2, 4}, {1, 2, 3}},
        {"a tie at third takes both", {90, 80, 70, 70, 10}, {1, 2, 3, 3, 5}, {1, 2, 3, 4}},
        {"everyone equal stands first", {55, 55, 55, 55, 55}, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
        {"nobody scored: no podium", {0, 0, 0, 0}, {1, 1, 1, 1}, {}},
        {"a step of no points stays empty", {12, 0, 0}, {1, 2, 2}, {1}},
        {"nobody played", {}, {}, {}},
    };
    for (const Case &c : cases) {
        const QList<EachStanding> bestFirst = ranked(c.points);
        EXPECT_EQ(eachOnOwn::places(bestFirst), c.places) << c.name;
        EXPECT_EQ(playersOf(eachOnOwn::podium(bestFirst)), c.onPodium) << c.name;
    }
}

TEST(EachOnOwnRules, HardestWordsFirstByShareRightOfThoseOpenToThenBoardOrder)
{
    struct Case {
        const char *name;
        QList<WordTally> boardOrder; // tile, right, answered, open
        QList<int> hardestFirst;
    };
    // Words go by right answers over those the word was open to, lowest first, with ties in board
    // order. A word open to nobody counts as 0, so it ties with tile 2's 0 of 5 and comes first by
    // board order.
    const std::vector<Case> cases{
        {"fewest right in proportion, not in number",
         {{0, 3, 4, 4}, {1, 4, 10, 10}, {2, 9, 10, 10}},
         {1, 0, 2}}, // 40 %, 75 %, 90 %
        {"equal shares keep board order", {{0, 2, 4, 4}, {1, 1, 2, 2}, {2, 0, 3, 3}, {3, 5, 10, 10}}, {2, 0, 1, 3}},
        {"a word open to nobody is as hard as one nobody placed",
         {{0, 1, 5, 5}, {1, 0, 0, 0}, {2, 0, 5, 5}, {3, 5, 5, 5}},
         {1, 2, 0, 3}},
        {"those who did not answer count against the word",
         {{0, 5, 5, 10}, {1, 6, 8, 8}, {2, 2, 2, 2}},
         {0, 1, 2}}, // 5 of 10 open, 6 of 8, 2 of 2
    };
    for (const Case &c : cases)
        EXPECT_EQ(tilesOf(eachOnOwn::hardestFirst(c.boardOrder)), c.hardestFirst) << c.name;
}

TEST(EachOnOwnRules, TeamsAreCreditedTheAverageOfThePointsTheirPlayersAreShown)
{
    // Team 0: two players; team 1: three, showing 72, 71 and 65, whose exact points
    // average 69.73 but whose shown points average 69.33; team 2 has nobody; a player
    // without a team; team 3: a half to round up.
    const QList<EachStanding> players{
        {1, 0, 100, 100, 0},  {2, 1, 72.4, 72, 0}, {3, 0, 50, 50, 0},   {4, 1, 71.4, 71, 0},
        {5, -1, 10.2, 10, 0}, {6, 1, 65.4, 65, 0}, {7, 3, 70.4, 70, 0}, {8, 3, 70.6, 71, 0},
    };
    // Teams come in id order, and only those with players: team 2 and the player of team -1 are
    // left out.
    const QList<TeamAverage> expected{{0, 2, 75.0, 75}, {1, 3, 208.0 / 3, 69}, {3, 2, 70.5, 71}};
    const QList<TeamAverage> averages = eachOnOwn::teamAverages(players);
    ASSERT_EQ(averages.size(), expected.size());
    for (qsizetype i = 0; i < averages.size(); ++i) {
        EXPECT_EQ(averages[i].team, expected[i].team);
        EXPECT_EQ(averages[i].players, expected[i].players) << "team " << expected[i].team;
        EXPECT_DOUBLE_EQ(averages[i].meanPoints, expected[i].meanPoints) << "team " << expected[i].team;
        EXPECT_EQ(averages[i].points, expected[i].points) << "team " << expected[i].team;
    }
    // The class average takes every player's whole points, with a team or without:
    // 100+72+50+71+10+65+70+71 = 509, over 8 players.
    EXPECT_DOUBLE_EQ(eachOnOwn::averagePoints(players), 509.0 / 8) << "the class counts every player, as shown";
    EXPECT_EQ(eachOnOwn::averagePoints({}), 0.0);
}

TEST(EachOnOwnRules, ARoundedMeanTakesHalvesUpWithoutDivisionError)
{
    struct Case {
        qint64 sum, count;
        int mean;
    };
    // The means are the sum over the count with halves up: 141/2 = 70.5 gives 71, 139/2 = 69.5
    // gives 70, and 7/6 gives 1.
    const std::vector<Case> cases{{208, 3, 69}, {141, 2, 71}, {139, 2, 70}, {0, 5, 0}, {1000, 10, 100}, {7, 6, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(eachOnOwn::roundedMean(c.sum, c.count), c.mean) << c.sum << " / " << c.count;
}

TEST(EachOnOwnRules, ClassScoreIsTheWholeAveragePlusTheClocksBonus)
{
    struct Case {
        double average;
        int timeLeft, timeLimit;
        int score;
    };
    // The scores fit the average rounded half up plus 50 times the share of time left, rounded
    // down. For example, 72.5 with 15 of 60 s left is 73 + 12.5, which gives 85, and 72.49 with 59
    // s left is 72 + 49.
    const std::vector<Case> cases{
        {100, 60, 60, 150}, {100, 0, 60, 100}, {72.5, 15, 60, 85}, {72.49, 59, 60, 121}, {0, 30, 60, 25},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eachOnOwn::classScore(c.average, c.timeLeft, c.timeLimit), c.score)
            << c.average << " with " << c.timeLeft << " of " << c.timeLimit << " s left";
}
