#pragma once

#include "play/Board.h"

struct VerseEntry;

// The verse screen's board: every word of the verse and of its reference becomes a
// tile, and the verse panel gets the verse in lines with the reference last.
namespace verseBoard {

inline constexpr int kPanelLineLimit = 17; // characters of a panel line, its trailing spaces included
inline constexpr int kPanelLines = 7;

// "시편 100장 1절": book, chapter with 장, verse with 절.
QString verseReference(const VerseEntry &entry);

Board build(const VerseEntry &entry);

} // namespace verseBoard
