#pragma once

#include "data/VerseEntry.h"
#include "data/bible/BibleText.h"
#include "data/bible/KnownVerses.h"

#include <QList>

// What the user chose to import: whole books, or one book and a range of its
// chapters (positions in BibleBook::chapters(), inclusive).
struct BibleSelection {
    QList<int> books;      // indexes into BibleText::books, in file order
    int firstChapter = -1; // with exactly one book; -1 takes every chapter
    int lastChapter = -1;

    qsizetype verseCount(const BibleText &bible) const;
};

// Turns the chosen verses into bank rows a slice at a time, cleaned for the file.
// With `known`, a row already there is left out, and each row taken becomes known.
class BibleImportCursor {
  public:
    BibleImportCursor(const BibleText &bible, BibleSelection selection, KnownVerses *known = nullptr);

    // Appends up to `budget` rows to `out`; returns true when every chosen verse is done.
    bool next(int budget, QList<VerseEntry> &out);
    qsizetype total() const { return m_total; }
    qsizetype done() const { return m_done; }
    // Rows whose text had to be changed to fit the file.
    qsizetype changed() const { return m_changed; }
    // Rows left out because the bank holds them already.
    qsizetype alreadyThere() const { return m_alreadyThere; }

  private:
    bool takes(int bookSlot, const BibleVerse &verse, const QStringList &chapters) const;

    const BibleText &m_bible;
    BibleSelection m_selection;
    KnownVerses *m_known;
    int m_bookSlot = 0;
    qsizetype m_verse = 0;
    QStringList m_chapters;
    qsizetype m_total = 0;
    qsizetype m_done = 0;
    qsizetype m_changed = 0;
    qsizetype m_alreadyThere = 0;
};
