/*
 * Checks the two roster readers, fromPaste for pasted text and fromCsv for file bytes, against
 * tables of input and the names each should yield. Both return a RosterNames: the cleaned names in
 * first-seen order plus cut and tooLarge flags. The table cases stay under every bound, and a
 * separate test drives the flags: kMaxNames plus five names sets cut and keeps the first
 * kMaxNames, while kMaxBytes plus one byte sets tooLarge and yields no names.
 */
#include "data/record/RosterText.h"
#include "QtPrinting.h"
#include "data/CodePage.h"

#include <gtest/gtest.h>

namespace {

struct PasteCase {
    const char *what;
    QString text;
    QStringList names;
};

struct CsvCase {
    const char *what;
    QByteArray bytes;
    QStringList names;
};

} // namespace

TEST(RosterText, PastedNamesAreOneALineWithTheFirstCellOfARow)
{
    const PasteCase cases[] = {
        {"one a line, any line end",
         QStringLiteral("김하늘\r\n이가람\n박나래\r최다온"),
         {"김하늘", "이가람", "박나래", "최다온"}},
        {"cells of a row give the first", QStringLiteral("김하늘\t3학년\t010\n이가람\t\t"), {"김하늘", "이가람"}},
        {"blank lines and spaces around go",
         QStringLiteral("\n  김하늘  \n\t\n   \n이  가람\n"),
         {"김하늘", "이 가람"}},
        {"a name seen again is kept once", QStringLiteral("김하늘\n이가람\n 김하늘\n"), {"김하늘", "이가람"}},
        {"a header line is no name", QStringLiteral("이름\t학년\n김하늘\t1\n"), {"김하늘"}},
        {"a header word later is a name", QStringLiteral("김하늘\n이름\n"), {"김하늘", "이름"}},
        {"cut to 16 characters",
         QStringLiteral("가나다라마바사아자차카타파하가나다라"),
         {"가나다라마바사아자차카타파하가나"}},
        {"decomposed is composed",
         QString::fromUtf8("\xe1\x84\x92\xe1\x85\xa1\xe1\x84\x82\xe1\x85\xb3\xe1\x86\xaf"),
         {"하늘"}},
        {"controls go", QStringLiteral("김\u0007하\u200b늘"), {"김하늘"}},
        {"nothing", QString(), {}},
    };
    // Every case expects both flags false, since none reaches a bound.
    for (const PasteCase &c : cases) {
        SCOPED_TRACE(c.what);
        const rostertext::RosterNames read = rostertext::fromPaste(c.text);
        EXPECT_EQ(read.names, c.names);
        EXPECT_FALSE(read.cut);
        EXPECT_FALSE(read.tooLarge);
    }
}

// The column is chosen by a Korean or English header in any case, else the first column; bytes may
// be UTF-8 with or without the mark, or code page 949 made by codepage::encode949.
TEST(RosterText, CsvNamesComeFromTheNameColumnInAnyEncodingExcelWrites)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const CsvCase cases[] = {
        {"UTF-8 with a byte-order mark and a header",
         bom + QStringLiteral("번호,이름,학년\r\n1,김하늘,3\r\n2,이가람,4\r\n").toUtf8(),
         {"김하늘", "이가람"}},
        {"UTF-8 without a mark, no header: the first column",
         QStringLiteral("김하늘,3\n이가람,4\n").toUtf8(),
         {"김하늘", "이가람"}},
        {"code page 949 as Korean Excel saves it",
         codepage::encode949(QStringLiteral("성명,반\r\n똠방,1\r\n쓩,2\r\n")),
         {"똠방", "쓩"}},
        {"an English header in any case", "Grade,NAME\r\n3,Hana\r\n4,Dan\r\n", {"Hana", "Dan"}},
        {"quoted fields with commas, quotes and line breaks",
         QStringLiteral("이름,메모\n\"김, 하늘\",\"a\"\"b\"\n\"이\n가람\",x\n\"박\"\"나래\"\"\"\n").toUtf8(),
         {"김, 하늘", "이 가람", "박\"나래\""}},
        {"short rows and blank lines are skipped",
         QStringLiteral("\r\n번호,이름\r\n1\r\n\r\n2,이가람\r\n").toUtf8(),
         {"이가람"}},
        {"duplicates once, cleaned like a nickname",
         QStringLiteral("  김하늘 \n김하늘\n김  하늘\n").toUtf8(),
         {"김하늘", "김 하늘"}},
        {"an open quote runs to the end", QStringLiteral("\"김하늘\n이가람").toUtf8(), {"김하늘 이가람"}},
        {"only a mark", bom, {}},
    };
    for (const CsvCase &c : cases) {
        SCOPED_TRACE(c.what);
        const rostertext::RosterNames read = rostertext::fromCsv(c.bytes);
        EXPECT_EQ(read.names, c.names);
        EXPECT_FALSE(read.cut);
        EXPECT_FALSE(read.tooLarge);
    }
}

TEST(RosterText, BothReadersAreBoundedInNamesAndBytes)
{
    QString many;
    for (int n = 0; n < rostertext::kMaxNames + 5; ++n)
        many += QStringLiteral("아이%1\n").arg(n);
    // One newline-separated list serves both readers: as lines for fromPaste and as one-column CSV
    // rows with no header for fromCsv.
    for (const rostertext::RosterNames &read : {rostertext::fromPaste(many), rostertext::fromCsv(many.toUtf8())}) {
        EXPECT_EQ(read.names.size(), rostertext::kMaxNames);
        // The last name kept is number kMaxNames - 1, so the first names are kept and the later
        // five dropped.
        EXPECT_EQ(read.names.back(), QStringLiteral("아이%1").arg(rostertext::kMaxNames - 1));
        EXPECT_TRUE(read.cut);
    }
    // Exactly the bound is no cut.
    QString bound;
    for (int n = 0; n < rostertext::kMaxNames; ++n)
        bound += QStringLiteral("아이%1\n").arg(n);
    // Exactly kMaxNames lines sets no cut; only going past the bound does.
    EXPECT_FALSE(rostertext::fromPaste(bound).cut);

    // One byte over kMaxBytes; fromLatin1 makes one character per byte, so the paste reader sees
    // the same size.
    const QByteArray huge(rostertext::kMaxBytes + 1, 'a');
    for (const rostertext::RosterNames &read :
         {rostertext::fromPaste(QString::fromLatin1(huge)), rostertext::fromCsv(huge)}) {
        EXPECT_TRUE(read.tooLarge);
        EXPECT_TRUE(read.names.isEmpty());
    }
}
