/*
 * Keeps a tile number as typed, at most two digits, and reads it as a zero-based tile.
 */
#include "play/TileNumberEntry.h"

namespace {
constexpr int kMostDigits = 2;
}

void TileNumberEntry::type(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    if (m_text.size() >= kMostDigits)
        m_text.clear();
    m_text.append(QChar(u'0' + digit));
}

void TileNumberEntry::erase()
{
    m_text.chop(1);
}

int TileNumberEntry::tile() const
{
    const int number = m_text.toInt();
    // "07" reads as 7, which is tile 6; "", "0" and "00" read as 0 and give kNone.
    return number > 0 ? number - 1 : kNone;
}
