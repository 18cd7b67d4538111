#pragma once

#include "play/EachOnOwnResults.h"
#include "play/RandomSource.h"
#include "play/TrackMotion.h"

#include <QList>
#include <QtGlobal>

// The arithmetic of a game played each on their own, on plain values.
//
// Points: a game is worth 100, shared equally among its words. A right answer earns
// a fraction of its word's share, 1 at the word's start falling linearly to 1/2 at
// the end of its passage. A player's fractions are summed exactly (each is a double
// in [1/2, 1], and a sum of ones is exact), and the game's points are
// 100 × sum / words: every word answered at once gives exactly 100, and no game
// gives more. What is shown, ranked and credited is that rounded to the nearest
// whole point, halves up.
namespace eachOnOwn {

inline constexpr double kGamePoints = 100;
inline constexpr int kPodiumPlaces = 3;
inline constexpr int kFastestShown = 3;

// The board tiles in the order they are sent: each draw r (0 <= r < 1) picks among
// the tiles not yet drawn, in board order, the one at r × how many are left, so a
// draw that always gives 0 sends them in board order.
QList<int> drawWordOrder(int words, const RandomSource &random);

// How long a tile runs on `motion` at `step` twips every `tickMs`, as the play's
// track timer moves it: from setting off to the tick that finds it has run off. A
// long verse tile starts further left and runs off sooner. 0 when the tile stands
// still (a step of 0).
qint64 trackPassageMs(const TrackMotion &motion, double step, double tileWidth, double tileHeight, int tickMs);

// The step that makes a tile of this size run its track in `passageMs`: the tick that
// finds it run off is the one at `passageMs` (a whole number of ticks, at least two).
// 0 when the tile has no track to run (it then stands still for its passage).
double crossingStep(const TrackMotion &motion, double tileWidth, double tileHeight, qint64 passageMs, int tickMs);

// The fraction of a word's share a right answer earns `elapsedMs` into a passage of
// `passageMs` (> 0): 1 at once, 1/2 at the end and after it.
double rightAnswerFraction(qint64 elapsedMs, qint64 passageMs);

// A game's points from the sum of a player's fractions.
double gamePoints(double fractions, int words);

int wholePoints(double exactPoints);

// Most whole points first; equal points: the one who reached them first (earlier
// reachedAtMs), then the order given (joining order).
QList<EachStanding> ranked(QList<EachStanding> joiningOrder);

// The place of each player ranked best first: equal whole points share a place,
// and the next place skips as many as shared it ("1, 1, 3"), as the phones and the
// scoreboard count them.
QList<int> places(const QList<EachStanding> &bestFirst);

// The players who stand on the podium, best first: those at the first three places
// who scored. Equal points share a step; without points there is no podium.
QList<EachStanding> podium(const QList<EachStanding> &bestFirst);

// The lowest share right of the players each word was open to first (a word open to
// nobody counts as none right); equal shares keep board order.
QList<WordTally> hardestFirst(QList<WordTally> boardOrder);

// `sum` / `count` to the nearest whole number, halves up, in whole numbers so that no
// division error moves a half (count > 0, sum >= 0).
int roundedMean(qint64 sum, qint64 count);

// Each team's average of its players' whole points (what their phones show), by team
// number; players without a team (-1) are in none, and a team without players is not
// listed. Players showing 72, 71 and 65 give their team 208 / 3, credited as 69.
QList<TeamAverage> teamAverages(const QList<EachStanding> &players);

// The players' average of whole points, unrounded, 0 without players.
double averagePoints(const QList<EachStanding> &players);

// The class's score: its whole average plus the clock's bonus of the other games.
int classScore(double averagePoints, int timeLeftSeconds, int timeLimitSeconds);

} // namespace eachOnOwn
