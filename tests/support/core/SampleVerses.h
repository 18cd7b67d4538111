#pragma once

#include "data/VerseEntry.h"

// Verse questions the tests play. A verse of n words with its reference lays out
// n + 3 tiles (the book, 장 and 절).
namespace sampleVerses {
// Five tiles.
inline const VerseEntry kTwoWords{QStringLiteral("가 나"), QStringLiteral("책"), QStringLiteral("1"),
                                  QStringLiteral("2")};
// Six tiles.
inline const VerseEntry kThreeWords{QStringLiteral("가 나 다"), QStringLiteral("책"), QStringLiteral("1"),
                                    QStringLiteral("2")};
// A real verse: words of different lengths, a long book name.
inline const VerseEntry kGenesisOneOne{QStringLiteral("태초에 하나님이 천지를 창조하시니라"), QStringLiteral("창세기"),
                                       QStringLiteral("1"), QStringLiteral("1")};
} // namespace sampleVerses
