#pragma once

#include "play/GamePlay.h"
#include "play/RandomSource.h"

// A draw of the moving tile that always lands on the first tile still covered, so
// that a test knows which tile moves.
inline RandomSource firstCoveredDraw(const GamePlay &play)
{
    return [&play] {
        int covered = 0;
        while (play.tileFound(covered))
            ++covered;
        return (covered + 0.5) / play.tileCount();
    };
}
