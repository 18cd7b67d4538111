/*
 * Converts between a name-set entry of ";"-separated pieces and the editor's twelve word boxes.
 */
#include "editor/NameWords.h"

#include "data/TextLines.h"

namespace nameWords {

namespace {
// Only spaces count, as in the files' own trimming; tabs stay.
QString trimSpaces(const QString &word)
{
    qsizetype first = 0;
    qsizetype last = word.size();
    // Only the ' ' character is stripped: "  a\t " becomes "a\t".
    while (first < last && word[first] == u' ')
        ++first;
    while (last > first && word[last - 1] == u' ')
        --last;
    return word.mid(first, last - first);
}
} // namespace

QStringList wordsForBoxes(const QString &entry)
{
    const QList<QStringView> pieces = splitFields(entry);
    QStringList words;
    // The i + 1 bound leaves out the last piece. For "a;b;", the boxes get a and b, and the other
    // ten stay empty.
    for (qsizetype i = 0; i + 1 < pieces.size() && i < kBoxCount; ++i)
        words.append(pieces[i].toString());
    while (words.size() < kBoxCount)
        words.append(QString());
    return words;
}

QString entryFromWords(const QStringList &words)
{
    QString entry;
    // Each word given yields exactly one ";", with no cap at twelve.
    for (const QString &word : words) {
        entry += trimSpaces(word);
        entry += u';';
    }
    return entry;
}

} // namespace nameWords
