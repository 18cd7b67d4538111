/*
 * Checks shareScore, which splits a final score among teams in proportion to their right answers.
 * It rounds each share down and hands the points left over to the largest remainders, giving ties
 * to the earlier team.
 */
#include "play/ScoreShares.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

TEST(ScoreShares, ShareTheScoreByRightAnswersWithTheLargestRemaindersRoundedUp)
{
    struct Case {
        const char *what;
        int score;
        std::vector<int> rights;
        std::vector<int> shares;
    };
    // In the last row, 32767 × 49 ÷ 50 = 32111.66 and 32767 ÷ 50 = 655.34 add up to 32766 once
    // rounded down. The one point left goes to the .66 remainder, giving 32112.
    const Case cases[] = {
        {"two to one", 120, {4, 2}, {80, 40}},
        {"a team with no right answer gets nothing", 120, {5, 0, 1}, {100, 0, 20}},
        {"one team gave every right answer", 97, {0, 6}, {0, 97}},
        {"thirds: the point left over goes to the earlier of equal remainders", 100, {1, 1, 1}, {34, 33, 33}},
        {"the largest remainder takes the point left over", 10, {1, 2, 4}, {1, 3, 6}},
        {"three points left over: the largest remainder, then the earlier teams", 11, {1, 1, 1, 1, 3}, {2, 2, 1, 1, 5}},
        {"no right answers at all: nothing to share", 45, {0, 0}, {0, 0}},
        {"a negative score is shared the same way", -7, {1, 1}, {-4, -3}},
        {"a score of 0", 0, {3, 1}, {0, 0}},
        {"six teams", 150, {1, 2, 3, 4, 5, 0}, {10, 20, 30, 40, 50, 0}},
        {"the largest score over many answers", 32767, {49, 1}, {32112, 655}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<int> shares = shareScore(c.score, c.rights);
        EXPECT_EQ(shares, c.shares);
        const bool anyRight = std::accumulate(c.rights.begin(), c.rights.end(), 0) > 0;
        // With no right answers every share is 0, so the expected sum is 0 instead of the score.
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), anyRight ? c.score : 0) << "the shares add up";
    }
}
