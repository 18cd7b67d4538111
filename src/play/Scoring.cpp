/*
 * Score arithmetic kept inside the 16-bit signed range.
 */
#include "play/Scoring.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace scoring {

namespace {
constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
} // namespace

std::int16_t adjustRunning(std::int16_t running, int change)
{
    const int next = running + change;
    // A step past a limit is dropped, not wrapped: 32767 plus 1 stays 32767.
    if (next < kLowest || next > kHighest)
        return running;
    return static_cast<std::int16_t>(next);
}

std::int16_t finalScore(int running, int tileCount, int answerWeight, int timeLeft, int timeLimit)
{
    double answerPart = 0;
    // No tiles or no time limit leaves that part at 0 instead of dividing by zero.
    if (tileCount != 0) {
        const double share = static_cast<double>(running) / tileCount;
        answerPart = std::floor(share * answerWeight);
    }
    double timePart = 0;
    if (timeLimit != 0) {
        const double share = static_cast<double>(timeLeft) / timeLimit;
        // For example 30 s left of 60 gives floor(0.5 × 50) = 25.
        timePart = std::floor(share * kTimeWeight);
    }
    return static_cast<std::int16_t>(std::clamp(answerPart + timePart, kLowest, kHighest));
}

} // namespace scoring
