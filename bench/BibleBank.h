#pragma once

#include "data/QuestionBankFile.h"

// A question bank the size of a whole Bible: 31,102 rows over the 66 books and
// their 1,189 chapters, with verse-like lengths (about 4.5 MB in code page 949).
// The same rows every time, so figures from different runs compare.
namespace bibleBank {

inline constexpr qsizetype kRowCount = 31102;

BankRows rows();

} // namespace bibleBank
