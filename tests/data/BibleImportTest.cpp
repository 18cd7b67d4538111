/*
 * Checks that BibleReader turns Zefania, OpenSong, CSV and OSIS bytes into books of verses, that
 * unreadable input gives an error and no verses, and that BibleSelection with BibleImportCursor
 * picks and cleans verses for import. Two helpers carry the shared path. readWhole detects the
 * format, reads to the end and returns the bible along with any error. importAll pulls rows from a
 * cursor until it reports the end. Generated whole Bibles check reading in step() slices, with
 * progress that never falls and ends at 1.0, and book numbers are checked against Korean names,
 * abbreviations and OSIS identifiers.
 */
#include "data/CodePage.h"
#include "data/bible/BibleReader.h"
#include "data/bible/BibleSelection.h"
#include "data/bible/FileTextCleaner.h"
#include "data/bible/KoreanBookNames.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// Loads a fixture from the KORVANEL_FIXTURES folder. A failed open is reported but is not fatal,
// so the test carries on with the empty bytes that readAll then gives.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(KORVANEL_FIXTURES "/bible/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Runs the reader to the end in one readAll call. When forBytes cannot tell the format it returns
// no reader, and the detection message takes the place of the reader's error, so each failure
// reaches the caller through the same out-parameter.
BibleText readWhole(const QByteArray &bytes, QString *error = nullptr)
{
    QString detectError;
    auto reader = BibleReader::forBytes(bytes, &detectError);
    if (!reader) {
        if (error)
            *error = detectError;
        // An empty BibleText, so callers can check verseCount() without testing for a missing
        // reader.
        return {};
    }
    reader->readAll();
    if (error)
        *error = reader->error();
    return reader->bible();
}

// Drains a cursor by calling next with 2 until it returns true. rows collects the output of every
// call, and changed reports the cursor's count of verses the cleaner altered.
QList<VerseEntry> importAll(const BibleText &bible, const BibleSelection &selection, qsizetype *changed = nullptr)
{
    BibleImportCursor cursor(bible, selection);
    QList<VerseEntry> rows;
    while (!cursor.next(2, rows)) {
    }
    if (changed)
        *changed = cursor.changed();
    return rows;
}
} // namespace

TEST(BibleImport, ZefaniaBooksChaptersAndVerseText)
{
    QString error;
    const BibleText bible = readWhole(fixture("zefania.xml"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(bible.books.size(), 2);
    EXPECT_EQ(bible.books[0].name, "창세기");
    EXPECT_EQ(bible.books[0].chapters(), QStringList({"1", "2"}));
    // verses is one flat list across chapters. Genesis holds three verses here, two in chapter 1
    // and one in chapter 2 (see the selection test), so index 1 is 1:2.
    EXPECT_EQ(bible.books[0].verses[1].verse, "2");
    // A book without a name gets the Korean name of its number; notes are left out.
    EXPECT_EQ(bible.books[1].name, "요한복음");
    // The ; and the ☺ survive reading. They are removed only on import, as the cleaning test
    // shows.
    EXPECT_EQ(bible.books[1].verses[0].text,
              "하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니; 이는 저를 믿는 자마다 멸망치 않고 영생을 얻게 "
              "하려 하심이니라 ☺");
}

TEST(BibleImport, OpenSongKeepsVerseRangesAndNamesBooksByPosition)
{
    const BibleText bible = readWhole(fixture("opensong.xml"));
    ASSERT_EQ(bible.books.size(), 2);
    EXPECT_EQ(bible.books[0].name, "Psalms");
    // A verse range is kept as the text "2-3" rather than split into two verses.
    EXPECT_EQ(bible.books[0].verses[1].verse, "2-3");
    EXPECT_EQ(bible.books[1].name, "출애굽기"); // the second book, unnamed in the file
}

TEST(BibleImport, CsvQuotedFieldsHeaderAndBookNumbers)
{
    const BibleText bible = readWhole(fixture("bible.csv"));
    ASSERT_EQ(bible.books.size(), 2);
    EXPECT_EQ(bible.books[0].name, "요한복음");
    ASSERT_EQ(bible.books[0].verses.size(), 2);
    EXPECT_EQ(bible.books[0].verses[1].text, "이에 유대인들이 말하되 \"보라 그를 어떻게 사랑하였는가\" 하며");
    EXPECT_EQ(bible.books[1].name, "시편");
    EXPECT_EQ(bible.books[1].verses[0].text, "여호와는 나의 목자시니, 내가 부족함이 없으리로다");
}

TEST(BibleImport, FilesThatAreNotReadableBiblesGiveAMessageAndNoVerses)
{
    // The list has one broken file per format plus one that is no Bible at all. Each must both set
    // the error and leave the bible empty.
    for (const char *name : {"zefania-broken.xml", "opensong-broken.xml", "bible-broken.csv", "not-a-bible.html"}) {
        QString error;
        const BibleText bible = readWhole(fixture(name), &error);
        EXPECT_FALSE(error.isEmpty()) << name;
        EXPECT_EQ(bible.verseCount(), 0) << name;
    }
    QString error;
    // The explicit size of 10 keeps the leading zero bytes. Built from the bare literal, the byte
    // array would stop at the first zero and be empty.
    EXPECT_EQ(readWhole(QByteArray("\x00\x01\x02garbage", 10), &error).verseCount(), 0);
    EXPECT_FALSE(error.isEmpty());
}

TEST(BibleImport, SelectionTakesBooksOrOneBooksChapterRange)
{
    const BibleText bible = readWhole(fixture("zefania.xml"));
    // Books are listed by index, then the first and last chapter by index into chapters(). So 1,1
    // is chapter "2" of Genesis alone, and its one verse is the only row.
    BibleSelection chapterTwo{{0}, 1, 1};
    EXPECT_EQ(chapterTwo.verseCount(bible), 1);
    const QList<VerseEntry> rows = importAll(bible, chapterTwo);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (VerseEntry{"천지와 만물이 다 이루니라", "창세기", "2", "1"}));

    // -1, -1 takes every chapter: Genesis's three verses plus John's one give 4.
    BibleSelection both{{0, 1}, -1, -1};
    EXPECT_EQ(both.verseCount(bible), 4);
    EXPECT_EQ(importAll(bible, both).size(), 4);
}

TEST(BibleImport, TextIsCleanedForTheFilesAndChangedVersesAreCounted)
{
    const BibleText bible = readWhole(fixture("zefania.xml"));
    qsizetype changed = 0;
    // John's one verse holds both a ; and a ☺, and the one altered row counts as one change.
    const QList<VerseEntry> rows = importAll(bible, BibleSelection{{1}, -1, -1}, &changed);
    ASSERT_EQ(rows.size(), 1);
    // ";" would split the field on reading, and ☺ has no place in code page 949.
    EXPECT_FALSE(rows[0].verseText.contains(u';'));
    EXPECT_TRUE(rows[0].verseText.contains(QStringLiteral("주셨으니, 이는")));
    EXPECT_FALSE(rows[0].verseText.contains(QStringLiteral("☺")));
    EXPECT_EQ(changed, 1);
    // Encoding to code page 949 and back must give the same text, which shows nothing unencodable
    // is left.
    EXPECT_EQ(codepage::decode949(codepage::encode949(rows[0].verseText)), rows[0].verseText);

    // Each case gives an input, the expected output and whether the cleaner reports a change. A ;
    // becomes a comma, CR and LF each become a space, and a character outside code page 949 is
    // dropped. 똠, held only by the wider Korean code page, stays.
    const struct {
        QString in;
        QString out;
        bool changed;
    } cases[] = {
        {"태초에", "태초에", false},      {"a;b", "a,b", true},
        {"줄\r\n바꿈", "줄  바꿈", true}, {"이모지😀끝", "이모지끝", true},
        {"똠방각하", "똠방각하", false},
    };
    for (const auto &c : cases) {
        bool wasChanged = false;
        EXPECT_EQ(cleanForQuestionFile(c.in, &wasChanged), c.out) << c.in.toStdString();
        EXPECT_EQ(wasChanged, c.changed) << c.in.toStdString();
    }
}

TEST(BibleImport, AWholeBibleReadsInSlicesWithRisingProgress)
{
    // A generated Bible of 31,102 verses, read a slice at a time as the dialog does.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<XMLBIBLE>";
    // The loops stop as soon as 31,102 verses are written. 65 full books of 25 chapters of 19
    // verses make 30,875. Book 66 then ends in chapter 12 after 227 more: eleven chapters of 19
    // and then 18 verses.
    int verses = 0;
    for (int b = 1; b <= 66 && verses < 31102; ++b) {
        xml += "<BIBLEBOOK bnumber=\"" + QByteArray::number(b) + "\">";
        for (int c = 1; c <= 25 && verses < 31102; ++c) {
            xml += "<CHAPTER cnumber=\"" + QByteArray::number(c) + "\">";
            for (int v = 1; v <= 19 && verses < 31102; ++v, ++verses)
                xml += "<VERS vnumber=\"" + QByteArray::number(v) + "\">태초에 하나님이 천지를 창조하시니라</VERS>";
            xml += "</CHAPTER>";
        }
        xml += "</BIBLEBOOK>";
    }
    xml += "</XMLBIBLE>\n";
    ASSERT_EQ(verses, 31102);

    QString error;
    auto reader = BibleReader::forBytes(xml, &error);
    ASSERT_TRUE(reader);
    double last = 0;
    int slices = 0;
    // step returns true once reading is done, so slices counts only the calls that left work.
    // progress is read after each call and must never fall.
    while (!reader->step(500)) {
        EXPECT_GE(reader->progress(), last);
        last = reader->progress();
        ++slices;
    }
    // Well over 50 calls shows that step did not read everything at once.
    EXPECT_GT(slices, 50); // it really went in slices
    EXPECT_TRUE(reader->error().isEmpty());
    EXPECT_EQ(reader->bible().verseCount(), 31102);
    // Books are written with a bnumber only, so the last one, number 66, must be named through
    // koreanBookName.
    EXPECT_EQ(reader->bible().books.back().name, koreanBookName(static_cast<int>(reader->bible().books.size())));
    EXPECT_DOUBLE_EQ(reader->progress(), 1.0);
}

TEST(BibleImport, KoreanBookNamesCoverTheCanon)
{
    const struct {
        int number;
        const char *name;
        const char *abbreviation;
        const char *osis;
    } books[] = {{1, "창세기", "창", "Gen"},        {19, "시편", "시", "Ps"},
                 {40, "마태복음", "마", "Matt"},    {46, "고린도전서", "고전", "1Cor"},
                 {62, "요한일서", "요일", "1John"}, {66, "요한계시록", "계", "Rev"}};
    // Each sample book is checked both ways: number to name, abbreviation and OSIS identifier, and
    // each of those back to the number. A table out of step in one direction fails here.
    for (const auto &book : books) {
        EXPECT_EQ(koreanBookName(book.number), book.name);
        EXPECT_EQ(koreanBookAbbreviation(book.number), book.abbreviation);
        EXPECT_EQ(osisBookId(book.number), book.osis);
        EXPECT_EQ(bookNumberForOsisId(QString::fromUtf8(book.osis)), book.number) << book.osis;
        EXPECT_EQ(bookNumberForKoreanName(QString::fromUtf8(book.name)), book.number) << book.name;
        EXPECT_EQ(bookNumberForKoreanName(QString::fromUtf8(book.abbreviation)), book.number) << book.abbreviation;
    }
    // Other spellings map too: 요한1서 besides 요한일서, and 계시록 without the leading 요한.
    EXPECT_EQ(bookNumberForKoreanName(u"요한1서"), 62);
    EXPECT_EQ(bookNumberForKoreanName(u"계시록"), 66);
    // Every book has its own abbreviation and identifier.
    QSet<QString> abbreviations;
    QSet<QString> ids;
    // 66 distinct values in each set mean no two books share an abbreviation or an identifier.
    for (int number = 1; number <= 66; ++number) {
        abbreviations.insert(koreanBookAbbreviation(number));
        ids.insert(osisBookId(number));
    }
    EXPECT_EQ(abbreviations.size(), 66);
    EXPECT_EQ(ids.size(), 66);
    // Lookups return 0 for empty text, an unknown name, an OSIS identifier in the wrong case, and
    // an identifier outside the 66 books.
    for (const QString &unknown : {QString(), QStringLiteral("가나"), QStringLiteral("gen"), QStringLiteral("Tob")}) {
        EXPECT_EQ(bookNumberForOsisId(unknown), 0) << unknown.toStdString();
        EXPECT_EQ(bookNumberForKoreanName(unknown), 0) << unknown.toStdString();
    }
    // Numbers outside 1 to 66 give an empty name.
    EXPECT_TRUE(koreanBookName(0).isEmpty());
    EXPECT_TRUE(koreanBookName(67).isEmpty());
}

TEST(BibleImport, OsisContainerVersesWithoutNotesTitlesOrCrossReferences)
{
    QString error;
    const BibleText bible = readWhole(fixture("osis.xml"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(bible.books.size(), 2);
    EXPECT_EQ(bible.books[0].name, "창세기");
    EXPECT_EQ(bible.books[1].name, "시편");
    // Psalms gets number 19 from its identifier, though it is the second book in the file.
    EXPECT_EQ(bible.books[1].number, 19);
    const QList<BibleVerse> &genesis = bible.books[0].verses;
    ASSERT_EQ(genesis.size(), 2);
    EXPECT_EQ(genesis[0].chapter, "1");
    EXPECT_EQ(genesis[0].verse, "1");
    EXPECT_EQ(genesis[0].text, "태초에 하나님이 천지를 창조하시니라");
    EXPECT_EQ(genesis[1].text, "땅이 혼돈하고 공허하며 흑암이 깊음 위에 있고");
    const QList<BibleVerse> &psalm = bible.books[1].verses;
    ASSERT_EQ(psalm.size(), 2);
    EXPECT_EQ(psalm[0].text, "여호와는 나의 목자시니 내가 부족함이 없으리로다");
    // Two verses given as one, and a line break inside a verse.
    EXPECT_EQ(psalm[1].chapter, "23");
    EXPECT_EQ(psalm[1].verse, "2-3");
    EXPECT_EQ(psalm[1].text, "그가 나를 푸른 풀밭에 누이시며 내 영혼을 소생시키시고");
}

TEST(BibleImport, OsisMilestoneVersesSpanParagraphs)
{
    QString error;
    const BibleText bible = readWhole(fixture("osis-milestone.xml"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Milestone verses open at an sID marker and close at the matching eID marker, so a verse's
    // text can run across paragraph ends.
    ASSERT_EQ(bible.books.size(), 3);
    EXPECT_EQ(bible.books[0].name, "요한복음");
    ASSERT_EQ(bible.books[0].verses.size(), 2);
    EXPECT_EQ(bible.books[0].verses[0].chapter, "3");
    EXPECT_EQ(bible.books[0].verses[0].verse, "16");
    EXPECT_EQ(bible.books[0].verses[0].text,
              "하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니 이는 저를 믿는 자마다 멸망치 않고 영생을 얻게 하려 "
              "하심이니라");
    EXPECT_EQ(bible.books[0].verses[1].text, "하나님이 그 아들을 세상에 보내신 것은");
    EXPECT_EQ(bible.books[1].name, "요한일서");
    EXPECT_EQ(bible.books[1].verses[0].verse, "8");
    // A book outside the table keeps its identifier as its name.
    EXPECT_EQ(bible.books[2].name, "Tob");
    EXPECT_EQ(bible.books[2].verses[0].text, "토비트의 이야기");
}

TEST(BibleImport, AWholeOsisBibleReadsInSlicesAndABrokenOneGivesNothing)
{
    // A generated OSIS Bible of 31,102 milestone verses over the 66 books.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osis><osisText>";
    int verses = 0;
    for (int b = 1; b <= 66; ++b) {
        const QByteArray id = osisBookId(b).toUtf8();
        xml += "<div type=\"book\" osisID=\"" + id + "\">";
        // Books 1 to 65 get 471 verses each, 30,615 in all. Book 66 takes the other 487 to reach
        // 31,102.
        const int count = b == 66 ? 31102 - verses : 471;
        for (int v = 1; v <= count; ++v, ++verses) {
            // Verse v of a book goes to chapter 1 + (v-1)/30, verse 1 + (v-1)%30, so v = 31
            // becomes chapter 2, verse 1.
            const QByteArray ref =
                id + "." + QByteArray::number(1 + (v - 1) / 30) + "." + QByteArray::number(1 + (v - 1) % 30);
            // Each verse has a note inside its own paragraph. The expected last text further down
            // shows the note dropped and the paragraph ends ignored.
            xml += "<p><verse sID=\"" + ref + "\" osisID=\"" + ref +
                   "\"/>태초에 하나님이<note>각주</note> 천지를 창조하시니라<verse eID=\"" + ref + "\"/></p>";
        }
        xml += "</div>";
    }
    xml += "</osisText></osis>\n";

    auto reader = BibleReader::forBytes(xml, nullptr);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->format(), BibleReader::Format::Osis);
    double last = 0;
    int slices = 0;
    while (!reader->step(500)) {
        EXPECT_GE(reader->progress(), last);
        last = reader->progress();
        ++slices;
    }
    // If a call takes at most 500 verses, 31,102 verses need 63 calls, and only the last of them
    // returns true.
    EXPECT_GE(slices, 62); // 31,102 verses, 500 a slice
    EXPECT_TRUE(reader->error().isEmpty());
    EXPECT_EQ(reader->bible().verseCount(), 31102);
    EXPECT_EQ(reader->bible().books.size(), 66);
    // The name 요한계시록 comes from the identifier of book 66, since the divs carry no names.
    EXPECT_EQ(reader->bible().books.back().name, "요한계시록");
    EXPECT_EQ(reader->bible().books.back().verses.back().text, "태초에 하나님이 천지를 창조하시니라");
    EXPECT_DOUBLE_EQ(reader->progress(), 1.0);

    QString error;
    EXPECT_EQ(readWhole(fixture("osis-broken.xml"), &error).verseCount(), 0);
    // The error message must name the line where the XML breaks.
    EXPECT_TRUE(error.contains(QStringLiteral("7번째 줄"))) << error.toStdString();
    // A well-formed file whose only book holds no verse is still an error, and nothing is read.
    EXPECT_EQ(readWhole("<osis><osisText><div type=\"book\" osisID=\"Gen\"/></osisText></osis>", &error).verseCount(),
              0);
    EXPECT_FALSE(error.isEmpty());
}
