#pragma once

#include <QLatin1String>

#include <array>

// The question files by the names they have always had. The program finds each
// in its folder without regard to case.
namespace questionFiles {
inline constexpr QLatin1String kVerseSet{"QST.KVD"}; // the verse game's questions
inline constexpr QLatin1String kNameSet{"QST2.KVD"}; // the name game's questions
inline constexpr QLatin1String kBank{"Bible.KVD"};   // the verses the editor picks from
inline constexpr std::array kAll{kVerseSet, kNameSet, kBank};
// The class record (SQLite), beside them; no sample of it ships.
inline constexpr QLatin1String kRecord{"Korvanel-record.db"};
} // namespace questionFiles
