#pragma once

#include "data/VerseEntry.h"

#include <QHash>
#include <QList>

// The rows a bank already holds, by book, chapter, verse and text, so that an
// import can leave out what is there already. The rows' texts are shared, not copied.
class KnownVerses {
  public:
    KnownVerses() = default;
    explicit KnownVerses(const QList<VerseEntry> &rows);

    // False when an equal row is known already; otherwise the row becomes known.
    bool add(const VerseEntry &row);
    bool contains(const VerseEntry &row) const;

  private:
    QList<VerseEntry> m_rows;
    QMultiHash<size_t, qsizetype> m_byHash;
};
