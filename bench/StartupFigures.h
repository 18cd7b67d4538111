#pragma once

#include "BenchOptions.h"
#include "FigureResult.h"

#include <vector>

// Figure 4: from process start to the start screen painted, then quit, against a
// minimal Qt Widgets program that shows one empty 635 × 475 window and quits: in
// wall time and in peak memory. Then the game screen's opening: from the click on
// 성경구절 to the game screen painted, against the empty window's whole start.
// With a Wine folder in the options the same figures follow for the Windows build's
// two drivers under Wine, each against the empty window started the same way.
std::vector<FigureResult> figureStartup(const BenchOptions &options);
