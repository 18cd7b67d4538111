#pragma once

#include "BenchOptions.h"
#include "FigureResult.h"

#include <vector>

// Figure 4: from process start to the start screen painted, then quit, against a
// minimal Qt Widgets program that shows one empty 635 × 475 window and quits: in
// wall time and in peak memory.
std::vector<FigureResult> figureStartup(const BenchOptions &options);
