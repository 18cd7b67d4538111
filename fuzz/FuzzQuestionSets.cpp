// The two question-set files: any bytes load without harm, every field is free
// of separators and line breaks, only the first ten lines count, entries without
// a line keep what they held, and writing the tables and reading them again
// gives the same tables. The line and field walkers agree with plain reference
// splits of the same text.
#include "FuzzCheck.h"
#include "data/CodePage.h"
#include "data/QuestionSetFile.h"
#include "data/TextLines.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool isPlainField(const QString &field)
{
    return !field.contains(u';') && !field.contains(u'\r') && !field.contains(u'\n');
}

// The line rule spelled out plainly: CR LF, a lone CR and a lone LF each end a line.
QList<QStringView> referenceLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void checkWalkers(QStringView text)
{
    const QList<QStringView> expected = referenceLines(text);
    QList<QStringView> walked;
    FileLines lines(text);
    QStringView line;
    while (lines.next(line))
        walked.append(line);
    FUZZ_CHECK(walked == expected);
    FUZZ_CHECK(splitFileLines(text) == expected);

    for (QStringView each : expected) {
        const QStringList reference = each.isEmpty() ? QStringList() : each.toString().split(u';');
        const QList<QStringView> pieces = splitFields(each);
        FUZZ_CHECK(pieces.size() == reference.size());
        for (qsizetype i = 0; i < pieces.size(); ++i)
            FUZZ_CHECK(pieces[i] == reference[i]);
        QStringView first[4];
        const qsizetype count = firstFields(each, first, 4);
        FUZZ_CHECK(count == std::min<qsizetype>(4, reference.size()));
        for (qsizetype i = 0; i < count; ++i)
            FUZZ_CHECK(first[i] == reference[i]);
    }
}

VerseTable formerVerseTable()
{
    VerseTable table;
    for (VerseEntry &entry : table)
        entry = {QStringLiteral("former verse"), QStringLiteral("book"), QStringLiteral("1"), QStringLiteral("2")};
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = codepage::decodeFile(bytes);
    checkWalkers(text);
    const qsizetype lineCount = splitFileLines(text).size();

    VerseTable verses = formerVerseTable();
    NameTable names;
    names.fill(QStringLiteral("former;names;"));
    readVerseSet(text, verses);
    readNameSet(text, names);

    for (std::size_t i = 0; i < verses.size(); ++i) {
        const VerseEntry &entry = verses[i];
        FUZZ_CHECK(isPlainField(entry.verseText) && isPlainField(entry.book) && isPlainField(entry.chapter) &&
                   isPlainField(entry.verse));
        FUZZ_CHECK(!names[i].contains(u'\r') && !names[i].contains(u'\n'));
        if (qsizetype(i) >= lineCount) {
            FUZZ_CHECK(entry == formerVerseTable()[i]);
            FUZZ_CHECK(names[i] == QStringLiteral("former;names;"));
        }
    }

    VerseTable versesAgain;
    NameTable namesAgain;
    const QString verseFile = verseSetText(verses);
    const QString nameFile = nameSetText(names);
    readVerseSet(verseFile, versesAgain);
    readNameSet(nameFile, namesAgain);
    FUZZ_CHECK(versesAgain == verses);
    FUZZ_CHECK(namesAgain == names);
    FUZZ_CHECK(verseSetText(versesAgain) == verseFile);
    FUZZ_CHECK(nameSetText(namesAgain) == nameFile);
    FUZZ_CHECK(verseFile.endsWith(QStringLiteral(";\r\n\r\n")));
    FUZZ_CHECK(nameFile.endsWith(QStringLiteral("\r\n\r\n")));
    return 0;
}
