// The two question-set files: any bytes load without harm, every field is free
// of separators and line breaks, only the first ten lines count, entries without
// a line keep what they held, and writing the tables and reading them again
// gives the same tables.
#include "FuzzCheck.h"
#include "data/CodePage.h"
#include "data/QuestionSetFile.h"
#include "data/TextLines.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool isPlainField(const QString &field)
{
    return !field.contains(u';') && !field.contains(u'\r') && !field.contains(u'\n');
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
