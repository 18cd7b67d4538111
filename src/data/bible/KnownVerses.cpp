#include "data/bible/KnownVerses.h"

namespace {
size_t hashOf(const VerseEntry &row)
{
    return qHashMulti(0, row.book, row.chapter, row.verse, row.verseText);
}
} // namespace

KnownVerses::KnownVerses(const QList<VerseEntry> &rows)
{
    m_rows.reserve(rows.size());
    m_byHash.reserve(rows.size());
    for (const VerseEntry &row : rows)
        add(row);
}

bool KnownVerses::contains(const VerseEntry &row) const
{
    const size_t hash = hashOf(row);
    for (auto it = m_byHash.constFind(hash); it != m_byHash.cend() && it.key() == hash; ++it) {
        if (m_rows[*it] == row)
            return true;
    }
    return false;
}

bool KnownVerses::add(const VerseEntry &row)
{
    if (contains(row))
        return false;
    m_byHash.insert(hashOf(row), m_rows.size());
    m_rows.append(row);
    return true;
}
