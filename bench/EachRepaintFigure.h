#pragma once

#include "BenchOptions.h"
#include "FigureResult.h"

// Figure 5's rule for a game played each on their own: 100 players answer every word
// between the track's ticks, and each tick (and each clock tick) repaints exactly what
// the same game repaints with nobody answering.
FigureResult figureEachRepaint(const BenchOptions &options);
