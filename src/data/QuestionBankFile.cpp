#include "data/QuestionBankFile.h"

#include "data/CodePage.h"
#include "data/QuestionSetFile.h"
#include "data/TextLines.h"

QString bankSequenceNumber(qsizetype n)
{
    return QString::number(10000 + n).right(4);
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
} // namespace

BankRows parseBank(QStringView fileText)
{
    BankRows rows;
    const QList<QStringView> lines = splitFileLines(fileText);
    rows.reserve(lines.size());
    qsizetype n = 0;
    for (QStringView line : lines) {
        if (isBlank(line))
            continue;
        BankRow row;
        row.sequence = bankSequenceNumber(n++);
        fillVerseFields(line, row.entry);
        rows.append(std::move(row));
    }
    return rows;
}

QString bankText(const BankRows &rows)
{
    QString text;
    qsizetype size = 2;
    for (const BankRow &row : rows)
        size += row.entry.verseText.size() + row.entry.book.size() + row.entry.chapter.size() +
                row.entry.verse.size() + 6;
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
