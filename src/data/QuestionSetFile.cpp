/*
 * Reads and writes the two ten-line question-set files that fill the verse and name tables of the
 * shared globals. Loading decodes each file with the code-page helper and walks its lines with
 * FileLines; verse lines are split into four ";" fields. Saving builds the text with CR LF line
 * ends and hands it to writeFileAtomically in code page 949. A file that cannot be read leaves its
 * table untouched.
 */
#include "data/QuestionSetFile.h"

#include "data/CodePage.h"
#include "data/TextLines.h"

namespace {
const QString kLineEnd = QStringLiteral("\r\n");

bool readText(const QString &path, QString &text)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return false;
    text = codepage::decodeFile(bytes);
    return true;
}
} // namespace

void fillVerseFields(QStringView line, VerseEntry &entry)
{
    QStringView pieces[4];
    // Pieces past the fourth are ignored. A line "a;b" gives found = 2, so chapter and verse keep
    // their previous values.
    const qsizetype found = firstFields(line, pieces, 4);
    QString *fields[4] = {&entry.verseText, &entry.book, &entry.chapter, &entry.verse};
    for (qsizetype i = 0; i < found; ++i)
        *fields[i] = pieces[i].toString();
}

void appendVerseLine(QString &text, const VerseEntry &entry)
{
    text += entry.verseText;
    text += u';';
    text += entry.book;
    text += u';';
    text += entry.chapter;
    text += u';';
    text += entry.verse;
    // Every field, the last included, is followed by ";", so the written line reads back as the
    // same four pieces.
    text += u';';
    text += kLineEnd;
}

void readVerseSet(QStringView fileText, VerseTable &table)
{
    FileLines lines(fileText);
    QStringView line;
    for (VerseEntry &entry : table) {
        if (!lines.next(line))
            return;
        fillVerseFields(line, entry);
    }
}

void readNameSet(QStringView fileText, NameTable &table)
{
    FileLines lines(fileText);
    QStringView line;
    for (QString &entry : table) {
        if (!lines.next(line))
            return;
        entry = line.toString();
    }
}

QString verseSetText(const VerseTable &table)
{
    QString text;
    for (const VerseEntry &entry : table)
        appendVerseLine(text, entry);
    // This closing blank line is never read back, because reading stops after ten lines.
    text += kLineEnd;
    return text;
}

QString nameSetText(const NameTable &table)
{
    QString text;
    for (const QString &entry : table) {
        text += entry;
        text += kLineEnd;
    }
    text += kLineEnd;
    return text;
}

void loadQuestionSets(const QString &verseSetPath, const QString &nameSetPath, QuizGlobals &globals)
{
    // The same buffer serves both files. The name set is parsed only when its own read succeeded,
    // so leftover verse text is never taken for names.
    QString text;
    if (readText(verseSetPath, text))
        readVerseSet(text, globals.verseTable);
    if (readText(nameSetPath, text))
        readNameSet(text, globals.nameTable);
}

WriteResult saveVerseSet(const QString &path, const VerseTable &table)
{
    return writeFileAtomically(path, codepage::encode949(verseSetText(table)));
}

WriteResult saveNameSet(const QString &path, const NameTable &table)
{
    return writeFileAtomically(path, codepage::encode949(nameSetText(table)));
}
