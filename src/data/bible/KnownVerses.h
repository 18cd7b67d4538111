#pragma once

#include "data/VerseEntry.h"

#include <QList>

// The rows a bank already holds, by book, chapter, verse and text, so that an
// import can leave out what is there already. The rows' texts are shared, not copied.
class KnownVerses {
  public:
    KnownVerses() = default;
    explicit KnownVerses(const QList<VerseEntry> &rows);

    // Makes room for `count` more rows, so that a long import grows nothing row by row.
    void reserve(qsizetype count);
    // False when an equal row is known already; otherwise the row becomes known.
    bool add(const VerseEntry &row);
    bool contains(const VerseEntry &row) const;

  private:
    // The slot holding an equal row, or the empty slot where it would go.
    qsizetype slotFor(const VerseEntry &row) const;
    void rehash(qsizetype slotCount);

    QList<VerseEntry> m_rows;
    // Open addressing over m_rows: a row's position + 1 in each slot, 0 for an empty
    // one; a power of two in size, at most half full. Four bytes a slot instead of a
    // hash node and a chain link for every row.
    QList<quint32> m_slots;
};
