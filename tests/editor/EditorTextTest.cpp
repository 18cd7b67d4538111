#include "editor/NameWords.h"
#include "editor/StorableText.h"
#include "geometry/EditorGeometry.h"

#include <gtest/gtest.h>

namespace {

QStringList padded(QStringList words)
{
    while (words.size() < 12)
        words.append(QString());
    return words;
}

const QStringList kTwelve{"아브라함", "이삭", "야곱",   "요셉", "모세",   "아론",
                          "여호수아", "갈렙", "사무엘", "다윗", "솔로몬", "엘리야"};

TEST(NameWordsTest, BoxesShowEveryPieceButTheLastUpToTwelve)
{
    struct Case {
        QString entry;
        QStringList boxes;
    };
    const Case cases[] = {
        {"", padded({})},
        {"a", padded({})},                     // the only piece is the last
        {"a;b", padded({"a"})},                // b is the last piece
        {"a;;c;", padded({"a", "", "c"})},     // an empty word keeps its box
        {" a ;b;", padded({" a ", "b"})},      // nothing trimmed on showing
        {kTwelve.join(';') + ';', kTwelve},    // as the editor writes it
        {kTwelve.join(';') + ";x;y;", kTwelve} // words past the twelfth have no box
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameWords::wordsForBoxes(c.entry), c.boxes) << c.entry.toStdString();
}

TEST(NameWordsTest, EntryHasTwelveTrimmedWordsEachFollowedBySeparator)
{
    struct Case {
        QStringList words;
        QString entry;
    };
    const Case cases[] = {
        {padded({}), ";;;;;;;;;;;;"},
        {padded({"  다윗 ", "솔 로몬", "\t요셉"}), "다윗;솔 로몬;\t요셉;;;;;;;;;;"}, // only spaces are trimmed
        {padded({"a;b"}), "a;b;;;;;;;;;;;;"},                                        // a typed ";" stays
        {kTwelve, kTwelve.join(';') + ';'},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameWords::entryFromWords(c.words), c.entry) << c.entry.toStdString();
}

TEST(StorableTextTest, DropsOnlyWhatTheFilesCannotHoldAndKeepsTheCursorInPlace)
{
    struct Case {
        QString input;
        int cursor;
        QString kept;
        int keptCursor;
        bool removed;
    };
    const Case cases[] = {
        {"하나님은 사랑이시라", 3, "하나님은 사랑이시라", 3, false},
        {"가;나", 2, "가나", 1, true},
        {"a\r\nb", 4, "ab", 2, true},
        {"x😀y", 4, "xy", 2, true},                       // a pair of surrogates goes as one character
        {"x😀y", 1, "xy", 1, true},                       // nothing removed before the cursor
        {"ก가", 2, "가", 1, true},                       // Thai is not in code page 949
        {"①Ⅱ αβ ㄱ 漢字", 0, "①Ⅱ αβ ㄱ 漢字", 0, false}, // symbols, Greek, jamo and Hanja of 949
        {QString(QChar(0xD800)) + "a", 2, "a", 1, true}, // a lone surrogate half
    };
    for (const Case &c : cases) {
        QString text = c.input;
        int cursor = c.cursor;
        EXPECT_EQ(storableText::keepStorable(text, cursor), c.removed) << c.input.toStdString();
        EXPECT_EQ(text, c.kept) << c.input.toStdString();
        EXPECT_EQ(cursor, c.keptCursor) << c.input.toStdString();
    }
}

TEST(EditorGeometryTest, ColumnUnitIsTheListWidthOverHundredRoundedDown)
{
    using Widths = std::array<double, 5>;
    EXPECT_EQ(editorGeometry::columnWidths(8055), (Widths{0, 1760, 560, 560, 4800}));
    EXPECT_EQ(editorGeometry::columnWidths(8099), (Widths{0, 1760, 560, 560, 4800}));
    EXPECT_EQ(editorGeometry::columnWidths(8100), (Widths{0, 1782, 567, 567, 4860}));
}

} // namespace
