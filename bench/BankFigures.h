#pragma once

#include "BankFixture.h"
#include "BenchOptions.h"
#include "FigureResult.h"

// Figure 1: reading the Bible-size bank into rows, against decoding its bytes with
// the same converter. Figure 2: writing it (rows to bytes, atomic write), against
// encoding the same text and writing the bytes once.
FigureResult figureBankRead(const BenchOptions &options, const BankFixture &bank);
FigureResult figureBankWrite(const BenchOptions &options, const BankFixture &bank);

// Milliseconds to read the bank into rows (figure 1's work), without freeing them.
double timedBankRead(const BankFixture &bank);
