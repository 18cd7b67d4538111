/*
 * Turns a pasted spreadsheet column or a CSV file into a roster name list with no repeats. Both
 * readers walk the input row by row, take one cell from each row and skip a leading header cell.
 * Each cell then goes to collect, which cleans it, drops empties and repeats, and sets cut once
 * kMaxNames are kept; cut also ends either reader's loop. Input over kMaxBytes returns at once
 * with tooLarge set and no names.
 */
#include "data/record/RosterText.h"

#include "data/CodePage.h"
#include "data/PlainName.h"
#include "data/record/CsvWalker.h"

#include <QSet>

#include <algorithm>

namespace rostertext {

namespace {

// Keeps each cleaned name once, in the order met, up to the bound.
void collect(RosterNames &read, QSet<QString> &seen, const QString &typed)
{
    const QString name = cleanName(typed);
    if (name.isEmpty() || seen.contains(name))
        return;
    // Only a new, non-empty name sets cut here: empties and repeats have already returned, so a
    // file whose extra rows are all duplicates is not marked as cut.
    if (read.names.size() >= kMaxNames) {
        read.cut = true;
        return;
    }
    seen.insert(name);
    read.names.append(name);
}

RosterNames tooLarge()
{
    RosterNames read;
    read.tooLarge = true;
    return read;
}

} // namespace

QString cleanName(const QString &typed)
{
    return plainname::clean(typed, kMaxNameLength);
}

bool isNameHeader(const QString &cell)
{
    static const QStringList headers = {
        QStringLiteral("이름"),     QStringLiteral("성명"), QStringLiteral("학생"),  QStringLiteral("학생 이름"),
        QStringLiteral("학생이름"), QStringLiteral("name"), QStringLiteral("names"), QStringLiteral("student"),
    };
    const QString plain = plainname::clean(cell, kMaxNameLength);
    return headers.contains(plain, Qt::CaseInsensitive);
}

RosterNames fromPaste(const QString &text)
{
    if (text.size() > kMaxBytes)
        return tooLarge();
    RosterNames read;
    QSet<QString> seen;
    bool first = true;
    qsizetype start = 0;
    // The bound is `<=` so a last line without a line break is still read; a trailing break yields
    // one empty line, which collect drops.
    while (start <= text.size() && !read.cut) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QString cell = text.mid(start, end - start).section(u'\t', 0, 0);
        // The header test holds only until the first non-blank line, so blank lines before "이름"
        // still let it be skipped; the same word further down is kept as a name.
        if (!(first && isNameHeader(cell)))
            collect(read, seen, cell);
        if (!cell.trimmed().isEmpty())
            first = false;
        // "\r\n" counts as one break, while a lone "\r" or "\n" each end a line, so "a\r\rb" reads
        // an empty line between a and b.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return read;
}

RosterNames fromCsv(const QByteArray &bytes)
{
    if (bytes.size() > kMaxBytes)
        return tooLarge();
    QString text = codepage::decodeFile(bytes);
    // A mark left at the start would stick to the first cell and keep isNameHeader from matching
    // it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    CsvWalker records(text);
    RosterNames read;
    QSet<QString> seen;
    QStringList fields;
    qsizetype column = 0;
    bool first = true;
    while (!read.cut && records.next(fields)) {
        if (first) {
            // Blank lines before the first row are no row.
            if (fields.size() == 1 && fields.front().trimmed().isEmpty())
                continue;
            first = false;
            // Only the first non-blank row is searched, and its leftmost header cell picks the
            // column, e.g. "번호,이름" gives column 1 and that row is not read as names; with no
            // header, column stays 0 and the row is data.
            const auto header = std::find_if(fields.cbegin(), fields.cend(), isNameHeader);
            if (header != fields.cend()) {
                column = header - fields.cbegin();
                continue;
            }
        }
        // Rows shorter than the chosen column add nothing.
        if (column < fields.size())
            collect(read, seen, fields[column]);
    }
    return read;
}

} // namespace rostertext
