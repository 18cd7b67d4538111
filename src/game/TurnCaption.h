#pragma once

#include <QString>

class Teams;

// The team line above the board, as rich text. Before a game it names the team
// whose turn it is. After a game it shows that game's result as the scoring
// team's ("사랑팀 +97"), with the next team named apart and smaller, so that the
// score on the screen never reads as the next team's. While every team answers at
// once no team has the turn: it says so, and after a game shows each team's share
// ("사랑팀 +80 · 믿음팀 +40").
QString turnCaption(const Teams &teams, bool afterGame);
