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
    const QList<QStringView> pieces = splitFields(line);
    QString *fields[4] = {&entry.verseText, &entry.book, &entry.chapter, &entry.verse};
    for (qsizetype i = 0; i < 4 && i < pieces.size(); ++i)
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
    text += u';';
    text += kLineEnd;
}

void readVerseSet(QStringView fileText, VerseTable &table)
{
    const QList<QStringView> lines = splitFileLines(fileText);
    for (qsizetype i = 0; i < kQuestionCount && i < lines.size(); ++i)
        fillVerseFields(lines[i], table[static_cast<std::size_t>(i)]);
}

void readNameSet(QStringView fileText, NameTable &table)
{
    const QList<QStringView> lines = splitFileLines(fileText);
    for (qsizetype i = 0; i < kQuestionCount && i < lines.size(); ++i)
        table[static_cast<std::size_t>(i)] = lines[i].toString();
}

QString verseSetText(const VerseTable &table)
{
    QString text;
    for (const VerseEntry &entry : table)
        appendVerseLine(text, entry);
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
