// Bible files found on the internet are outside input: each hostile kind either
// fails with a Korean message that says what is wrong and where, keeping no
// verse, or gives the verses that are sound and counts the ones left out.
#include "data/bible/BibleCsvReader.h"
#include "data/bible/BibleReader.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Collects what one reader produced. An empty error means reading finished without a fatal
// problem.
struct Outcome {
    QString error;
    qsizetype verses = 0;
    qsizetype skipped = 0;
    BibleText bible;
};

Outcome readWhole(const QByteArray &bytes)
{
    Outcome outcome;
    // When forBytes gives no reader, only the message it wrote through the pointer is kept, and
    // verses and skipped stay 0.
    auto reader = BibleReader::forBytes(bytes, &outcome.error);
    if (!reader)
        return outcome;
    reader->readAll();
    // The error is read after readAll, so the counts and the bible sit alongside whatever stopped
    // the read.
    outcome.error = reader->error();
    outcome.verses = reader->bible().verseCount();
    outcome.skipped = reader->skippedVerses();
    outcome.bible = reader->bible();
    return outcome;
}

QByteArray zefania(const QByteArray &doctype, const QByteArray &verses, const QByteArray &encoding = "UTF-8")
{
    // Every verse goes into book 43, chapter 3. The encoding is declared in the prolog, and the
    // doctype goes between the prolog and the root element.
    return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\n" + doctype +
           "\n<XMLBIBLE>\n<BIBLEBOOK bnumber=\"43\"><CHAPTER cnumber=\"3\">\n" + verses +
           "\n</CHAPTER></BIBLEBOOK>\n</XMLBIBLE>\n";
}

// Nine levels, each making ten references to the level below. lol9 therefore expands to 10^9
// copies of "lol", about 3 GB of text from a doctype under 1 KB.
QByteArray billionLaughs()
{
    QByteArray doctype = "<!DOCTYPE XMLBIBLE [<!ENTITY lol \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        doctype += "<!ENTITY lol" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            doctype += level == 1 ? QByteArray("&lol;") : "&lol" + QByteArray::number(level - 1) + ";";
        doctype += "\">";
    }
    return zefania(doctype + "]>", "<VERS vnumber=\"16\">&lol9;</VERS>");
}

QByteArray deeplyNested(int depth)
{
    QByteArray open;
    QByteArray close;
    open.reserve(depth * 6);
    close.reserve(depth * 7);
    for (int i = 0; i < depth; ++i) {
        open += "<STYLE>";
        close += "</STYLE>";
    }
    // With 100000 levels, the STYLE elements nest far deeper than any real verse's markup.
    return zefania({}, "<VERS vnumber=\"16\">하나님이 " + open + "세상을" + close + "</VERS>");
}

QByteArray inUtf16(const QByteArray &utf8, bool bigEndian, bool mark)
{
    // The byte-order mark is added only when mark is set, so the reader sometimes has to tell the
    // byte order without one.
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    return encoder.encode(QString::fromUtf8(utf8));
}

const QByteArray kVerse = "<VERS vnumber=\"16\">하나님이 세상을 이처럼 사랑하사</VERS>";
const QByteArray kCsv = "book,chapter,verse,text\n요한복음,3,16,하나님이 세상을 이처럼 사랑하사\n";
} // namespace

TEST(BibleHostileFiles, BrokenOrHostileXmlFailsWithAKoreanMessageSayingWhatAndWhere)
{
    // The cut-off case keeps the first 170 bytes, which end just past the verse's closing tag, so
    // the chapter and root elements are left open.
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList said; // in the message, besides the place
    } cases[] = {
        {"entity expansion (billion laughs)", billionLaughs(), {"엔티티", "expansion limit"}},
        {"nested 100,000 deep", deeplyNested(100000), {"깊이"}},
        {"cut off mid-element", zefania({}, kVerse).left(170), {"끊겨", "Premature end"}},
        {"invalid UTF-8 in a file that says UTF-8",
         zefania({}, "<VERS vnumber=\"16\">\xC7\xCF\xB3\xAA\xB4\xD4</VERS>"),
         {"인코딩"}},
    };
    for (const auto &c : cases) {
        const Outcome outcome = readWhole(c.bytes);
        EXPECT_EQ(outcome.verses, 0) << c.name;
        for (const QString &said : c.said)
            EXPECT_TRUE(outcome.error.contains(said)) << c.name << ": " << outcome.error.toStdString();
        // Each of these messages must also name the line where reading failed.
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("번째 줄"))) << c.name << ": " << outcome.error.toStdString();
    }
}

TEST(BibleHostileFiles, AnExternalEntityOrDtdIsNeitherReadNorFetched)
{
    QTemporaryDir dir;
    QFile secret(dir.filePath("secret.txt"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("비밀 문서");
    secret.close();
    // The secret file is given as a file URL, so an entity resolver could follow it if it were
    // allowed to.
    const QByteArray fileUrl = QUrl::fromLocalFile(secret.fileName()).toEncoded();
    const QByteArray withFile = zefania("<!DOCTYPE XMLBIBLE [<!ENTITY secret SYSTEM \"" + fileUrl + "\">]>",
                                        "<VERS vnumber=\"16\">하나님이 &secret; 사랑하사</VERS>");
    // A port nothing listens on: were it fetched, the read would fail or wait.
    const QByteArray withUrl = zefania("<!DOCTYPE XMLBIBLE SYSTEM \"http://127.0.0.1:9/bible.dtd\">",
                                       "<VERS vnumber=\"16\">하나님이 &remote; 사랑하사</VERS>");
    for (const QByteArray &bytes : {withFile, withUrl}) {
        const Outcome outcome = readWhole(bytes);
        // The entity reference adds nothing. The text around it is joined by a single space, so
        // the secret's text never appears in the verse.
        ASSERT_EQ(outcome.verses, 1) << outcome.error.toStdString();
        EXPECT_EQ(outcome.bible.books[0].verses[0].text, QStringLiteral("하나님이 사랑하사"));
    }
}

TEST(BibleHostileFiles, Utf16OfEitherOrderWithOrWithoutAMarkReadsAsTheSameBible)
{
    // The UTF-8 reads are the baselines that each UTF-16 form must match.
    const Outcome xml = readWhole(zefania({}, kVerse));
    const Outcome csv = readWhole(kCsv);
    ASSERT_EQ(xml.verses, 1);
    ASSERT_EQ(csv.verses, 1);
    for (bool bigEndian : {false, true}) {
        for (bool mark : {false, true}) {
            // The prolog declares UTF-16. When there is no mark, the byte order is not stated
            // anywhere in the bytes.
            const Outcome fromXml = readWhole(inUtf16(zefania({}, kVerse, "UTF-16"), bigEndian, mark));
            EXPECT_EQ(fromXml.bible, xml.bible) << bigEndian << mark << fromXml.error.toStdString();
            // CSV has no declaration, so the encoding and byte order come from the bytes alone.
            const Outcome fromCsv = readWhole(inUtf16(kCsv, bigEndian, mark));
            EXPECT_EQ(fromCsv.bible, csv.bible) << bigEndian << mark << fromCsv.error.toStdString();
        }
    }
}

TEST(BibleHostileFiles, ACsvWithAHugeFieldOrAnUnclosedQuoteFailsNamingTheLine)
{
    // A quoted field of 10 MB on the third line.
    const QByteArray huge = kCsv + "요한복음,3,17,\"" + QByteArray(10 * 1024 * 1024, 'x') + "\"\n";
    const QByteArray unclosed = kCsv + "요한복음,3,17,\"하나님이 그 아들을\n요한복음,3,18,믿는 자는\n";
    const struct {
        const char *name;
        QByteArray bytes;
        QString said;
    } cases[] = {
        {"a 10 MB field", huge, QStringLiteral("3번째 줄이 너무 깁니다")},
        {"an unclosed quote", unclosed, QStringLiteral("3번째 줄에서 연 따옴표")},
    };
    for (const auto &c : cases) {
        const Outcome outcome = readWhole(c.bytes);
        EXPECT_EQ(outcome.verses, 0) << c.name;
        EXPECT_TRUE(outcome.error.contains(c.said)) << c.name << ": " << outcome.error.toStdString();
    }
    // The record is not read past the limit, whatever follows it.
    BibleCsvReader reader(huge);
    EXPECT_FALSE(reader.step(1)); // the header
    EXPECT_FALSE(reader.step(1)); // 3:16
    EXPECT_TRUE(reader.step(1));
    EXPECT_EQ(reader.bible().verseCount(), 0);
}

TEST(BibleHostileFiles, VersesWithNumbersPastAnyBibleOrBooksOutsideTheCanonAreLeftOutAndCounted)
{
    // Six are left out: verse numbers 4294967297 and 99999999999999999999, verses 0 and -5,
    // chapter 2147483648 and book 67, which has no name. Book -1 is kept because it carries a
    // bname.
    const QByteArray xml = "<XMLBIBLE>"
                           "<BIBLEBOOK bnumber=\"43\"><CHAPTER cnumber=\"3\">"
                           "<VERS vnumber=\"16\">좋은 구절</VERS>"
                           "<VERS vnumber=\"4294967297\">넘치는 절</VERS>"
                           "<VERS vnumber=\"99999999999999999999\">넘치는 절</VERS>"
                           "<VERS vnumber=\"0\">영 절</VERS>"
                           "<VERS vnumber=\"-5\">음수 절</VERS></CHAPTER>"
                           "<CHAPTER cnumber=\"2147483648\"><VERS vnumber=\"1\">넘치는 장</VERS></CHAPTER></BIBLEBOOK>"
                           "<BIBLEBOOK bnumber=\"67\"><CHAPTER cnumber=\"1\"><VERS vnumber=\"1\">이름 없는 책</VERS>"
                           "</CHAPTER></BIBLEBOOK>"
                           "<BIBLEBOOK bnumber=\"-1\" bname=\"토비트\"><CHAPTER cnumber=\"1\">"
                           "<VERS vnumber=\"1\">이름 있는 책</VERS></CHAPTER></BIBLEBOOK>"
                           "</XMLBIBLE>";
    // Four are left out: chapter 2147483648, verse 99999999999, book 70 and book 99999999999.
    const QByteArray csv = "book,chapter,verse,text\n"
                           "43,3,16,좋은 구절\n"
                           "43,2147483648,1,넘치는 장\n"
                           "43,3,99999999999,넘치는 절\n"
                           "70,1,1,이름 없는 책\n"
                           "99999999999,1,1,이름 없는 책\n";
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList books;
        qsizetype skipped;
    } cases[] = {
        {"Zefania", xml, {"요한복음", "토비트"}, 6},
        {"CSV", csv, {"요한복음"}, 4},
    };
    for (const auto &c : cases) {
        const Outcome outcome = readWhole(c.bytes);
        ASSERT_TRUE(outcome.error.isEmpty()) << c.name << ": " << outcome.error.toStdString();
        QStringList books;
        for (const BibleBook &book : outcome.bible.books)
            books.append(book.name);
        EXPECT_EQ(books, c.books) << c.name;
        // The first book holds only the sound verse. The others from John 3 were all left out.
        EXPECT_EQ(outcome.bible.books[0].verses.size(), 1) << c.name;
        EXPECT_EQ(outcome.bible.books[0].verses[0].text, QStringLiteral("좋은 구절")) << c.name;
        EXPECT_EQ(outcome.skipped, c.skipped) << c.name;
    }
}
