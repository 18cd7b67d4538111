/*
 * An open-addressing set over the rows in m_rows. Each slot stores a row's position plus one, and
 * a row is found by linear probing from its hash. The table is kept a power of two in size and at
 * most half full, so a probe always meets an empty slot.
 */
#include "data/bible/KnownVerses.h"

#include <QHashFunctions>

#include <algorithm>

namespace {
size_t hashOf(const VerseEntry &row)
{
    return qHashMulti(0, row.book, row.chapter, row.verse, row.verseText);
}

constexpr qsizetype kFewestSlots = 16;
} // namespace

KnownVerses::KnownVerses(const QList<VerseEntry> &rows)
{
    reserve(rows.size());
    for (const VerseEntry &row : rows)
        add(row);
}

void KnownVerses::reserve(qsizetype count)
{
    const qsizetype rows = m_rows.size() + count;
    m_rows.reserve(rows);
    // From an empty set, reserve(20) grows the table from 16 to 32 to 64 slots, the first power of
    // two of at least 40. rehash runs only when the size changes.
    qsizetype size = std::max(kFewestSlots, m_slots.size());
    while (size < 2 * rows)
        size *= 2;
    if (size != m_slots.size())
        rehash(size);
}

void KnownVerses::rehash(qsizetype slotCount)
{
    m_slots.fill(0, slotCount);
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_slots[slotFor(m_rows[i])] = quint32(i + 1);
}

qsizetype KnownVerses::slotFor(const VerseEntry &row) const
{
    const qsizetype mask = m_slots.size() - 1;
    for (qsizetype slot = qsizetype(hashOf(row)) & mask;; slot = (slot + 1) & mask) {
        const quint32 held = m_slots[slot];
        if (held == 0 || m_rows[held - 1] == row)
            return slot;
    }
}

bool KnownVerses::contains(const VerseEntry &row) const
{
    return !m_slots.isEmpty() && m_slots[slotFor(row)] != 0;
}

bool KnownVerses::add(const VerseEntry &row)
{
    // Growing by the current row count doubles the table before an insertion would take it past
    // half full.
    if (2 * (m_rows.size() + 1) > m_slots.size())
        reserve(std::max<qsizetype>(1, m_rows.size()));
    const qsizetype slot = slotFor(row);
    if (m_slots[slot] != 0)
        return false;
    m_rows.append(row);
    m_slots[slot] = quint32(m_rows.size());
    return true;
}
