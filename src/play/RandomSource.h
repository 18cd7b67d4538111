#pragma once

#include <functional>

// Numbers r with 0 <= r < 1 for the draw of the next moving tile.
using RandomSource = std::function<double()>;

// A generator seeded from the system clock.
RandomSource clockSeededRandom();
// A generator with a fixed seed, so that a run can be repeated.
RandomSource seededRandom(unsigned seed);
