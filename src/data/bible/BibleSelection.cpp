/*
 * Counts and walks the verses a BibleSelection picks out. verseCount() gives the total up front.
 * BibleImportCursor then picks up on each call to next() from m_bookSlot and m_verse. It skips
 * chapters outside the range, cleans each field with cleanForQuestionFile and, when a KnownVerses
 * is given, drops rows it already holds. Book indexes out of range are skipped in both places, so
 * done() reaches total() when the walk ends.
 */
#include "data/bible/BibleSelection.h"

#include "data/bible/FileTextCleaner.h"

#include <QStringList>

namespace {
// The chapter filter applies only with exactly one book and firstChapter set, and a lastChapter of
// -1 means firstChapter alone. With chapters "1", "2", "3" and firstChapter 1, only "2" is in
// range. A chapter not in the list has position -1 and is never in range.
bool chapterInRange(const BibleSelection &selection, const QStringList &chapters, const QString &chapter)
{
    if (selection.books.size() != 1 || selection.firstChapter < 0)
        return true;
    const qsizetype position = chapters.indexOf(chapter);
    const int last = selection.lastChapter < 0 ? selection.firstChapter : selection.lastChapter;
    return position >= selection.firstChapter && position <= last;
}
} // namespace

qsizetype BibleSelection::verseCount(const BibleText &bible) const
{
    qsizetype n = 0;
    for (int slot : books) {
        if (slot < 0 || slot >= bible.books.size())
            continue;
        const BibleBook &book = bible.books[slot];
        if (books.size() == 1 && firstChapter >= 0) {
            const QStringList chapters = book.chapters();
            for (const BibleVerse &v : book.verses)
                n += chapterInRange(*this, chapters, v.chapter) ? 1 : 0;
        } else {
            n += book.verses.size();
        }
    }
    return n;
}

BibleImportCursor::BibleImportCursor(const BibleText &bible, BibleSelection selection, KnownVerses *known)
    : m_bible(bible), m_selection(std::move(selection)), m_known(known), m_total(m_selection.verseCount(bible))
{
    // Only the first book's chapters are needed, since the filter is off unless exactly one book
    // is chosen.
    if (!m_selection.books.isEmpty() && m_selection.books.front() >= 0 &&
        m_selection.books.front() < m_bible.books.size())
        m_chapters = m_bible.books[m_selection.books.front()].chapters();
    // Every chosen verse may become known: room for all of them now costs less than
    // growing row by row, where each step holds the old table and the new at once.
    if (m_known)
        m_known->reserve(m_total);
}

bool BibleImportCursor::takes(int, const BibleVerse &verse, const QStringList &chapters) const
{
    return chapterInRange(m_selection, chapters, verse.chapter);
}

bool BibleImportCursor::next(int budget, QList<VerseEntry> &out)
{
    int taken = 0;
    while (m_bookSlot < m_selection.books.size()) {
        const int slot = m_selection.books[m_bookSlot];
        if (slot < 0 || slot >= m_bible.books.size()) {
            ++m_bookSlot;
            continue;
        }
        const BibleBook &book = m_bible.books[slot];
        while (m_verse < book.verses.size()) {
            // The budget is checked before a verse is taken, so a call that takes the very last
            // verse still reaches the final return true. Verses the chapter filter rejects cost
            // nothing.
            if (taken >= budget)
                return false;
            const BibleVerse &verse = book.verses[m_verse++];
            if (!takes(slot, verse, m_chapters))
                continue;
            bool textChanged = false;
            bool nameChanged = false;
            bool chapterChanged = false;
            bool verseChanged = false;
            VerseEntry entry;
            entry.verseText = cleanForQuestionFile(verse.text, &textChanged);
            entry.book = cleanForQuestionFile(book.name, &nameChanged);
            entry.chapter = cleanForQuestionFile(verse.chapter, &chapterChanged);
            entry.verse = cleanForQuestionFile(verse.verse, &verseChanged);
            ++m_done;
            ++taken;
            // A row already known still counts toward done() and the budget but is not appended,
            // so `out` may grow by less than `budget`. changed() counts only appended rows.
            if (m_known && !m_known->add(entry)) {
                ++m_alreadyThere;
                continue;
            }
            if (textChanged || nameChanged || chapterChanged || verseChanged)
                ++m_changed;
            out.append(std::move(entry));
        }
        ++m_bookSlot;
        m_verse = 0;
    }
    return true;
}
