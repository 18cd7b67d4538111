/*
 * Holds which tile carries the wrong mark and steps through kShake, while a caller's timer calls
 * advance and reads offset.
 */
#include "game/WrongMark.h"

const QColor &WrongMark::frameColour()
{
    static const QColor colour(220, 0, 0);
    return colour;
}

void WrongMark::setTile(int tile)
{
    if (tile == m_tile)
        return;
    m_tile = tile;
    m_step = 0;
}

double WrongMark::offset() const
{
    // Step 0 comes before the first advance, so a new mark reads 0, and step 1 reads kShake[0],
    // 90.
    if (m_tile == kNone || m_step == 0 || m_step > static_cast<int>(kShake.size()))
        return 0;
    return kShake[static_cast<std::size_t>(m_step - 1)];
}

void WrongMark::advance()
{
    if (shaking())
        ++m_step;
}
