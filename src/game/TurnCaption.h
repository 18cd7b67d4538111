#pragma once

#include <QString>

class Teams;

// The team line above the board, as rich text. Before a game it names the team
// whose turn it is. After a game it shows that game's result as the scoring
// team's ("사랑팀 +97"), with the next team named apart and smaller, so that the
// score on the screen never reads as the next team's.
QString turnCaption(const Teams &teams, bool afterGame);
