#pragma once

#include "play/Board.h"

// The name screen's board: every name of a question becomes a tile, and the name
// list shows the word slots in two columns.
namespace nameBoard {

inline constexpr int kListLabels = 12;
inline constexpr double kFirstColumnLeft = 1230;
inline constexpr double kColumnStep = 3080;
inline constexpr double kFirstRowTop = 1230;
inline constexpr double kRowStep = 720;

// `entry` is the question's names, each followed by ";".
Board build(const QString &entry);

} // namespace nameBoard
