#include "data/QuestionBankFile.h"

#include "data/CodePage.h"
#include "data/QuestionSetFile.h"
#include "data/TextLines.h"

#include <algorithm>

QString bankSequenceNumber(qsizetype n)
{
    // The last four digits of 10000 + n are those of n.
    const qsizetype last = n % 10000;
    const char16_t digits[4] = {char16_t(u'0' + last / 1000), char16_t(u'0' + last / 100 % 10),
                                char16_t(u'0' + last / 10 % 10), char16_t(u'0' + last % 10)};
    return QString(reinterpret_cast<const QChar *>(digits), 4);
}

namespace {
bool isBlank(QStringView line)
{
    for (QChar c : line) {
        if (c != u' ')
            return false;
    }
    return true;
}

// A bank runs book by book and chapter by chapter: a cell equal to the one above
// shares its text instead of holding a copy of its own, which saves a whole Bible
// most of its allocations. Missing pieces leave their cells empty.
void fillRow(QStringView line, const VerseEntry *above, VerseEntry &entry)
{
    static constexpr QString VerseEntry::*kCells[4] = {&VerseEntry::verseText, &VerseEntry::book, &VerseEntry::chapter,
                                                       &VerseEntry::verse};
    QStringView pieces[4];
    const qsizetype found = firstFields(line, pieces, 4);
    for (qsizetype i = 0; i < found; ++i) {
        QString &cell = entry.*kCells[i];
        if (above && pieces[i] == above->*kCells[i])
            cell = above->*kCells[i];
        else
            cell = pieces[i].toString();
    }
}
} // namespace

BankRows parseBank(QStringView fileText)
{
    BankRows rows;
    // Room for every line at once: growing the list would move each row again and again.
    rows.reserve(std::max(fileText.count(u'\n'), fileText.count(u'\r')) + 1);
    FileLines lines(fileText);
    QStringView line;
    qsizetype n = 0;
    while (lines.next(line)) {
        if (isBlank(line))
            continue;
        BankRow &row = rows.emplace_back();
        row.sequence = bankSequenceNumber(n++);
        fillRow(line, n > 1 ? &rows[rows.size() - 2].entry : nullptr, row.entry);
    }
    return rows;
}

QString bankText(const BankRows &rows)
{
    QString text;
    qsizetype size = 2;
    for (const BankRow &row : rows)
        size +=
            row.entry.verseText.size() + row.entry.book.size() + row.entry.chapter.size() + row.entry.verse.size() + 6;
    text.reserve(size);
    for (const BankRow &row : rows)
        appendVerseLine(text, row.entry);
    text += QStringLiteral("\r\n");
    return text;
}

BankRows loadBank(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    return parseBank(codepage::decodeFile(bytes));
}

WriteResult saveBank(const QString &path, const BankRows &rows)
{
    return writeFileAtomically(path, codepage::encode949(bankText(rows)));
}
