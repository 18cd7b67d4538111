#pragma once

#include <cstdint>

// Scores are 16-bit signed numbers.
namespace scoring {

inline constexpr int kTimeWeight = 50;
inline constexpr int kCompletionAnswerWeight = 100;

// The running score after one more right (+1) or wrong (-1) answer: a change past
// the 16-bit limits is not made.
std::int16_t adjustRunning(std::int16_t running, int change);

// The final score: Int(running / tiles × answerWeight) + Int(timeLeft / timeLimit × 50),
// each quotient in double precision before it is multiplied, Int rounding down
// (29 of 50 gives 57, -1 of 3 gives -34). A result beyond the 16-bit range is held at
// its limit. A board without tiles has no answer part.
std::int16_t finalScore(int running, int tileCount, int answerWeight, int timeLeft, int timeLimit);

} // namespace scoring
