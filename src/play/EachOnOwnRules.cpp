#include "play/EachOnOwnRules.h"

#include "play/Scoring.h"
#include "play/SharedPlaces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace eachOnOwn {

QList<int> drawWordOrder(int words, const RandomSource &random)
{
    QList<int> left;
    for (int tile = 0; tile < words; ++tile)
        left.append(tile);
    QList<int> order;
    while (!left.isEmpty()) {
        const auto count = left.size();
        const auto pick =
            std::clamp(static_cast<qsizetype>(static_cast<double>(count) * random()), qsizetype{0}, count - 1);
        order.append(left.takeAt(pick));
    }
    return order;
}

qint64 trackPassageMs(const TrackMotion &motion, double step, double tileWidth, double tileHeight, int tickMs)
{
    if (step <= 0)
        return 0;
    // The first tick finds the tile where it set off; each tick tests, then moves.
    TilePosition position = motion.start(tileWidth);
    qint64 ticks = 1;
    while (!motion.hasRunOff(position, tileHeight)) {
        position = motion.advance(position, step);
        ++ticks;
    }
    return ticks * tickMs;
}

double crossingStep(const TrackMotion &motion, double tileWidth, double tileHeight, qint64 passageMs, int tickMs)
{
    const double length = motion.runLength(tileWidth, tileHeight);
    if (length <= 0 || tickMs <= 0)
        return 0;
    // The tick at `passageMs` follows `moves` steps. The tile is past the end after
    // `moves` steps and not yet after one fewer: half a step short of the end, a
    // margin no rounding reaches.
    const qint64 moves = std::max<qint64>(passageMs / tickMs - 1, 1);
    return length / (static_cast<double>(moves) - 0.5);
}

double rightAnswerFraction(qint64 elapsedMs, qint64 passageMs)
{
    const double run = std::clamp(static_cast<double>(elapsedMs) / static_cast<double>(passageMs), 0.0, 1.0);
    return 1.0 - run / 2.0;
}

double gamePoints(double fractions, int words)
{
    return words > 0 ? kGamePoints * fractions / words : 0.0;
}

int wholePoints(double exactPoints)
{
    return static_cast<int>(std::floor(exactPoints + 0.5));
}

QList<EachStanding> ranked(QList<EachStanding> joiningOrder)
{
    std::stable_sort(joiningOrder.begin(), joiningOrder.end(), [](const EachStanding &a, const EachStanding &b) {
        if (a.points != b.points)
            return a.points > b.points;
        return a.reachedAtMs < b.reachedAtMs;
    });
    return joiningOrder;
}

QList<int> places(const QList<EachStanding> &bestFirst)
{
    return sharedPlaces(bestFirst);
}

QList<EachStanding> podium(const QList<EachStanding> &bestFirst)
{
    const QList<int> placed = places(bestFirst);
    QList<EachStanding> standing;
    for (qsizetype i = 0; i < bestFirst.size() && placed[i] <= kPodiumPlaces; ++i)
        if (bestFirst[i].points > 0)
            standing.append(bestFirst[i]);
    return standing;
}

QList<WordTally> hardestFirst(QList<WordTally> boardOrder)
{
    // Shares compared without division: a word open to nobody is 0 of 1.
    std::stable_sort(boardOrder.begin(), boardOrder.end(), [](const WordTally &a, const WordTally &b) {
        const qint64 aOf = std::max(a.open, 1);
        const qint64 bOf = std::max(b.open, 1);
        return a.right * bOf < b.right * aOf;
    });
    return boardOrder;
}

int roundedMean(qint64 sum, qint64 count)
{
    return static_cast<int>((2 * sum + count) / (2 * count));
}

QList<TeamAverage> teamAverages(const QList<EachStanding> &players)
{
    std::map<int, std::pair<int, qint64>> byTeam; // players and the sum of their whole points
    for (const EachStanding &player : players) {
        if (player.team < 0)
            continue;
        auto &[count, sum] = byTeam[player.team];
        ++count;
        sum += player.points;
    }
    QList<TeamAverage> averages;
    for (const auto &[team, tally] : byTeam) {
        const auto &[count, sum] = tally;
        averages.append({team, count, static_cast<double>(sum) / count, roundedMean(sum, count)});
    }
    return averages;
}

double averagePoints(const QList<EachStanding> &players)
{
    if (players.isEmpty())
        return 0.0;
    qint64 sum = 0;
    for (const EachStanding &player : players)
        sum += player.points;
    return static_cast<double>(sum) / static_cast<double>(players.size());
}

int classScore(double averagePoints, int timeLeftSeconds, int timeLimitSeconds)
{
    // The average stands as the answer part (n of 1 at weight 1 is n itself).
    return scoring::finalScore(wholePoints(averagePoints), 1, 1, timeLeftSeconds, timeLimitSeconds);
}

} // namespace eachOnOwn
