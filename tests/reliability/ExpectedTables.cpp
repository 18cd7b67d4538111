/*
 * Builds the tables and bank rows that loading should give from a case's lines and reports the
 * first difference as text. An empty string means the values are equal, so EXPECT_EQ(..., "")
 * prints the difference when a check fails. For the set tables, each of the first kQuestionCount
 * lines fills one row: a verse line splits at ';' over the earlier values, and a name line is kept
 * whole. Rows past the last line keep the earlier value. For the bank, each non-blank line becomes
 * a row whose sequence is its index in four digits.
 */
#include "ExpectedTables.h"

#include <algorithm>

namespace {

std::string shortened(const QString &text)
{
    // Long texts are cut to 40 characters plus their length, so a 20 MiB line still gives a
    // readable message.
    constexpr qsizetype kShown = 40;
    const QString shown =
        text.size() > kShown ? text.left(kShown) + QStringLiteral("... (%1 characters)").arg(text.size()) : text;
    return '"' + shown.toStdString() + '"';
}

std::string describe(const VerseEntry &entry)
{
    return '{' + shortened(entry.verseText) + ", " + shortened(entry.book) + ", " + shortened(entry.chapter) + ", " +
           shortened(entry.verse) + '}';
}

bool isBlank(const QString &line)
{
    // all_of is true on an empty line, so empty lines also count as blank and are skipped.
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == u' '; });
}

} // namespace

VerseEntry verseFromLine(const QString &line, VerseEntry former)
{
    // An empty line keeps the whole earlier entry, not just its fields.
    if (line.isEmpty())
        return former;
    const QStringList pieces = line.split(u';');
    // Only the first four pieces are used. "a;b" sets the text and book and keeps the earlier
    // chapter and verse, while the empty fifth piece of "a;b;1;2;" is ignored.
    QString *fields[] = {&former.verseText, &former.book, &former.chapter, &former.verse};
    for (qsizetype i = 0; i < 4 && i < pieces.size(); ++i)
        *fields[i] = pieces[i];
    return former;
}

VerseTable expectedVerseTable(const QStringList &lines, const VerseEntry &former)
{
    VerseTable table;
    // Rows beyond the given lines keep the earlier entry.
    for (qsizetype i = 0; i < kQuestionCount; ++i)
        table[std::size_t(i)] = i < lines.size() ? verseFromLine(lines[i], former) : former;
    return table;
}

NameTable expectedNameTable(const QStringList &lines, const QString &former)
{
    NameTable table;
    for (qsizetype i = 0; i < kQuestionCount; ++i)
        table[std::size_t(i)] = i < lines.size() ? lines[i] : former;
    return table;
}

std::string firstBankDifference(const BankRows &loaded, const QStringList &lines)
{
    qsizetype n = 0;
    for (const QString &line : lines) {
        if (isBlank(line))
            continue;
        // Runs out of loaded rows before the non-blank lines end.
        if (n >= loaded.size())
            return "the bank ends after " + std::to_string(n) + " rows";
        // 10000 + n keeps leading zeros: n = 7 gives "0007", and n = 12345 gives "22345", cut to
        // "2345".
        const QString sequence = QString::number(10000 + n).right(4);
        // An empty starting entry leaves the fields a short line does not reach empty.
        const VerseEntry entry = verseFromLine(line, VerseEntry{});
        if (loaded[n].sequence != sequence || loaded[n].entry != entry)
            return "row " + std::to_string(n) + " is " + loaded[n].sequence.toStdString() + ' ' +
                   describe(loaded[n].entry) + ", not " + sequence.toStdString() + ' ' + describe(entry);
        ++n;
    }
    // Reached when the bank holds more rows than there are non-blank lines.
    if (loaded.size() != n)
        return "the bank has " + std::to_string(loaded.size()) + " rows, not " + std::to_string(n);
    return {};
}

std::string firstVerseDifference(const VerseTable &loaded, const VerseTable &expected)
{
    // Both tables have the same fixed size, so one index walks both.
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i] != expected[i])
            return "verse entry " + std::to_string(i) + " is " + describe(loaded[i]) + ", not " + describe(expected[i]);
    }
    return {};
}

std::string firstNameDifference(const NameTable &loaded, const NameTable &expected)
{
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i] != expected[i])
            return "name entry " + std::to_string(i) + " is " + shortened(loaded[i]) + ", not " +
                   shortened(expected[i]);
    }
    return {};
}
