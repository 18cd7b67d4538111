/*
 * Tests how typed nicknames are cleaned, counted and made unique. `clean` trims the name, drops
 * invisible and broken characters, composes look-alike forms and cuts the result at `kMaxLength`
 * characters. `length` and `left` count characters as a reader sees them, not UTF-16 units.
 * `unique` appends a free number to a taken name and records in the `numbers` hash where the next
 * search should start. The two helpers below build repeated input and check that no output holds
 * half of a surrogate pair.
 */
#include "play/phone/Nickname.h"

#include <gtest/gtest.h>

// Attacks on names: characters cut in two, look-alike names kept twice, and
// duplicates that get slower to number the more there are.

namespace {

// Concatenates `piece` `count` times; a count of zero or less gives an empty string.
QString times(const QString &piece, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The `i + 1` bound stops a high surrogate in the last unit from reading past the end.
        // That unit then falls to the else branch and counts as lone.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

// Characters as a reader counts them, each written out.
const QString kEmoji = u"😀"_qs;
const QString kThumbWithTone = u"👍🏽"_qs;           // an emoji and its skin tone
const QString kFlag = u"🇰🇷"_qs;                          // two regional indicators
const QString kAccented = u"q\u0323\u0307"_qs;           // a letter and two marks with no composed form
const QString kDecomposedHan = u"\u1112\u1161\u11AB"_qs; // 한 as three jamo
const QString kOldHangul = u"\u1100\u119E"_qs;           // ᄀ and arae-a: no syllable to compose into

} // namespace

// Each case is checked three ways: the exact cleaned text, the length bound and the absence of
// half pairs. The last two checks also catch a wrong expected string that happens to match.
TEST(Nickname, CleanedToPlainTextOfSixteenCharacters)
{
    struct Case {
        const char *name;
        QString typed;
        QString shown;
    };
    // The cut counts characters, not units. Fifteen 'x' plus two emoji is 19 units but 17
    // characters, so the result keeps 15 'x' and one whole emoji (17 units).
    const QList<Case> cases{
        {"kept as typed", u"철수"_qs, u"철수"_qs},
        {"ends trimmed, inner runs of space made one", u"  김 \t\n 철수 "_qs, u"김 철수"_qs},
        {"controls and format characters dropped",
         QString::fromUtf8("a\x01\x7f"
                           "b\u200Bc\u202Ed"),
         u"abcd"_qs},
        {"markup kept as text", u"<b>hi</b>"_qs, u"<b>hi</b>"_qs},
        {"cut at sixteen", u"가나다라마바사아자차카타파하가나다라"_qs, u"가나다라마바사아자차카타파하가나"_qs},
        {"a pair counts as one character and is never split", QString(15, u'x') + times(kEmoji, 2),
         QString(15, u'x') + kEmoji},
        {"sixteen emoji are sixteen characters", times(kEmoji, 17), times(kEmoji, 16)},
        {"an emoji with its skin tone is one character", times(kThumbWithTone, 17), times(kThumbWithTone, 16)},
        {"a flag is one character", times(kFlag, 17), times(kFlag, 16)},
        {"a letter with its marks is one character", times(kAccented, 17), times(kAccented, 16)},
        {"a mark never loses its letter at the cut", QString(15, u'x') + kAccented + u"y"_qs,
         QString(15, u'x') + kAccented},
        {"jamo are composed into syllables", times(kDecomposedHan, 17), times(u"한"_qs, 16)},
        {"jamo with no syllable stay, counted as one character", times(kOldHangul, 17), times(kOldHangul, 16)},
        {"half a surrogate pair dropped", QString(QChar(0xD800)) + u"a"_qs, u"a"_qs},
        {"nothing visible", u" \u200B "_qs, QString()},
    };
    for (const Case &c : cases) {
        const QString shown = nickname::clean(c.typed);
        EXPECT_EQ(shown, c.shown) << c.name;
        // `length` is checked apart from the expected text, so every case, the empty one too, must
        // stay within `kMaxLength`.
        EXPECT_LE(nickname::length(shown), nickname::kMaxLength) << c.name;
        EXPECT_FALSE(hasLoneSurrogate(shown)) << c.name;
    }
}

// Composed and decomposed spellings clean to the same stored string, so `unique` treats them as
// one name.
TEST(Nickname, LooksAlikeMeansTheSameName)
{
    // Composed and decomposed, the same name is stored one way.
    EXPECT_EQ(nickname::clean(u"\u1112\u1161\u11AB\u1100\u1161\u11B7"_qs), u"한감"_qs);
    EXPECT_EQ(nickname::clean(u"e\u0301"_qs), u"\u00E9"_qs);
    QHash<QString, int> numbers;
    const QSet<QString> taken{nickname::clean(u"한"_qs)};
    // `taken` holds the cleaned composed syllable, and the cleaned three-jamo input collides with
    // it. The first free number is 2.
    EXPECT_EQ(nickname::unique(nickname::clean(kDecomposedHan), taken, numbers), u"한2"_qs);
}

// The number goes after the whole name, and the name is never shortened to make room. A name
// already at the sixteen-character limit therefore comes back with seventeen or more.
TEST(Nickname, TakenNamesGetAFreeNumberAfterTheWholeName)
{
    struct Case {
        const char *what;
        QString name;
        QSet<QString> taken;
        QString unique;
    };
    const QString full(16, u'a');
    const QList<Case> cases{
        {"free", u"철수"_qs, {}, u"철수"_qs},
        {"taken", u"철수"_qs, {u"철수"_qs}, u"철수2"_qs},
        {"the next number", u"철수"_qs, {u"철수"_qs, u"철수2"_qs}, u"철수3"_qs},
        {"a number typed by someone else is skipped", u"철수"_qs, {u"철수"_qs, u"철수2"_qs, u"철수3"_qs}, u"철수4"_qs},
        {"a name at the limit is not cut for the number", full, {full}, full + u"2"_qs},
        {"emoji stay whole", times(kEmoji, 16), {times(kEmoji, 16)}, times(kEmoji, 16) + u"2"_qs},
        {"marks stay with their letter", times(kAccented, 16), {times(kAccented, 16)}, times(kAccented, 16) + u"2"_qs},
        {"old Hangul stays whole", times(kOldHangul, 16), {times(kOldHangul, 16)}, times(kOldHangul, 16) + u"2"_qs},
        {"two digits take two characters", full,
         [&] {
             // The name and numbers 2 through 9 are all taken, so the first free number is 10 and
             // the suffix is two characters long.
             QSet<QString> names{full};
             for (int n = 2; n < 10; ++n)
                 names.insert(full + QString::number(n));
             return names;
         }(),
         full + u"10"_qs},
    };
    for (const Case &c : cases) {
        // Each case gets an empty `numbers` hash, so no remembered start carries over from the
        // case before.
        QHash<QString, int> numbers;
        const QString unique = nickname::unique(c.name, c.taken, numbers);
        EXPECT_EQ(unique, c.unique) << c.what;
        EXPECT_TRUE(unique.startsWith(c.name)) << c.what;
        // The suffix must add its own characters. For 16 accented letters followed by "2", the
        // lengths must be 16 + 1 = 17; if the digit joined the last letter's cluster, the total
        // would be 16.
        EXPECT_EQ(nickname::length(unique), nickname::length(c.name) + nickname::length(unique.mid(c.name.size())))
            << c.what << ": the number joined the last character";
        EXPECT_FALSE(hasLoneSurrogate(unique)) << c.what;
    }
}

TEST(Nickname, FindingAFreeNameStartsWhereTheLastOneEnded)
{
    // The numbers handed out are remembered per name: the thousandth duplicate is
    // found at once, not after trying the 999 numbers before it.
    QSet<QString> taken{u"철수"_qs};
    // `numbers` maps a name to the next number to try. After 2 through 1000 are handed out, it
    // holds 1001.
    QHash<QString, int> numbers;
    for (int n = 2; n <= 1000; ++n) {
        const QString name = nickname::unique(u"철수"_qs, taken, numbers);
        ASSERT_EQ(name, u"철수"_qs + QString::number(n));
        taken.insert(name);
    }
    EXPECT_EQ(numbers.value(u"철수"_qs), 1001);
    // A remembered number is where the search starts, even with lower numbers free.
    taken.remove(u"철수5"_qs);
    // Freeing number 5 does not lower the remembered start, so the search begins at 1001 and takes
    // it.
    EXPECT_EQ(nickname::unique(u"철수"_qs, taken, numbers), u"철수1001"_qs);
}

TEST(Nickname, LengthAndLeftCountWhatAReaderSees)
{
    struct Case {
        QString text;
        int length;
    };
    for (const Case &c : {Case{QString(), 0}, Case{u"철수"_qs, 2}, Case{kEmoji + kThumbWithTone + kFlag, 3},
                          Case{kAccented + kDecomposedHan + kOldHangul, 3}}) {
        EXPECT_EQ(nickname::length(c.text), c.length) << c.text.toStdString();
        EXPECT_EQ(nickname::left(c.text, c.length), c.text);
        // For the empty case, `c.length - 1` is -1. `left` with a negative count must then give a
        // string of length 0, and `qMax` keeps the expected value at 0.
        EXPECT_EQ(nickname::length(nickname::left(c.text, c.length - 1)), qMax(0, c.length - 1));
    }
    // A flag's two regional indicators are one character, so `left(…, 1)` keeps the whole flag or
    // the whole emoji, whichever comes first.
    EXPECT_EQ(nickname::left(kEmoji + kFlag, 1), kEmoji);
    EXPECT_EQ(nickname::left(kFlag + kEmoji, 1), kFlag);
    EXPECT_EQ(nickname::left(kAccented, 0), QString());
}
