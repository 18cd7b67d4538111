#include "data/bible/BibleCsvReader.h"

#include "data/CodePage.h"

namespace {
bool isNumber(const QString &field)
{
    bool ok = false;
    field.trimmed().toInt(&ok);
    return ok;
}

// A verse number may be a range such as 1-2.
bool isVerseNumber(const QString &field)
{
    const QString t = field.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar c : t) {
        if (!c.isDigit() && c != u'-')
            return false;
    }
    return t.front().isDigit();
}

bool isHeader(const QStringList &fields)
{
    return fields.size() >= 4 && !isNumber(fields[1]) && !isVerseNumber(fields[2]);
}
} // namespace

BibleCsvReader::BibleCsvReader(const QByteArray &bytes) : m_text(codepage::decodeFile(bytes)) {}

bool BibleCsvReader::nextRecord(qsizetype &pos, QStringList &fields, bool *unterminatedQuote) const
{
    fields.clear();
    const qsizetype n = m_text.size();
    // Blank lines between records are skipped.
    while (pos < n && (m_text[pos] == u'\r' || m_text[pos] == u'\n'))
        ++pos;
    if (pos >= n)
        return false;
    QString field;
    bool quoted = false;
    while (pos < n) {
        const QChar c = m_text[pos];
        if (quoted) {
            if (c == u'"') {
                if (pos + 1 < n && m_text[pos + 1] == u'"') {
                    field += u'"';
                    pos += 2;
                    continue;
                }
                quoted = false;
            } else {
                field += c;
            }
            ++pos;
            continue;
        }
        if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
        } else if (c == u',') {
            fields.append(field);
            field.clear();
        } else if (c == u'\r' || c == u'\n') {
            break;
        } else {
            field += c;
        }
        ++pos;
    }
    if (unterminatedQuote)
        *unterminatedQuote = quoted;
    fields.append(field);
    return true;
}

bool BibleCsvReader::looksLikeBible() const
{
    qsizetype pos = 0;
    QStringList fields;
    int checked = 0;
    bool first = true;
    while (checked < 5 && nextRecord(pos, fields)) {
        if (first && isHeader(fields)) {
            first = false;
            continue;
        }
        first = false;
        if (fields.size() < 4 || !isNumber(fields[1]) || !isVerseNumber(fields[2]))
            return false;
        ++checked;
    }
    return checked > 0;
}

bool BibleCsvReader::step(int verseBudget)
{
    if (m_done)
        return true;
    QStringList fields;
    for (int read = 0; read < verseBudget; ++read) {
        bool unterminated = false;
        if (!nextRecord(m_pos, fields, &unterminated)) {
            m_done = true;
            if (m_bible.verseCount() == 0)
                fail(QStringLiteral("파일에 성경 구절이 하나도 없습니다."));
            return true;
        }
        ++m_records;
        if (!m_started) {
            m_started = true;
            if (isHeader(fields))
                continue;
        }
        if (unterminated || fields.size() < 4 || !isNumber(fields[1]) || !isVerseNumber(fields[2])) {
            fail(QStringLiteral("CSV 파일의 %1번째 줄을 읽을 수 없습니다 (책, 장, 절, 본문의 네 칸이 필요합니다).")
                     .arg(m_records));
            m_bible = {};
            m_done = true;
            return true;
        }
        addRecord(fields);
    }
    return false;
}

void BibleCsvReader::addRecord(const QStringList &fields)
{
    const QString book = fields[0].trimmed();
    if (m_bible.books.isEmpty() || book != m_currentBookKey) {
        m_currentBookKey = book;
        bool numeric = false;
        const int number = book.toInt(&numeric);
        const int position = static_cast<int>(m_bible.books.size()) + 1;
        openBook(numeric ? number : position, numeric ? QString() : book);
    }
    BibleVerse verse;
    verse.chapter = fields[1].trimmed();
    verse.verse = fields[2].trimmed();
    // A text with unquoted commas spills into further columns: they belong to it.
    verse.text = fields.mid(3).join(u',').simplified();
    m_bible.books.last().verses.append(std::move(verse));
}

double BibleCsvReader::progress() const
{
    if (m_done || m_text.isEmpty())
        return 1.0;
    return static_cast<double>(m_pos) / static_cast<double>(m_text.size());
}
