/*
 * Checks the two board builders, verseBoard::build for a verse entry and nameBoard::build for a
 * semicolon-separated list of names, against worked placements of their tiles and answer lines,
 * and checks the tileLaying helpers beneath them. Every test builds a Board and compares each
 * tile's index, text, left, top and width, and each answer line's text and position, with exact
 * numbers, so a change to any spacing constant of the layout shows up here. expectTiles and
 * lineTexts do the comparing and extracting. eightCharacterWord and eightCharacterWords build
 * verses whose line breaks are known in advance.
 */
#include "QtPrinting.h"
#include "data/VerseEntry.h"
#include "play/NameBoard.h"
#include "play/TileLaying.h"
#include "play/VerseBoard.h"

#include <gtest/gtest.h>

namespace {

// One expected tile, in the board's own position units. Its index is not stored because
// expectTiles takes it from the tile's place in the list.
struct TilePlace {
    QString text;
    double left;
    double top;
    double width;
};

// Checks the whole tile list. The count must match exactly and every tile's index must equal its
// position, so a dropped or extra tile fails even when the texts line up. The coordinates are
// doubles compared with EXPECT_EQ, so expected values must be exactly what the layout computes,
// with no tolerance.
void expectTiles(const Board &board, const std::vector<TilePlace> &expected)
{
    // An ASSERT here returns from this helper only, before the loop could read past the shorter
    // vector; the calling test carries on.
    ASSERT_EQ(board.tiles.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Names the failing tile's position in every message below, since one list holds many
        // tiles.
        SCOPED_TRACE(testing::Message() << "tile " << i);
        const BoardTile &tile = board.tiles[i];
        EXPECT_EQ(tile.index, static_cast<int>(i));
        EXPECT_EQ(tile.text, expected[i].text);
        EXPECT_EQ(tile.left, expected[i].left);
        EXPECT_EQ(tile.top, expected[i].top);
        EXPECT_EQ(tile.width, expected[i].width);
    }
}

// Only the texts of the answer lines, in order, for tests that check wording and not position.
std::vector<QString> lineTexts(const Board &board)
{
    std::vector<QString> texts;
    for (const AnswerLine &line : board.lines)
        texts.push_back(line.text);
    return texts;
}

// Words of eight characters, told apart by their last one: two fill a panel line.
QString eightCharacterWord(int i)
{
    // Seven Hangul characters and one digit make eight characters. Because of i % 10 the words
    // repeat after ten, so word 12 reads like word 2.
    return QStringLiteral("가나다라마바사") + QString::number(i % 10);
}

QString eightCharacterWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(eightCharacterWord(i));
    // Single spaces between words, so each word becomes exactly one tile and no empty piece
    // appears.
    return words.join(QLatin1Char(' '));
}

} // namespace

TEST(VerseBoard, WorkedExampleGivesItsTilesRowsAndPanelLines)
{
    // The four VerseEntry fields are, as the reference tests below show, the verse text, the book,
    // the chapter and the verse number.
    const Board board = verseBoard::build({"우리 모두 함께 노래합시다 기쁘게", "시편", "100", "1"});
    // Read from the expected numbers: a tile is 600 units wide per character (two characters give
    // 1200, five give 3000, 100편 gives 2400). Neighbours on a row are 600 apart (우리 ends at 1200,
    // 모두 starts at 1800), and rows are 780 apart, so the third row sits at 1560.
    expectTiles(board, {{"우리", 0, 0, 1200},
                        {"모두", 1800, 0, 1200},
                        {"함께", 3600, 0, 1200},
                        {"노래합시다", 0, 780, 3000}, // the row count reached 13
                        {"기쁘게", 3600, 780, 1800},
                        {"시편", 0, 1560, 1200},     // the book title opens a row
                        {"100편", 1800, 1560, 2400}, // a psalm, as Korean Bibles count it
                        {"1절", 4800, 1560, 1200}});
    // The panel has seven lines. Each verse line ends with a space after its last word, lines the
    // verse does not reach stay empty, and the last line holds the reference in brackets.
    EXPECT_EQ(lineTexts(board),
              (std::vector<QString>{"우리 모두 함께 노래합시다 ", "기쁘게 ", "", "", "", "", "(시편 100편 1절)"}));
    for (std::size_t i = 0; i < board.lines.size(); ++i) {
        // Every panel line starts at the same left edge; only the top changes, in uneven steps of
        // 690 to 750 units.
        EXPECT_EQ(board.lines[i].left, 1260);
        EXPECT_EQ(board.lines[i].top, (std::array<double, 7>{1050, 1770, 2460, 3210, 3960, 4680, 5400}[i]));
    }
}

// A reference counts a psalm in 편 and every other chapter in 장, on the board's tiles
// (what children learn by heart) and on the panel alike.
TEST(VerseBoard, APsalmIsCountedInPyeonAndEveryOtherChapterInJang)
{
    struct Case {
        const char *book;
        const char *reference;
    };
    const Case cases[] = {
        {"시편", "시편 119편 1절"},
        {"시", "시 119편 1절"}, // the book by its abbreviation
        {" 시편 ", " 시편  119편 1절"},
        {"Psalms", "Psalms 119편 1절"},
        {"Ps", "Ps 119편 1절"},
        {"잠언", "잠언 119장 1절"},
        {"요", "요 119장 1절"},
        {"시편가", "시편가 119장 1절"}, // no book of that name
        {"", " 119장 1절"},
    };
    // Each book is checked three ways: the reference text alone, the last panel line, and the
    // tiles, which hold the verse word followed by the reference split at its spaces.
    for (const Case &c : cases) {
        const VerseEntry entry{"말씀", QString::fromUtf8(c.book), "119", "1"};
        const QString reference = QString::fromUtf8(c.reference);
        EXPECT_EQ(verseBoard::verseReference(entry), reference) << c.book;
        const Board board = verseBoard::build(entry);
        EXPECT_EQ(board.lines.back().text, '(' + reference + ')') << c.book;
        QStringList tiles;
        for (const BoardTile &tile : board.tiles)
            tiles.append(tile.text);
        // simplified() collapses the doubled and outer spaces of " 시편 " and drops the leading
        // space of the empty-book case, because the tiles hold no empty piece for them, while the
        // reference and the panel line keep those spaces as they are.
        EXPECT_EQ(tiles.join(u' '), "말씀 " + reference.simplified()) << c.book;
    }
}

TEST(VerseBoard, RowAndPanelCases)
{
    struct Case {
        const char *name;
        VerseEntry entry;
        std::vector<TilePlace> tiles; // the first ones, enough to show the rule
        std::vector<QString> lines;   // the first ones, then line 6
        QString lastLine;
    };
    const std::vector<Case> cases{
        {"a nine-character opening word keeps two words of two characters on its row (1 + 3 + 3)",
         {"가나다라마바사아자 차카 타파", "책", "1", "2"},
         {{"가나다라마바사아자", 0, 0, 5400}, {"차카", 6000, 0, 1200}, {"타파", 7800, 0, 1200}, {"책", 0, 780, 600}},
         {"가나다라마바사아자 차카 타파 "},
         "(책 1장 2절)"},
        {"two spaces in a row give no tile: the tiles are numbered on and the panel skips the gap",
         {"하나  둘", "책", "3", "4"},
         {{"하나", 0, 0, 1200}, {"둘", 1800, 0, 600}, {"책", 0, 780, 600}, {"3장", 1200, 780, 1200}},
         {"하나 둘 "},
         "(책 3장 4절)"},
        {"all four fields empty: the chapter mark opens the only row",
         {"", "", "", ""},
         {{"장", 0, 0, 600}, {"절", 1200, 0, 600}},
         {""},
         "( 장 절)"},
        {"a book title with a space: its first word opens the row",
         {"은혜", "요한 일서", "4", "8"},
         {{"은혜", 0, 0, 1200}, {"요한", 0, 780, 1200}, {"일서", 1800, 780, 1200}, {"4장", 3600, 780, 1200}},
         {"은혜 "},
         "(요한 일서 4장 8절)"},
        {"a line holding 12 characters takes a word of 5",
         {"가나다라마바 사아자차 타파하가나", "책", "1", "1"},
         {},
         {"가나다라마바 사아자차 타파하가나 "},
         "(책 1장 1절)"},
        {"a line holding 12 characters passes a word of 6 to the next line",
         {"가나다라마바 사아자차 타파하가나다", "책", "1", "1"},
         {},
         {"가나다라마바 사아자차 ", "타파하가나다 "},
         "(책 1장 1절)"},
        {"a verse of eight lines keeps its first seven, the reference closing the seventh",
         {eightCharacterWords(16), "책", "1", "1"},
         {},
         {eightCharacterWord(0) + " " + eightCharacterWord(1) + " "},
         eightCharacterWord(12) + " " + eightCharacterWord(13) + " (책 1장 1절)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = verseBoard::build(c.entry);
        // A case lists only the first tiles, so the board may hold more. The ASSERT keeps the
        // index loop within the board, and an empty list checks no tile at all.
        ASSERT_GE(board.tiles.size(), c.tiles.size());
        for (std::size_t i = 0; i < c.tiles.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "tile " << i);
            EXPECT_EQ(board.tiles[i].index, static_cast<int>(i));
            EXPECT_EQ(board.tiles[i].text, c.tiles[i].text);
            EXPECT_EQ(board.tiles[i].left, c.tiles[i].left);
            EXPECT_EQ(board.tiles[i].top, c.tiles[i].top);
            EXPECT_EQ(board.tiles[i].width, c.tiles[i].width);
        }
        ASSERT_EQ(board.lines.size(), 7u);
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(board.lines[i].text, c.lines[i]) << "line " << i;
        EXPECT_EQ(board.lines[6].text, c.lastLine);
        // Checked over every tile on the board, not only the listed ones.
        for (const BoardTile &tile : board.tiles)
            EXPECT_GT(tile.width, 0) << "every tile can be clicked";
    }
}

TEST(VerseBoard, MoreThanFiftyWordsKeepTheFirstFiftyAsTilesAndTheWholeVerseOnThePanel)
{
    QStringList words;
    for (int i = 0; i < 60; ++i)
        words.append(QString::number(i % 10));
    const Board board = verseBoard::build({words.join(QLatin1Char(' ')), "책", "1", "1"});
    // Sixty words but fifty tiles: the tiles stop at index 49, whose word is the digit 9 because
    // 49 % 10 is 9.
    ASSERT_EQ(board.tiles.size(), 50u);
    EXPECT_EQ(board.tiles.back().index, 49);
    EXPECT_EQ(board.tiles.back().text, "9");
    // Sixty words of one character, nine to a line: the last six words and the
    // reference share the seventh line.
    EXPECT_EQ(board.lines[0].text, "0 1 2 3 4 5 6 7 8 ");
    EXPECT_EQ(board.lines[6].text, "4 5 6 7 8 9 (책 1장 1절)");
}

TEST(TileLaying, CountsCharactersAndSplitsAtEverySpace)
{
    // Digits count one each, like Hangul syllables, so 100장 is four characters.
    EXPECT_EQ(tileLaying::characterCount("노래합시다"), 5);
    EXPECT_EQ(tileLaying::characterCount("100장"), 4);
    EXPECT_EQ(tileLaying::splitAtSpaces(""), QStringList{});
    // Splitting keeps an empty piece for a leading, doubled or trailing space, giving five pieces
    // for " a  b ". An empty string gives no pieces rather than one empty one. The double-space
    // verse case above expects no tile for such pieces.
    EXPECT_EQ(tileLaying::splitAtSpaces(" a  b "), (QStringList{"", "a", "", "b", ""}));
}

TEST(NameBoard, WorkedExampleGivesItsTilesAndLabelPositions)
{
    // Twelve names, each closed by a semicolon, the last one too.
    const Board board = nameBoard::build("아브라함;이삭;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;");
    expectTiles(board, {{"아브라함", 0, 0, 2400},
                        {"이삭", 3000, 0, 1200},
                        {"야곱", 4800, 0, 1200},
                        {"요셉", 6600, 0, 1200},
                        {"모세", 0, 780, 1200}, // row count 13
                        {"아론", 1800, 780, 1200},
                        {"여호수아", 3600, 780, 2400},
                        {"갈렙", 6600, 780, 1200}, // exactly 12 stays
                        {"사무엘", 0, 1560, 1800},
                        {"다윗", 2400, 1560, 1200},
                        {"솔로몬", 0, 2340, 1800}, // the eleventh slot opens a row
                        {"엘리야", 2400, 2340, 1800}});
    const QStringList names{"아브라함", "이삭", "야곱",   "요셉", "모세",   "아론",
                            "여호수아", "갈렙", "사무엘", "다윗", "솔로몬", "엘리야"};
    ASSERT_EQ(board.lines.size(), 12u);
    for (int j = 0; j < 12; ++j) {
        const AnswerLine &line = board.lines[static_cast<std::size_t>(j)];
        EXPECT_EQ(line.text, names[j]);
        // Labels stand in two columns, even slots at 1230 and odd slots at 4310. Each pair of
        // slots goes down a row of 720 from 1230.
        EXPECT_EQ(line.left, j % 2 == 0 ? 1230 : 4310);
        EXPECT_EQ(line.top, 1230 + (j / 2) * 720);
    }
    // Checks the formula with a number of its own: slot 10 is in its sixth row, 1230 + 5 × 720 =
    // 4830.
    EXPECT_EQ(board.lines[10].top, 4830);
}

TEST(NameBoard, EntryCases)
{
    struct Case {
        const char *name;
        QString entry;
        std::vector<TilePlace> tiles;
        std::vector<QString> labels;
    };
    const std::vector<Case> cases{
        {"eight filled slots: eight tiles, the last four labels empty",
         "가;나;다;라;마;바;사;아;;;;;",
         {{"가", 0, 0, 600},
          {"나", 1200, 0, 600},
          {"다", 2400, 0, 600},
          {"라", 3600, 0, 600},
          {"마", 4800, 0, 600},
          {"바", 6000, 0, 600},
          {"사", 0, 780, 600},
          {"아", 1200, 780, 600}},
         {"가", "나", "다", "라", "마", "바", "사", "아", "", "", "", ""}},
        {"a name holding a space gives two tiles; the break moves with the entries and the last name has no label",
         "가;나;다;라 마;바;사;아;자;차;카;타;파;",
         {{"가", 0, 0, 600},
          {"나", 1200, 0, 600},
          {"다", 2400, 0, 600},
          {"라", 3600, 0, 600},
          {"마", 4800, 0, 600},
          {"바", 6000, 0, 600},
          {"사", 0, 780, 600},
          {"아", 1200, 780, 600},
          {"자", 2400, 780, 600},
          {"차", 3600, 780, 600},
          {"카", 4800, 780, 600},
          {"타", 0, 1560, 600}, // entry 11 = last - 2
          {"파", 1200, 1560, 600}},
         {"가", "나", "다", "라", "마", "바", "사", "아", "자", "차", "카", "타"}},
        {"an empty entry: no tiles and an empty list", "", {}, {"", "", "", "", "", "", "", "", "", "", "", ""}},
        {"a blank middle slot: the names close up and the eleventh slot still opens a row",
         "아브라함;;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;",
         {{"아브라함", 0, 0, 2400},
          {"야곱", 3000, 0, 1200},
          {"요셉", 4800, 0, 1200},
          {"모세", 6600, 0, 1200},
          {"아론", 0, 780, 1200},
          {"여호수아", 1800, 780, 2400},
          {"갈렙", 4800, 780, 1200},
          {"사무엘", 0, 1560, 1800},
          {"다윗", 2400, 1560, 1200},
          {"솔로몬", 0, 2340, 1800},
          {"엘리야", 2400, 2340, 1800}},
         {"아브라함", "", "야곱", "요셉", "모세", "아론", "여호수아", "갈렙", "사무엘", "다윗", "솔로몬", "엘리야"}},
        {"a nine-character name takes three names of two characters; a fourth opens a row",
         "가나다라마바사아자;차카;타파;하가;거너;;;;;;;;",
         {{"가나다라마바사아자", 0, 0, 5400},
          {"차카", 6000, 0, 1200},
          {"타파", 7800, 0, 1200},
          {"하가", 9600, 0, 1200},
          {"거너", 0, 780, 1200}},
         {"가나다라마바사아자", "차카", "타파", "하가", "거너", "", "", "", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Board board = nameBoard::build(c.entry);
        expectTiles(board, c.tiles);
        // Every case, the empty entry included, gives twelve labels, one per slot, while only
        // filled slots give tiles.
        EXPECT_EQ(lineTexts(board), c.labels);
    }
}
