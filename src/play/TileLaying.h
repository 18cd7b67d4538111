#pragma once

#include "play/Board.h"

#include <QStringList>
#include <vector>

// The tile-laying routine shared by the verse board and the name board.
namespace tileLaying {

inline constexpr int kTileSlots = 50;
inline constexpr double kCharacterWidth = 600; // a tile is this wide per character
inline constexpr double kTileHeight = 720;
inline constexpr double kGap = 600;       // between two tiles of a row
inline constexpr double kRowPitch = 780;  // top of row r (from 1) is (r - 1) × pitch
inline constexpr int kRowLimit = 12;      // a tile that brings the row count above this opens a row
inline constexpr double kCaptionTop = 90; // caption label inside the board tile
inline constexpr double kCaptionPoints = 28;
inline constexpr double kFrameInset = 6;

// Characters as a person counts them: one Hangul syllable is one character.
int characterCount(const QString &text);

// Splits at every single space. Empty pieces stay (two spaces in a row give one);
// an empty text gives no pieces at all.
QStringList splitAtSpaces(const QString &text);

// Lays the words out as tiles 0, 1, 2, ... left to right in rows. A row opens at the
// first word, at word `breakAt` (-1 for none) and at a word that brings the row count
// (characters + 1 per word, restarting at 1 on a new row) above the row limit. Only
// the first fifty words get a tile: there are fifty tile slots.
std::vector<BoardTile> layTiles(const QStringList &words, int breakAt);

} // namespace tileLaying
