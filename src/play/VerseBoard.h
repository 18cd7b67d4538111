#pragma once

#include "play/Board.h"

struct VerseEntry;

// The verse screen's board: every word of the verse and of its reference becomes a
// tile, and the verse panel gets the verse in lines with the reference last.
namespace verseBoard {

inline constexpr int kPanelLineLimit = 17; // characters of a panel line, its trailing spaces included
inline constexpr int kPanelLines = 7;

// "요한복음 3장 16절": book, chapter with 장 (with 편 for a psalm: "시편 100편 1절"),
// verse with 절.
QString verseReference(const VerseEntry &entry);

Board build(const VerseEntry &entry);

} // namespace verseBoard
