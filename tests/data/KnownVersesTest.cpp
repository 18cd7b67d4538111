/*
 * Checks KnownVerses as a set of VerseEntry rows. add returns true only for a row not yet held,
 * and contains answers without changing the set. A list given to the constructor is taken in as if
 * each row were added, and two rows match only when all four cells are equal.
 */
#include "data/bible/KnownVerses.h"

#include <gtest/gtest.h>

namespace {
// Builds row n. The text "구절 n" alone makes each n distinct, while book, chapter and verse repeat
// with periods of 66, 150 and 176.
VerseEntry verse(int n)
{
    return {QStringLiteral("구절 %1").arg(n), QStringLiteral("책 %1").arg(n % 66), QString::number(n % 150 + 1),
            QString::number(n % 176 + 1)};
}
} // namespace

TEST(KnownVerses, EachRowIsKnownOnceAcrossGrowth)
{
    // From an empty table through many doublings, with and without room made first.
    for (const bool reserved : {false, true}) {
        SCOPED_TRACE(reserved ? "room made first" : "growing row by row");
        KnownVerses known;
        if (reserved)
            known.reserve(5000);
        for (int n = 0; n < 5000; ++n) {
            // Each new row must be absent before add and accepted by it. The second pass must then
            // find each row and refuse it.
            ASSERT_FALSE(known.contains(verse(n))) << n;
            ASSERT_TRUE(known.add(verse(n))) << n;
        }
        for (int n = 0; n < 5000; ++n) {
            ASSERT_TRUE(known.contains(verse(n))) << n;
            ASSERT_FALSE(known.add(verse(n))) << n;
        }
        // A row never added stays unknown after all the growth.
        EXPECT_FALSE(known.contains(verse(5000)));
    }
}

TEST(KnownVerses, RowsDifferingInOneCellAreDifferentRows)
{
    const VerseEntry base{"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"};
    KnownVerses known({base});
    // Each row differs from base in a single cell, a trailing full stop included. The all-empty
    // row must count as a row like any other.
    const VerseEntry others[] = {
        {"태초에 하나님이 천지를 창조하시니라.", "창세기", "1", "1"},
        {"태초에 하나님이 천지를 창조하시니라", "출애굽기", "1", "1"},
        {"태초에 하나님이 천지를 창조하시니라", "창세기", "2", "1"},
        {"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1-2"},
        {"", "", "", ""},
    };
    for (const VerseEntry &other : others) {
        SCOPED_TRACE(other.verseText.toStdString() + " " + other.book.toStdString() + " " +
                     other.chapter.toStdString() + ":" + other.verse.toStdString());
        EXPECT_FALSE(known.contains(other));
        EXPECT_TRUE(known.add(other));
        EXPECT_TRUE(known.contains(other));
    }
    // Adding the other rows has not made base unknown.
    EXPECT_FALSE(known.add(base));
}

TEST(KnownVerses, ABankWithTheSameRowTwiceKnowsItOnce)
{
    const VerseEntry a{"항상 기뻐하라", "데살로니가전서", "5", "16"};
    const VerseEntry b{"쉬지 말고 기도하라", "데살로니가전서", "5", "17"};
    // A duplicate in the starting list neither fails nor makes a second copy, and add on it still
    // reports it as known.
    KnownVerses known({a, b, a});
    EXPECT_TRUE(known.contains(a));
    EXPECT_TRUE(known.contains(b));
    EXPECT_FALSE(known.add(a));
    // A new set knows no row.
    EXPECT_FALSE(KnownVerses().contains(a));
}
