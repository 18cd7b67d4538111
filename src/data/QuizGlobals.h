#pragma once

#include "data/VerseEntry.h"

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kQuestionCount = 10;

using VerseTable = std::array<VerseEntry, kQuestionCount>;
using NameTable = std::array<QString, kQuestionCount>;

// The program-wide variables shared by the start screen, both game screens and
// the editor. They live for the whole run.
struct QuizGlobals {
    VerseTable verseTable;
    NameTable nameTable;
};

// The one instance of the running program.
QuizGlobals &quizGlobals();
