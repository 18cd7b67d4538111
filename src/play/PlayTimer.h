#pragma once

// The three timers a play runs: the clock (one second), the moving tile (50 ms) and
// the pause after a wrong answer (half a second).
enum class PlayTimer { Clock, Track, Pause };

inline constexpr int kPlayTimerCount = 3;
