/*
 * Plays the same each-on-their-own game twice under driven timers, once quiet and once with 99 of
 * 100 players answering. It records the region repainted by every track tick and every clock tick.
 * The figure passes only when both runs repaint identical regions, tick for tick, in equal
 * numbers.
 */
#include "EachRepaintFigure.h"

#include "BenchCheck.h"
#include "DrivenSession.h"
#include "PaintRecorder.h"
#include "VerseGameRun.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"

#include <QRegion>
#include <vector>

namespace {
constexpr int kPlayers = 100;
constexpr int kAnswersBetweenTicks = 10;
constexpr int kSeconds = 20;
// Long enough for a word of the shortest time to close.
constexpr int kSmokeSeconds = 6;

// One run's record: one region per tick in order, plus counts showing that the answers and word
// closings happened.
struct Painted {
    std::vector<QRegion> ticks;
    int answersTaken = 0;
    int wordsClosed = 0;
};

// The regions each tick of `seconds` of driven play repaints. When `answering`, players
// 1 to 99 answer each word, ten between two ticks (a third right); player 100 never
// does, so every word runs its whole passage, as it does with nobody answering.
Painted paintedPerTick(bool answering, int seconds)
{
    VerseGameRun run(VerseGameRun::Timers::Driven, seconds + 5);
    // The game's time source. It is advanced by one track interval before each driver tick, so
    // both runs see the same timestamps.
    qint64 now = 0;
    EachOnOwnGame game([&now] { return now; }, [] { return 0.0; });
    EachOnOwnPlay driver(game, run.session());
    neverComesDue(driver.timer());
    for (int player = 1; player <= kPlayers; ++player)
        game.seat(player, -1);
    Painted painted;
    QObject::connect(&game, &EachOnOwnGame::answerTaken, &game, [&painted] { ++painted.answersTaken; });
    QObject::connect(&game, &EachOnOwnGame::wordClosed, &game, [&painted] { ++painted.wordsClosed; });
    run.start();
    benchCheck(game.running(), "START did not start the game each on their own");

    PaintRecorder recorder(&run.screen());
    // Marks which word the answers belong to; a new word restarts answering at player 1.
    int answeredWord = EachOnOwnGame::kNoWord;
    int nextPlayer = 1;
    for (int second = 0; second < seconds; ++second) {
        for (int tick = 0; tick < VerseGameRun::kTrackTicksPerSecond; ++tick) {
            recorder.clear();
            if (answering && game.word() != EachOnOwnGame::kNoWord) {
                if (game.word() != answeredWord) {
                    answeredWord = game.word();
                    nextPlayer = 1;
                }
                const QList<int> covered = game.coveredTiles();
                // Allows at most ten answers per tick, and stopping below kPlayers keeps player
                // 100 silent. The 99 answerers need ten ticks per word: players 1–10, 11–20, up to
                // 91–99.
                for (int k = 0; k < kAnswersBetweenTicks && nextPlayer < kPlayers; ++k, ++nextPlayer) {
                    // Every third player picks the word's tile, and the rest pick a covered tile
                    // chosen by player number. For example, player 4 with five covered tiles takes
                    // covered.at(4).
                    const int tile = nextPlayer % 3 == 0 ? game.wordTile() : covered.at(nextPlayer % covered.size());
                    game.answer(nextPlayer, answeredWord, tile);
                }
            }
            now += GameSession::kTrackIntervalMs;
            driver.tick();
            run.trackTick();
            painted.ticks.push_back(recorder.painted());
        }
        // After a second's track ticks, the clock tick gets its own entry, so a run holds seconds
        // × (kTrackTicksPerSecond + 1) regions.
        recorder.clear();
        run.clockTick();
        painted.ticks.push_back(recorder.painted());
    }
    benchCheck(run.screen().play().state() == GameState::Ing, "the game ended while it was measured");
    return painted;
}

// Counts the pixels in a region; a QRegion's rectangles do not overlap, so their areas add up
// exactly.
int area(const QRegion &region)
{
    int sum = 0;
    for (const QRect &rect : region)
        sum += rect.width() * rect.height();
    return sum;
}
} // namespace

FigureResult figureEachRepaint(const BenchOptions &options)
{
    const int seconds = options.smoke ? kSmokeSeconds : kSeconds;
    const Painted quiet = paintedPerTick(false, seconds);
    const Painted answered = paintedPerTick(true, seconds);
    benchCheck(quiet.answersTaken == 0 && answered.answersTaken > 0, "the answers were not taken");
    // Equal numbers of closed words show that the answers closed no word early.
    benchCheck(answered.wordsClosed == quiet.wordsClosed && quiet.wordsClosed > 0,
               "the words closed differently with answers");
    int differing = 0;
    int largestDifference = 0;
    long long quietArea = 0;
    long long answeredArea = 0;
    // Compares only up to the shorter run; the pass condition also requires equal lengths.
    for (std::size_t i = 0; i < quiet.ticks.size() && i < answered.ticks.size(); ++i) {
        // The symmetric difference holds pixels painted in one run but not in the other; an empty
        // difference means the tick matched.
        const QRegion difference = quiet.ticks[i].xored(answered.ticks[i]);
        if (!difference.isEmpty())
            ++differing;
        largestDifference = std::max(largestDifference, area(difference));
        quietArea += area(quiet.ticks[i]);
        answeredArea += area(answered.ticks[i]);
    }
    const auto ticks = static_cast<long long>(quiet.ticks.size());
    FigureResult result{"5 each: a tick's repaint with answers",
                        std::to_string(differing) + " ticks differ",
                        "0 ticks",
                        "-",
                        "the same as unanswered",
                        differing == 0 && quiet.ticks.size() == answered.ticks.size(),
                        {}};
    // The averages divide by at least one, so an empty run prints zero instead of dividing by
    // zero.
    result.notes.push_back(std::to_string(ticks) + " ticks (track and clock) of a game each on their own, " +
                           std::to_string(answered.answersTaken) + " answers taken over " +
                           std::to_string(answered.wordsClosed) + " words; painted a tick on average " +
                           std::to_string(answeredArea / std::max(1LL, ticks)) + " px with answers, " +
                           std::to_string(quietArea / std::max(1LL, ticks)) + " px without; largest difference " +
                           std::to_string(largestDifference) + " px");
    return result;
}
