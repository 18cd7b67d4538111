#pragma once

#include <QColor>

// Each team's colour on the scoreboard, the same wherever a team is marked.
inline QColor teamColour(int team)
{
    static const QColor colours[] = {{66, 133, 244}, {52, 168, 83}, {251, 140, 0},
                                     {171, 71, 188}, {229, 57, 53}, {0, 172, 193}};
    return colours[(team % 6 + 6) % 6];
}
