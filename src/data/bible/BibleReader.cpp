/*
 * Picks a reader for the bytes of a Bible file and holds what every reader shares: opening books,
 * accepting verses with valid numbers, and the final pass. forBytes looks at the start of the file
 * and picks a Zefania, OpenSong or OSIS reader by the XML root element. Otherwise it picks a CSV
 * reader when the first rows look like a Bible. Readers then run in steps and must call openBook
 * before addVerse, since a verse with no open book is skipped. settle, called when reading ends,
 * drops books without verses.
 */
#include "data/bible/BibleReader.h"

#include "data/bible/BibleCsvReader.h"
#include "data/bible/BibleEncoding.h"
#include "data/bible/BibleOsisReader.h"
#include "data/bible/BibleXmlReader.h"
#include "data/bible/KoreanBookNames.h"

namespace {
// The name of the first element, skipping the declaration, comments and doctype.
QByteArray rootElementName(const QByteArray &bytes)
{
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        i = bytes.indexOf('<', i);
        // No "<", or a "<" as the very last byte, means there is no root element.
        if (i < 0 || i + 1 >= n)
            return {};
        const char next = bytes[i + 1];
        if (next == '?' || next == '!') {
            const qsizetype close = bytes.indexOf('>', i);
            if (close < 0)
                return {};
            // A comment is skipped to its "-->", because a ">" inside it would otherwise end it
            // too soon.
            if (bytes.mid(i, 4) == "<!--") {
                const qsizetype end = bytes.indexOf("-->", i);
                i = end < 0 ? n : end + 3;
            } else {
                i = close + 1;
            }
            continue;
        }
        qsizetype end = i + 1;
        // The name ends at ">", "/" or whitespace, so "<osis:osis xmlns=…>" gives "osis:osis" and
        // "<bible/>" gives "bible".
        while (end < n && bytes[end] != '>' && bytes[end] != '/' && !QChar::isSpace(uchar(bytes[end])))
            ++end;
        return bytes.mid(i + 1, end - i - 1);
    }
    return {};
}

bool startsLikeXml(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        // Besides "<", the first byte of a UTF-8 or UTF-16 byte-order mark also counts as the
        // start of XML.
        return c == '<' || c == '\xEF' || c == '\xFE' || c == '\xFF';
    }
    return false;
}
} // namespace

std::unique_ptr<BibleReader> BibleReader::forBytes(const QByteArray &bytes, QString *error)
{
    const QString notABible =
        QStringLiteral("이 파일은 가져올 수 있는 성경 파일이 아닙니다 (Zefania XML, OpenSong XML, OSIS XML, CSV).");
    // A file in UTF-16 is looked at through its start in UTF-8.
    const bool utf16 = bibleEncoding::utf16Kind(bytes) != bibleEncoding::Utf16::No;
    // Only the first 64 KiB are decoded for this check; the chosen reader still gets the full
    // original bytes.
    const QByteArray head = utf16 ? bibleEncoding::decode(bytes.left(64 * 1024)).toUtf8() : QByteArray();
    const QByteArray &start = utf16 ? head : bytes;
    if (startsLikeXml(start)) {
        const QByteArray root = rootElementName(start);
        if (root.compare("XMLBIBLE", Qt::CaseInsensitive) == 0)
            return std::make_unique<BibleXmlReader>(bytes, Format::Zefania);
        if (root.compare("bible", Qt::CaseInsensitive) == 0)
            return std::make_unique<BibleXmlReader>(bytes, Format::OpenSong);
        // OSIS is often written with a namespace prefix: <osis:osis>.
        if (root.compare("osis", Qt::CaseInsensitive) == 0 || root.endsWith(":osis"))
            return std::make_unique<BibleOsisReader>(bytes);
        if (error)
            *error = notABible;
        return nullptr;
    }
    auto csv = std::make_unique<BibleCsvReader>(bytes);
    // Bytes that do not start like XML are tried as CSV, and the reader that checked them is
    // returned to be stepped from the start.
    if (csv->looksLikeBible())
        return csv;
    if (error)
        *error = notABible;
    return nullptr;
}

void BibleReader::readAll()
{
    // step returns true once reading is done, so this loop reads the whole file in steps of 4096.
    while (!step(4096)) {
    }
}

BibleBook &BibleReader::openBook(int number, const QString &name)
{
    BibleBook book;
    // Any number outside 1 to 66 becomes 0.
    book.number = number >= 1 && number <= 66 ? number : 0;
    // A blank name falls back to the Korean name for the number.
    book.name = name.trimmed().isEmpty() ? koreanBookName(book.number) : name.trimmed();
    m_bible.books.append(std::move(book));
    return m_bible.books.last();
}

namespace {
// 1 to 999, as chapters and verses run (the longest book has 150 chapters, the
// longest chapter 176 verses).
bool isCount(QStringView text)
{
    // Leading zeros are dropped, but one digit is always kept, so "007" is checked as "7", and "0"
    // stays "0" and fails.
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    if (text.isEmpty() || text.size() > 3 || text.front() == u'0')
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// "16" or a range of joined verses, "2-3".
bool isVerseNumber(QStringView text)
{
    const qsizetype dash = text.indexOf(u'-');
    if (dash < 0)
        return isCount(text);
    // Both ends must be counts: "2-3" passes, while "2-" and "-3" fail.
    return isCount(text.left(dash)) && isCount(text.mid(dash + 1));
}

// The number as written, shared by every verse that writes it the same way, so
// that a whole Bible holds its chapter and verse numbers once.
void share(QString &number)
{
    static const QStringList numbers = [] {
        QStringList list;
        for (int n = 0; n < 1000; ++n)
            list.append(QString::number(n));
        return list;
    }();
    // Callers pass only validated, non-empty text. A number with a leading zero keeps its own
    // string, so "07" is not replaced by "7".
    if (number.front() == u'0')
        return;
    int value = 0;
    for (QChar c : number) {
        // A range such as "1-2" is left as written.
        if (c < u'0' || c > u'9')
            return;
        // At most three digits reach this point, so value stays inside the 1000-entry table.
        value = value * 10 + (c.unicode() - u'0');
    }
    number = numbers[value];
}
} // namespace

void BibleReader::addVerse(BibleVerse &&verse)
{
    // A verse that comes before any book, or whose chapter or verse is outside 1 to 999, is
    // counted as skipped.
    if (m_bible.books.isEmpty() || !isCount(verse.chapter) || !isVerseNumber(verse.verse)) {
        ++m_skipped;
        return;
    }
    share(verse.chapter);
    share(verse.verse);
    m_bible.books.last().verses.append(std::move(verse));
}

void BibleReader::settle()
{
    // A named book without verses is dropped. An unnamed book is dropped too, and its verses are
    // added to the skipped count.
    m_bible.books.removeIf([this](const BibleBook &book) {
        if (!book.name.isEmpty())
            return book.verses.isEmpty();
        m_skipped += book.verses.size();
        return true;
    });
    // An earlier error is kept; only a read that otherwise succeeded reports that it found no
    // verses.
    if (m_error.isEmpty() && m_bible.verseCount() == 0)
        fail(QStringLiteral("파일에 가져올 수 있는 성경 구절이 하나도 없습니다."));
}
