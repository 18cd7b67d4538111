#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Teams;

// The team line above the board, as rich text. Before a game it names the team
// whose turn it is. After a game it shows that game's result as the scoring
// team's ("사랑팀 +97"), with the next team named apart and smaller, so that the
// score on the screen never reads as the next team's. While every team answers at
// once no team has the turn: it says how the class plays (together, or each on
// their own), and after a game shows each team's share ("사랑팀 +80 · 믿음팀 +40").
QString turnCaption(const Teams &teams, bool afterGame);

// The same line in parts that each stay whole on one line: a team with its
// result, or the caption before a game; the next team, apart and smaller, last.
struct TurnCaptionParts {
    QStringList parts; // rich text, each escaped
    bool lastIsNext = false;
};
TurnCaptionParts turnCaptionParts(const Teams &teams, bool afterGame);

// The parts as rich text, a new line starting at each part named in `lineStarts`
// (ascending, each after the first part); the others joined as on one line.
QString joinTurnCaption(const TurnCaptionParts &caption, const QList<int> &lineStarts = {});
