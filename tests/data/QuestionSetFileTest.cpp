/*
 * Checks the two question set files. readVerseSet fills the ten entries of a VerseTable from the
 * first ten lines, each split at ; into text, book, chapter and verse. readNameSet keeps the first
 * ten lines whole in a NameTable, and entries with no line stay as they were. verseSetText and
 * nameSetText write ten lines and a closing empty line. loadQuestionSets and the save functions
 * carry both tables to and from files, reading UTF-8 or code page 949 and writing code page 949,
 * so the program's own files reread and rewrite byte for byte.
 */
#include "data/QuestionSetFile.h"
#include "ScratchFolder.h"
#include "data/CodePage.h"
#include "data/QuestionBankFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Fills tables before reading, so a test can tell an entry that was kept from one that was
// overwritten.
const VerseEntry kOld{"old text", "old book", "old chapter", "old verse"};

VerseTable filledWith(const VerseEntry &entry)
{
    VerseTable table;
    table.fill(entry);
    return table;
}

// Ten lines in the layout the editor writes, then the closing empty line.
QString tenVerseLines()
{
    QString text;
    for (int i = 0; i < 10; ++i)
        text += QString("말씀 %1;책%1;%1;%2;\r\n").arg(i).arg(i + 1);
    return text + "\r\n";
}
} // namespace

TEST(QuestionSetFile, VerseLinesGiveTheirPiecesAndMissingPiecesKeepTheOldFields)
{
    struct Case {
        const char *what;
        QString line;
        VerseEntry fromEmpty;
        VerseEntry fromOld;
    };
    // fromEmpty starts from default entries and fromOld from kOld. A field the line gives replaces
    // the old one, a field it lacks keeps the old one, and a blank line changes nothing. A field
    // that is present but empty does empty the field.
    const Case cases[] = {
        {"four fields",
         "하나님은 사랑이시라;요한일서;4;8;",
         {"하나님은 사랑이시라", "요한일서", "4", "8"},
         {"하나님은 사랑이시라", "요한일서", "4", "8"}},
        {"a;b", "a;b", {"a", "b", "", ""}, {"a", "b", "old chapter", "old verse"}},
        {"a line without ;",
         "no separator here",
         {"no separator here", "", "", ""},
         {"no separator here", "old book", "old chapter", "old verse"}},
        {"leading spaces are kept",
         "   태초에;창세기;1;1;",
         {"   태초에", "창세기", "1", "1"},
         {"   태초에", "창세기", "1", "1"}},
        {"a blank line gives no pieces", "", {"", "", "", ""}, kOld},
        {"a line of spaces is a verse of spaces",
         "  ",
         {"  ", "", "", ""},
         {"  ", "old book", "old chapter", "old verse"}},
        {"extra pieces are ignored", "a;b;c;d;e;f", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {"empty pieces empty the fields", ";;;;", {"", "", "", ""}, {"", "", "", ""}},
        {"a ; typed into the verse shifts the fields", "x;y;책;3;16;", {"x", "y", "책", "3"}, {"x", "y", "책", "3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VerseTable empty;
        // With one line and its CR LF only entry 0 can change, and entry 1 must stay as it began.
        readVerseSet(c.line + "\r\n", empty);
        EXPECT_EQ(empty[0], c.fromEmpty);
        EXPECT_EQ(empty[1], VerseEntry{});

        VerseTable old = filledWith(kOld);
        readVerseSet(c.line + "\r\n", old);
        EXPECT_EQ(old[0], c.fromOld);
        EXPECT_EQ(old[1], kOld);
    }
}

TEST(QuestionSetFile, OnlyTheFirstTenLinesAreReadAndShortFilesLeaveTheRest)
{
    QString twelve;
    for (int i = 0; i < 12; ++i)
        twelve += QString("v%1;b%1;%1;%1;\r\n").arg(i);
    VerseTable verses = filledWith(kOld);
    readVerseSet(twelve, verses);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(verses[i].verseText, QString("v%1").arg(i));

    NameTable names;
    readNameSet(twelve, names);
    // A name entry is the whole line, separators included.
    EXPECT_EQ(names[9], "v9;b9;9;9;");

    VerseTable shortFile = filledWith(kOld);
    // With two lines and no final line end, entries 2 to 9 keep kOld.
    readVerseSet(u"v0;b0;0;0;\r\nv1;b1;1;1;", shortFile);
    EXPECT_EQ(shortFile[1], (VerseEntry{"v1", "b1", "1", "1"}));
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(shortFile[i], kOld) << i;
}

TEST(QuestionSetFile, NameLinesAreKeptWholeAndBlankLinesEmptyTheEntry)
{
    NameTable names;
    names.fill("old;");
    // The blank second line empties entry 1, while entry 3, past the last line, keeps "old;". An
    // LF-only line end is also accepted.
    readNameSet(u" 아브라함;이삭;야곱;;;;;;;;;;\r\n\r\n베드로;\n", names);
    EXPECT_EQ(names[0], " 아브라함;이삭;야곱;;;;;;;;;;");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], "베드로;");
    EXPECT_EQ(names[3], "old;");
}

TEST(QuestionSetFile, WrittenTextHasTenLinesAndOneMoreLineEnd)
{
    VerseTable verses;
    verses[0] = {"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"};
    verses[9] = {" 끝 ", "", "", ""};
    QString expected = "태초에 하나님이 천지를 창조하시니라;창세기;1;1;\r\n";
    for (int i = 1; i < 9; ++i)
        expected += ";;;;\r\n";
    expected += " 끝 ;;;;\r\n\r\n";
    // Empty entries are still written as ;;;; and spaces are kept at both ends.
    EXPECT_EQ(verseSetText(verses), expected);

    NameTable names;
    names[0] = "아담;하와;";
    // Empty names are written as bare CR LF: ten lines, then the closing one.
    EXPECT_EQ(nameSetText(names), "아담;하와;\r\n" + QString("\r\n").repeated(9) + "\r\n");
}

TEST(QuestionSetFile, FilesOfEveryEncodingAndLineEndLoad)
{
    const QString verse = "똠방각하;시편;23;1;";
    const QString names = "아브라함;이삭;";
    struct Case {
        const char *what;
        QByteArray verseFile;
        QByteArray nameFile;
    };
    // Each case puts the same verse line and name line first, so entry 0 must match whatever the
    // encoding and the line ends.
    const Case cases[] = {
        {"code page 949, CR LF", cp949(verse + "\r\n"), cp949(names + "\r\n")},
        {"LF only", cp949(verse + "\n" + verse + "\n"), cp949(names + "\n" + names + "\n")},
        {"lone CR", cp949(verse + "\r" + verse), cp949(names + "\r" + names)},
        {"UTF-8", (verse + "\r\n").toUtf8(), (names + "\n").toUtf8()},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + (verse + "\n").toUtf8(), "\xEF\xBB\xBF" + names.toUtf8()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        folder.write("QST.KVD", c.verseFile);
        folder.write("QST2.KVD", c.nameFile);
        QuizGlobals globals;
        loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
        EXPECT_EQ(globals.verseTable[0], (VerseEntry{"똠방각하", "시편", "23", "1"}));
        EXPECT_EQ(globals.nameTable[0], names);
    }
}

TEST(QuestionSetFile, AMissingFileLeavesItsTableAndTheOtherFileIsStillRead)
{
    ScratchFolder folder;
    folder.write("QST2.KVD", cp949("아담;\r\n"));
    QuizGlobals globals;
    globals.verseTable.fill(kOld);
    loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
    // QST.KVD was never written, so the verse table keeps kOld while the name file is still read.
    EXPECT_EQ(globals.verseTable, filledWith(kOld));
    EXPECT_EQ(globals.nameTable[0], "아담;");

    QuizGlobals none;
    // Neither path exists, so both tables stay at their defaults.
    loadQuestionSets(folder.file("missing.KVD"), folder.file("QST"), none);
    EXPECT_EQ(none.verseTable, VerseTable{});
    EXPECT_EQ(none.nameTable, NameTable{});
}

TEST(QuestionSetFile, FilesWrittenByTheProgramReadBackAndRewriteByteForByte)
{
    ScratchFolder folder;
    // Both files are first written in the program's own layout and code page, so loading and
    // saving must reproduce them exactly.
    folder.write("QST.KVD", cp949(tenVerseLines()));
    NameTable names;
    for (int i = 0; i < 10; ++i)
        names[i] = QString("똠%1;햏;;;;;;;;;;;").arg(i);
    folder.write("QST2.KVD", cp949(nameSetText(names)));
    const QByteArray verseBytes = folder.read("QST.KVD");
    const QByteArray nameBytes = folder.read("QST2.KVD");

    QuizGlobals globals;
    loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
    EXPECT_EQ(globals.nameTable, names);
    ASSERT_TRUE(saveVerseSet(folder.file("QST.KVD"), globals.verseTable).ok);
    ASSERT_TRUE(saveNameSet(folder.file("QST2.KVD"), globals.nameTable).ok);
    EXPECT_EQ(folder.read("QST.KVD"), verseBytes);
    EXPECT_EQ(folder.read("QST2.KVD"), nameBytes);

    QuizGlobals again;
    loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), again);
    EXPECT_EQ(again.verseTable, globals.verseTable);
}

// A psalm is shown with 편, but the files keep its chapter's number alone, exactly
// as they came: a question set and a bank that hold psalms read and write back
// byte for byte.
TEST(QuestionSetFile, PsalmsKeepTheirChapterNumberAloneAndRewriteByteForByte)
{
    ScratchFolder folder;
    QString verses = QStringLiteral("여호와는 나의 목자시니 내가 부족함이 없으리로다;시편;23;1;\r\n"
                                    "주의 말씀은 내 발에 등이요 내 길에 빛이니이다;시;119;105;\r\n");
    for (int i = 2; i < 10; ++i)
        verses += QString("말씀 %1;시편;%1;%1;\r\n").arg(i);
    folder.write("QST.KVD", cp949(verses + "\r\n"));
    folder.write("Bible.KVD", cp949(QStringLiteral("주의 말씀은 내 발에 등이요;시편;119;105;\r\n"
                                                   "할렐루야;시;150;1;\r\n\r\n")));
    const QByteArray setBytes = folder.read("QST.KVD");
    const QByteArray bankBytes = folder.read("Bible.KVD");

    QuizGlobals globals;
    loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
    // The book "시" and the chapter "119" are taken as they stand, with nothing added.
    EXPECT_EQ(globals.verseTable[1], (VerseEntry{"주의 말씀은 내 발에 등이요 내 길에 빛이니이다", "시", "119", "105"}));
    ASSERT_TRUE(saveVerseSet(folder.file("QST.KVD"), globals.verseTable).ok);
    EXPECT_EQ(folder.read("QST.KVD"), setBytes);

    const BankRows rows = loadBank(folder.file("Bible.KVD"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].entry.chapter, "119");
    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), rows).ok);
    EXPECT_EQ(folder.read("Bible.KVD"), bankBytes);
}

TEST(QuestionSetFile, Utf8FilesAreWrittenBackInCodePage949)
{
    ScratchFolder folder;
    folder.write("QST.KVD", "\xEF\xBB\xBF" + QString("똠;뷁;1;2;\n").toUtf8());
    QuizGlobals globals;
    loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
    ASSERT_TRUE(saveVerseSet(folder.file("QST.KVD"), globals.verseTable).ok);
    // Entry 1 is empty and is written as ;;;; after the CR LF that ends entry 0, all in code page
    // 949 bytes.
    EXPECT_TRUE(folder.read("QST.KVD").startsWith(QByteArray("\x8C\x63;\x94\xEE;1;2;\r\n;;;;\r\n", 18)));
}
