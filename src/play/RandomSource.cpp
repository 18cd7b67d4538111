/*
 * Turns a seed into a function returning uniform doubles in [0, 1) from a Mersenne Twister.
 */
#include "play/RandomSource.h"

#include <chrono>
#include <memory>
#include <random>

RandomSource seededRandom(unsigned seed)
{
    // Copies of the returned function share this one engine, so they continue a single sequence.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

RandomSource clockSeededRandom()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return seededRandom(static_cast<unsigned>(ticks));
}
