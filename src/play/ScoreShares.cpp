/*
 * Splits the size of a score in proportion to the counts, rounds each share down, hands the
 * leftover points to the largest remainders and then puts the sign back.
 */
#include "play/ScoreShares.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

std::vector<int> shareScore(int score, const std::vector<int> &rightAnswers)
{
    std::vector<int> shares(rightAnswers.size(), 0);
    long long answers = 0;
    for (int count : rightAnswers)
        answers += std::max(count, 0);
    if (answers == 0)
        return shares;
    const long long size = std::llabs(score);
    std::vector<long long> remainders(rightAnswers.size(), 0);
    long long given = 0;
    for (std::size_t i = 0; i < rightAnswers.size(); ++i) {
        // For example score 10 and counts {1, 2}: answers is 3, quotas 10 and 20, shares 3 and 6
        // with remainders 1 and 2, so the one leftover point goes to the second team, giving {3,
        // 7}.
        const long long quota = size * std::max(rightAnswers[i], 0);
        shares[i] = static_cast<int>(quota / answers);
        remainders[i] = quota % answers;
        given += shares[i];
    }
    // The points left over from rounding down, one each to the largest remainders.
    std::vector<std::size_t> order(rightAnswers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // Each remainder is below `answers`, so the leftover is fewer than the teams and no team gets
    // more than one extra point.
    for (std::size_t i = 0; given < size && i < order.size(); ++i, ++given)
        ++shares[order[i]];
    if (score < 0) {
        for (int &share : shares)
            share = -share;
    }
    return shares;
}
