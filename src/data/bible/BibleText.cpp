/*
 * Derived views of a read Bible: the chapter labels in order of first appearance, with a set
 * keeping repeats out, and the sum of verses over all books.
 */
#include "data/bible/BibleText.h"

#include <QSet>
#include <QStringList>

QStringList BibleBook::chapters() const
{
    QStringList list;
    QSet<QString> seen;
    for (const BibleVerse &v : verses) {
        if (!seen.contains(v.chapter)) {
            seen.insert(v.chapter);
            list.append(v.chapter);
        }
    }
    return list;
}

qsizetype BibleText::verseCount() const
{
    qsizetype n = 0;
    for (const BibleBook &book : books)
        n += book.verses.size();
    return n;
}
