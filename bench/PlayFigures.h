#pragma once

#include "BenchOptions.h"
#include "FigureResult.h"

#include <vector>

// Figure 5: CPU time per second of a running verse game at 100Km (20 moving-tile
// ticks, one clock tick and the repaints they cause, offscreen), and what each tick
// repaints. Figure 6: a 60-second game on the real timers ends by time-out after
// 61 s of wall time.
std::vector<FigureResult> figurePlay(const BenchOptions &options);
FigureResult figureClock(const BenchOptions &options);
