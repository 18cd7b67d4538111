/*
 * Reads a Bible from CSV text that is decoded once up front, and hands each verse to the
 * BibleReader base through openBook and addVerse. nextRecord is a quote-aware scanner that
 * advances a position and line counter held by the caller. Because of that, looksLikeBible can
 * scan from a fresh position without touching m_pos or m_line. step reads up to a budget of
 * records per call. It stops with a Korean message naming the line on an unclosed quote, an
 * overlong record or a row without the four-column shape.
 */
#include "data/bible/BibleCsvReader.h"

#include "data/bible/BibleEncoding.h"

namespace {
bool isDigits(QStringView field)
{
    // Surrounding spaces are allowed, but text that is blank once trimmed is not a number.
    field = field.trimmed();
    if (field.isEmpty())
        return false;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A verse number may be a range such as 1-2.
bool isVerseNumber(QStringView field)
{
    const QStringView t = field.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        if ((c < u'0' || c > u'9') && c != u'-')
            return false;
    }
    // Only a leading hyphen is refused here, so "1-2" passes. The stricter range check is left to
    // addVerse.
    return t.front() != u'-';
}

bool hasBibleShape(const QStringList &fields)
{
    return fields.size() >= 4 && isDigits(fields[1]) && isVerseNumber(fields[2]);
}

bool isHeader(const QStringList &fields)
{
    // Both chapter and verse must fail the number tests. A row such as "book,chapter,verse,text"
    // is a header, but a row with one numeric column is neither a header nor a verse.
    return fields.size() >= 4 && !isDigits(fields[1]) && !isVerseNumber(fields[2]);
}
} // namespace

BibleCsvReader::BibleCsvReader(const QByteArray &bytes) : m_text(bibleEncoding::decode(bytes)) {}

BibleCsvReader::Record BibleCsvReader::nextRecord(qsizetype &pos, QStringList &fields, qsizetype &line,
                                                  qsizetype &recordLine) const
{
    fields.clear();
    const qsizetype n = m_text.size();
    // Blank lines between records are skipped.
    while (pos < n && (m_text[pos] == u'\r' || m_text[pos] == u'\n')) {
        // One line is counted per LF and per CR not followed by LF, so a CR LF pair adds one line,
        // not two.
        line += m_text[pos] == u'\n' || (m_text[pos] == u'\r' && (pos + 1 >= n || m_text[pos + 1] != u'\n'));
        ++pos;
    }
    if (pos >= n)
        return Record::End;
    // The record's line is noted after blank lines are skipped, so messages point at the record
    // itself.
    recordLine = line;
    const qsizetype start = pos;
    QString field;
    bool quoted = false;
    while (pos < n) {
        // This is checked on every character, so an unclosed quote stops the scan after
        // kLongestRecord characters instead of running to the end of the file.
        if (pos - start > kLongestRecord)
            return Record::TooLong;
        const QChar c = m_text[pos];
        if (quoted) {
            if (c == u'"') {
                // Inside quotes, a doubled quote "" is one literal quote character.
                if (pos + 1 < n && m_text[pos + 1] == u'"') {
                    field += u'"';
                    pos += 2;
                    continue;
                }
                // The closing quote only ends quoting. Characters after it are still appended to
                // the same field, so "ab"c reads as abc.
                quoted = false;
            } else {
                // A line break inside a quoted field stays in the text and still advances the line
                // count.
                line += c == u'\n';
                field += c;
            }
            ++pos;
            continue;
        }
        // A quote opens a quoted field only when nothing but spaces comes before it in the field.
        // Those spaces are dropped, while a quote later in a field is kept as text.
        if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            // The terminator is left at pos; the next call skips it as a blank line.
            break;
        } else {
            field += c;
        }
        ++pos;
    }
    if (quoted)
        return Record::UnclosedQuote;
    fields.append(field);
    return Record::Read;
}

bool BibleCsvReader::looksLikeBible() const
{
    qsizetype pos = 0;
    qsizetype line = 1;
    qsizetype recordLine = 1;
    QStringList fields;
    int checked = 0;
    bool first = true;
    bool header = false;
    // At most five data rows are checked, and a header row does not count toward them.
    while (checked < 5) {
        const Record record = nextRecord(pos, fields, line, recordLine);
        if (record == Record::End)
            break;
        // A broken record after the shape is known is the reader's to report, with its line.
        if (record != Record::Read)
            return checked > 0 || header;
        if (first && isHeader(fields)) {
            first = false;
            header = true;
            continue;
        }
        first = false;
        // One misshapen row among the first five rejects the whole file.
        if (!hasBibleShape(fields))
            return false;
        ++checked;
    }
    // A file with only a header, or with nothing, is not taken for a Bible.
    return checked > 0;
}

void BibleCsvReader::stop(const QString &message)
{
    fail(message);
    m_done = true;
    // Releasing the decoded text frees its memory, and m_done makes later step calls return at
    // once.
    m_text = QString();
}

bool BibleCsvReader::step(int verseBudget)
{
    if (m_done)
        return true;
    QStringList fields;
    for (int read = 0; read < verseBudget; ++read) {
        // `line` receives the record's start line for messages, while m_line keeps counting past
        // the record.
        qsizetype line = m_line;
        switch (nextRecord(m_pos, fields, m_line, line)) {
        case Record::End:
            m_done = true;
            m_text = QString();
            // settle drops empty books and reports a file that yielded no verses.
            settle();
            return true;
        case Record::UnclosedQuote:
            stop(QStringLiteral("CSV 파일의 %1번째 줄에서 연 따옴표(\")가 파일 끝까지 닫히지 않습니다.").arg(line));
            return true;
        case Record::TooLong:
            stop(QStringLiteral("CSV 파일의 %1번째 줄이 너무 깁니다 (%2자 넘게). 닫히지 않은 따옴표가 있는지 "
                                "보십시오.")
                     .arg(line)
                     .arg(kLongestRecord));
            return true;
        case Record::Read:
            break;
        }
        // Only the very first record may be a header. A header-like row later on fails the shape
        // test and stops the read.
        if (!m_started) {
            m_started = true;
            if (isHeader(fields))
                continue;
        }
        if (!hasBibleShape(fields)) {
            stop(QStringLiteral("CSV 파일의 %1번째 줄을 읽을 수 없습니다 (책, 장, 절, 본문의 네 칸이 필요합니다).")
                     .arg(line));
            return true;
        }
        addRecord(fields);
    }
    // false tells the caller to call step again; readAll loops this way.
    return false;
}

void BibleCsvReader::addRecord(const QStringList &fields)
{
    const QString book = fields[0].trimmed();
    // A new book opens each time the key changes, so rows of one book that are not contiguous
    // produce two books.
    if (m_bible.books.isEmpty() || book != m_currentBookKey) {
        m_currentBookKey = book;
        // A number names a book of the canon; one out of its range names none.
        const bool numeric = isDigits(book);
        // A key of three or more digits gets number 0 with an empty name.
        const int number = numeric && book.size() <= 2 ? book.toInt() : 0;
        openBook(numeric ? number : 0, numeric ? QString() : book);
    }
    BibleVerse verse;
    verse.chapter = fields[1].trimmed();
    verse.verse = fields[2].trimmed();
    // A text with unquoted commas spills into further columns: they belong to it.
    verse.text = fields.mid(3).join(u',').simplified();
    addVerse(std::move(verse));
}

double BibleCsvReader::progress() const
{
    if (m_done || m_text.isEmpty())
        return 1.0;
    // Progress is the share of decoded characters consumed. For example, m_pos 500 of 2000
    // characters gives 0.25.
    return static_cast<double>(m_pos) / static_cast<double>(m_text.size());
}
