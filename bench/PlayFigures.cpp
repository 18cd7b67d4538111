/*
 * Measures a verse game in two ways: with Driven timers, where each tick is called directly, or on
 * its Real timers inside an event loop. figurePlay first records what each track tick and clock
 * tick repaints, then times seconds of driven play in process CPU and wall time. It then measures
 * a separate real-timer game's CPU share, and both shares must stay within 2% of a core.
 * figureClock runs a real-timer game until a set number of clock ticks and compares the wall time
 * against one second per tick.
 */
#include "PlayFigures.h"

#include "BenchCheck.h"
#include "PaintRecorder.h"
#include "Timing.h"
#include "VerseGameRun.h"
#include "game/SettingsStrip.h"

#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <cmath>

namespace {
constexpr double kCpuBudget = 0.02; // of one core
constexpr double kClockToleranceMs = 50;
constexpr int kRegionSeconds = 10;
constexpr int kSmokeRegionSeconds = 2;
constexpr int kSmokeClockTicks = 3;
constexpr int kGameSeconds = 60;
constexpr int kRealSeconds = 5;
constexpr int kSmokeRealSeconds = 1;

// QRegion's rectangles do not overlap, so their summed areas give the region's true pixel area; an
// empty region gives 0.
int area(const QRegion &region)
{
    int sum = 0;
    for (const QRect &rect : region)
        sum += rect.width() * rect.height();
    return sum;
}

// What each tick repainted beyond the area the tile left and entered (the clock's
// own box for a clock tick).
struct RepaintCheck {
    // Counts every add, track ticks and clock ticks alike.
    int ticks = 0;
    int ticksBeyond = 0;
    int largestExcess = 0;
    int largestPainted = 0;

    void add(const QRegion &painted, const QRegion &allowed)
    {
        ++ticks;
        // For example, a painted 40×20 area (800 px) of which the allowed region covers 600 px
        // gives an excess of 200.
        const int excess = area(painted - allowed);
        if (excess > 0)
            ++ticksBeyond;
        largestExcess = std::max(largestExcess, excess);
        largestPainted = std::max(largestPainted, area(painted));
    }
};

// The share of a core the whole process takes while a game runs on its own timers,
// from a second after START on.
double realTimerShare(int seconds)
{
    VerseGameRun game(VerseGameRun::Timers::Real, kGameSeconds);
    game.start();
    QEventLoop loop;
    // The first second after START is waited out unmeasured, so START's own work stays out of the
    // share.
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = timing::processCpuMs();
    const double wall = timing::wallMs();
    // A precise timer keeps the measured span close to the seconds asked for. For example, 100 ms
    // of CPU over 5000 ms of wall gives 0.02, exactly the budget.
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    benchCheck(game.screen().play().state() == GameState::Ing, "the game ended while it was measured");
    return (timing::processCpuMs() - cpu) / (timing::wallMs() - wall);
}

RepaintCheck checkRepaints(VerseGameRun &game, int seconds)
{
    GameScreen &screen = game.screen();
    // The recorder lives only within this function, so its application filter is gone once it
    // returns.
    PaintRecorder recorder(&screen);
    RepaintCheck check;
    const QLabel *clock = screen.settings().clock();
    const QRegion clockArea(QRect(clock->mapTo(&screen, QPoint(0, 0)), clock->size()));
    for (int second = 0; second < seconds; ++second) {
        for (int tick = 0; tick < VerseGameRun::kTrackTicksPerSecond; ++tick) {
            // The allowed area for a track tick is the tile's rectangle before the tick plus its
            // rectangle after, so the before rectangle is read ahead of the tick.
            const QRect left = game.movingTileRect();
            // Clearing just before each tick leaves only that tick's paints in the recorder.
            recorder.clear();
            game.trackTick();
            check.add(recorder.painted(), QRegion(left) + game.movingTileRect());
        }
        recorder.clear();
        game.clockTick();
        check.add(recorder.painted(), clockArea);
    }
    return check;
}
} // namespace

std::vector<FigureResult> figurePlay(const BenchOptions &options)
{
    const int regionSeconds = options.smoke ? kSmokeRegionSeconds : kRegionSeconds;
    // The game lasts the region seconds, plus one per timed round, plus 2 spare, so it is still
    // running at the check below.
    VerseGameRun game(VerseGameRun::Timers::Driven, regionSeconds + options.rounds + 2);
    game.start();
    const QRect firstPlace = game.movingTileRect();
    const RepaintCheck repaints = checkRepaints(game, regionSeconds);
    // A tile that never moved would let the repaint check pass trivially.
    benchCheck(game.movingTileRect() != firstPlace, "the moving tile did not move");

    std::vector<double> cpuPerSecond;
    std::vector<double> wallPerSecond;
    for (int second = 0; second < options.rounds; ++second) {
        const double cpu = timing::processCpuMs();
        wallPerSecond.push_back(timing::elapsedMs([&] { game.secondOfPlay(); }));
        cpuPerSecond.push_back(timing::processCpuMs() - cpu);
    }
    benchCheck(game.screen().play().state() == GameState::Ing, "the game ended while it was measured");

    const double cpu = timing::median(cpuPerSecond);
    // CPU milliseconds per 1000 ms second give the share of a core: 15 ms gives 0.015, which
    // passes.
    const double share = cpu / 1000.0;
    const double realShare = realTimerShare(options.smoke ? kSmokeRealSeconds : kRealSeconds);
    // The figure passes only when both the driven share and the real-timer share are within
    // budget.
    FigureResult load{"5 CPU per second of play at 100Km",
                      formatMs(cpu),
                      "1000 ms (one core)",
                      formatPercent(share),
                      "≤ 2.00 % of a core",
                      share <= kCpuBudget && realShare <= kCpuBudget,
                      {}};
    load.notes.push_back(std::to_string(cpuPerSecond.size()) +
                         " seconds of 20 track ticks and 1 clock tick, offscreen; wall " +
                         formatMs(timing::median(wallPerSecond)) + " a second, busiest second " +
                         formatMs(timing::maximum(cpuPerSecond)) + " CPU");
    load.notes.push_back("the same game on its real timers, event loop and all: " + formatPercent(realShare) +
                         " of a core (held to the budget too)");

    // The ratio column is "-" because the target is zero ticks.
    FigureResult region{"5 each tick repaints only the tile's path",
                        std::to_string(repaints.ticksBeyond) + " ticks beyond",
                        "0 ticks",
                        "-",
                        "none beyond",
                        repaints.ticksBeyond == 0,
                        {}};
    region.notes.push_back(std::to_string(repaints.ticks) + " ticks recorded; largest area painted by one tick " +
                           std::to_string(repaints.largestPainted) + " px, largest beyond the tile's path " +
                           std::to_string(repaints.largestExcess) + " px");
    return {load, region};
}

FigureResult figureClock(const BenchOptions &options)
{
    // A smoke run waits for a few real clock ticks only.
    const int ticks = options.smoke ? kSmokeClockTicks : kGameSeconds + 1;
    VerseGameRun game(VerseGameRun::Timers::Real, kGameSeconds);
    // The full run waits for 61 ticks, so the game must be 60 seconds long for the last tick to
    // end it.
    benchCheck(game.screen().play().timeLimit() == kGameSeconds, "the game is not 60 seconds long");

    QEventLoop loop;
    int seen = 0;
    double endedAt = 0;
    // Connected before start() so the first tick is counted. The loop is the connection's context,
    // so the lambda's captured locals outlive every call.
    QObject::connect(&game.session().timer(PlayTimer::Clock), &QTimer::timeout, &loop, [&] {
        if (++seen == ticks) {
            endedAt = timing::wallMs();
            loop.quit();
        }
    });
    // If the ticks stop coming, this guard quits the loop 5 s past the expected end, and the seen
    // count check then fails.
    QTimer::singleShot((ticks + 5) * 1000, &loop, &QEventLoop::quit);
    const double cpuBefore = timing::processCpuMs();
    // The wall clock starts just before start(), so the START work is inside the span.
    const double startedAt = timing::wallMs();
    game.start();
    loop.exec();
    benchCheck(seen == ticks, "the clock stopped ticking");
    const double wall = endedAt - startedAt;
    const double cpu = timing::processCpuMs() - cpuBefore;

    const GamePlay &play = game.screen().play();
    // A smoke run of 3 ticks should leave 57 seconds and a running game. A full run of 61 ticks
    // should leave 0 and a finished game.
    if (options.smoke)
        benchCheck(play.state() == GameState::Ing && play.timeLeft() == kGameSeconds - ticks,
                   "the clock does not count down a second a tick");
    else
        benchCheck(play.state() == GameState::Finish && play.timeLeft() == 0, "the game did not end by time-out");

    const double expected = ticks * 1000.0;
    // For example, 61 ticks expect 61000 ms: 61030 ms is +30 and passes, while 60940 ms is -60 and
    // fails.
    const double off = wall - expected;
    FigureResult result{options.smoke ? "6 clock, 3 real ticks (smoke)" : "6 60 s game ends by time-out",
                        formatMs(wall),
                        formatMs(expected),
                        formatOffsetMs(off),
                        "± 50 ms",
                        std::abs(off) <= kClockToleranceMs,
                        {}};
    result.notes.push_back(
        "from the START click to the clock tick that ends it, real timers at 100Km, offscreen; CPU " +
        formatPercent(cpu / wall) + " of a core meanwhile");
    return result;
}
