#pragma once

#include "BankFixture.h"
#include "BenchOptions.h"
#include "FigureResult.h"

// Figure 3: opening the question editor on the Bible-size bank (window built,
// the fields filled, first paint done), against reading the bank (figure 1); then
// scrolling its list from top to bottom, a row at a time, against a paint of the
// rows on screen.
FigureResult figureEditorOpen(const BenchOptions &options, const BankFixture &bank);
FigureResult figureEditorScroll(const BenchOptions &options, const BankFixture &bank);
