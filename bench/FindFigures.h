#pragma once

#include "BankFixture.h"
#include "BenchOptions.h"
#include "FigureResult.h"

#include <vector>

// Figure 7: the editor's find box over the Bible-size bank, one figure for each kind
// of query (a reference, words, initial consonants, one that finds nothing), typed a
// keystroke at a time, against a plain scan of every row's text for what is typed.
std::vector<FigureResult> figureFind(const BenchOptions &options, const BankFixture &bank);
