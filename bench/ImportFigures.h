#pragma once

#include "BenchOptions.h"
#include "FigureResult.h"

#include <vector>

// Figure 8: a whole Bible imported through the import dialog in its own process:
// the peak memory above the idle program against the file's size, and how soon
// 취소 answers at points along the way.
std::vector<FigureResult> figureImport(const BenchOptions &options);
