/*
 * Checks the question bank format. parseBank splits text into rows of four cells, numbered by
 * bankSequenceNumber in the order of the lines it keeps. bankText writes the rows back, and
 * loadBank and saveBank take files. A saved bank is code page 949 with CR LF line ends and a
 * closing empty line, and loading and saving again gives the same bytes. Cells parsed from one
 * text share its storage yet act as independent strings.
 */
#include "data/QuestionBankFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {
BankRow row(const char *sequence, const VerseEntry &entry)
{
    return BankRow{sequence, entry};
}
} // namespace

TEST(QuestionBankFile, SequenceNumbersAreTheLastFourDigitsOf10000PlusN)
{
    // Of 10000 + n only the last four digits are kept. 42 gives 10042 and so "0042", 10000 gives
    // 20000 and "0000", and 31101 gives 41101 and "1101".
    const std::pair<qsizetype, const char *> cases[] = {{0, "0000"},    {1, "0001"},     {42, "0042"},
                                                        {9999, "9999"}, {10000, "0000"}, {31101, "1101"}};
    for (const auto &[n, text] : cases)
        EXPECT_EQ(bankSequenceNumber(n), text) << n;
}

TEST(QuestionBankFile, LinesBecomeNumberedRowsAndBlankLinesTakeNoNumber)
{
    struct Case {
        const char *what;
        QString text;
        BankRows rows;
    };
    const VerseEntry a{"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"};
    const VerseEntry b{"여호와는 나의 목자시니", "시편", "23", "1"};
    const VerseEntry c{"항상 기뻐하라", "데살로니가전서", "5", "16"};
    // Only kept rows take a number: blank lines and lines of spaces are skipped, while a line
    // holding a tab is a row. Missing cells are empty and cells past the fourth are dropped, so
    // 1;2;3;4;5;6 keeps 1 to 4.
    const Case cases[] = {
        {"three rows and the closing empty line",
         "태초에 하나님이 천지를 창조하시니라;창세기;1;1;\r\n여호와는 나의 목자시니;시편;23;1;\r\n항상 "
         "기뻐하라;데살로니가전서;5;16;"
         "\r\n\r\n",
         {row("0000", a), row("0001", b), row("0002", c)}},
        {"blank and space-only lines between rows",
         "\r\n태초에 하나님이 천지를 창조하시니라;창세기;1;1;\r\n   \r\n\r\n여호와는 나의 목자시니;시편;23;1;\r\n ",
         {row("0000", a), row("0001", b)}},
        {"LF-only lines",
         "태초에 하나님이 천지를 창조하시니라;창세기;1;1;\n\n항상 기뻐하라;데살로니가전서;5;16;\n",
         {row("0000", a), row("0001", c)}},
        {"leading spaces are kept, the blank test does not trim the row",
         "  항상;a;b;c;\r\n",
         {row("0000", {"  항상", "a", "b", "c"})}},
        {"a tab is not a space", "\t\r\n", {row("0000", {"\t", "", "", ""})}},
        {"short and long lines",
         "x\r\na;b\r\n1;2;3;4;5;6\r\n",
         {row("0000", {"x", "", "", ""}), row("0001", {"a", "b", "", ""}), row("0002", {"1", "2", "3", "4"})}},
        {"cells like the row above's, and rows shorter than it",
         "가;시편;23;1;\r\n나;시편;23;2;\r\n나;시편;;2;\r\n나\r\n",
         {row("0000", {"가", "시편", "23", "1"}), row("0001", {"나", "시편", "23", "2"}),
          row("0002", {"나", "시편", "", "2"}), row("0003", {"나", "", "", ""})}},
        {"a lone CR ends a line, and CR CR LF ends two",
         "가;시편;23;1;\r나;시편;23;2;\r\r\n다\r\n",
         {row("0000", {"가", "시편", "23", "1"}), row("0001", {"나", "시편", "23", "2"}),
          row("0002", {"다", "", "", ""})}},
        {"LF CR is two line ends",
         "가;a;1;1;\n\r나;b;2;2;",
         {row("0000", {"가", "a", "1", "1"}), row("0001", {"나", "b", "2", "2"})}},
        {"long cells that run over many blocks of the sweep",
         QString(40, u'가') + ";" + QString(17, u'b') + ";12;345;\r\n" + QString(33, u' ') + "\r\n" + QString(16, u'x'),
         {row("0000", {QString(40, u'가'), QString(17, u'b'), "12", "345"}),
          row("0001", {QString(16, u'x'), "", "", ""})}},
        {"only CR LF is an empty bank", "\r\n", {}},
        {"nothing at all", "", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parseBank(c.text), c.rows);
    }
}

TEST(QuestionBankFile, WrittenTextEndsWithOneMoreLineEnd)
{
    // Each row is its four cells, each followed by ;, then CR LF. The sequence is not written, and
    // one more CR LF closes the text, so an empty bank is just CR LF.
    EXPECT_EQ(bankText({}), "\r\n");
    EXPECT_EQ(bankText({row("0000", {" a ", "b", "", "4"}), row("0007", {"똠", "", "", ""})}),
              " a ;b;;4;\r\n똠;;;;\r\n\r\n");
}

TEST(QuestionBankFile, AnEmptyBankIsWrittenAsCrLfAndLoadsEmpty)
{
    ScratchFolder folder;
    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), {}).ok);
    EXPECT_EQ(folder.read("Bible.KVD"), "\r\n");
    EXPECT_TRUE(loadBank(folder.file("Bible.KVD")).isEmpty());
    // A missing file loads as an empty bank.
    EXPECT_TRUE(loadBank(folder.file("missing.KVD")).isEmpty());
}

TEST(QuestionBankFile, ABankWrittenByTheProgramIsWrittenAgainByteForByte)
{
    ScratchFolder folder;
    BankRows rows;
    // The rows are saved with no sequence. Loading numbers them 0000 to 0024, and saving those
    // must not change a byte.
    for (int i = 0; i < 25; ++i)
        rows.append(row("", {QString("똠 %1 뷁").arg(i), "요한복음", QString::number(i), " 16"}));
    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), rows).ok);
    const QByteArray written = folder.read("Bible.KVD");

    const BankRows loaded = loadBank(folder.file("Bible.KVD"));
    ASSERT_EQ(loaded.size(), rows.size());
    EXPECT_EQ(loaded.front().sequence, "0000");
    EXPECT_EQ(loaded.back().sequence, "0024");
    EXPECT_EQ(loaded[3].entry, rows[3].entry);
    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), loaded).ok);
    EXPECT_EQ(folder.read("Bible.KVD"), written);
}

TEST(QuestionBankFile, Utf8BanksLoadAndAreWrittenInCodePage949)
{
    ScratchFolder folder;
    folder.write("Bible.KVD", QString("똠;책;1;2;\n").toUtf8());
    const BankRows loaded = loadBank(folder.file("Bible.KVD"));
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].entry, (VerseEntry{"똠", "책", "1", "2"}));
    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), loaded).ok);
    // The UTF-8 input is written back in code page 949, where 똠 is the two bytes 8C 63. The LF
    // ending becomes CR LF, followed by the closing line end.
    EXPECT_EQ(folder.read("Bible.KVD"), QByteArray("\x8C\x63;", 3) + cp949("책;1;2;\r\n\r\n"));
}

TEST(QuestionBankFile, CellsReadFromOneTextBehaveAsStringsOfTheirOwn)
{
    // The cells share the text read; each must still end in a zero, as every string
    // does, and change without touching the text or any other cell.
    const QString text = QStringLiteral("가나다;창세기;12a;3;\r라마;시편;23;1\n바사;요한복음;3;16");
    BankRows rows = parseBank(text);
    ASSERT_EQ(rows.size(), 3);
    for (const BankRow &row : rows) {
        for (const QString *cell : {&row.entry.verseText, &row.entry.book, &row.entry.chapter, &row.entry.verse}) {
            SCOPED_TRACE(cell->toStdString());
            ASSERT_FALSE(cell->isEmpty());
            // The character just past the last one must be zero, as for any QString.
            EXPECT_EQ(cell->utf16()[cell->size()], u'\0');
        }
    }
    EXPECT_EQ(rows[0].entry, (VerseEntry{"가나다", "창세기", "12a", "3"}));
    EXPECT_EQ(rows[2].entry.verse, "16");

    // Changing two cells of row 0 must leave row 1 and the source text as they were.
    rows[0].entry.verseText += QStringLiteral("라마바사");
    rows[0].entry.book[0] = u'X';
    EXPECT_EQ(rows[0].entry.verseText, "가나다라마바사");
    EXPECT_EQ(rows[0].entry.book, "X세기");
    EXPECT_EQ(rows[1].entry, (VerseEntry{"라마", "시편", "23", "1"}));
    EXPECT_EQ(text, QStringLiteral("가나다;창세기;12a;3;\r라마;시편;23;1\n바사;요한복음;3;16"));

    // A cell left alone with the text's buffer keeps its piece, and grows in place
    // over what followed it without losing its end.
    BankRows alone = parseBank(QStringView(u"가;바사;1;2;\r\n다음 줄;책;3;4;\r\n"));
    QString book = std::move(alone[0].entry.book);
    alone.clear();
    EXPECT_EQ(book, "바사");
    // isDetached shows that, once the rows are cleared, no other owner of the buffer is left.
    EXPECT_TRUE(book.isDetached()) << "the rows let go still hold the text's buffer";
    // Appending grows the cell in place over the bytes that followed it. The result must still be
    // the whole text and end in a zero.
    book.append(QStringLiteral(" 아자차카"));
    EXPECT_EQ(book, "바사 아자차카");
    EXPECT_EQ(book.utf16()[book.size()], u'\0');
}
