#include "StartupFigures.h"

#include "BenchCheck.h"
#include "PairedRuns.h"
#include "ProcessRun.h"
#include "Timing.h"

#include <cstdlib>
#include <string>

namespace {
constexpr double kTimeBudget = 1.15;
constexpr double kMemoryBudget = 1.2;
// A click on 성경구절 is answered, the game screen drawn, before a teacher would feel
// a wait: within a tenth of a second, the limit under which an answer to a click
// still feels immediate. The empty window's whole start is the yardstick of the
// machine and its load: about 50 ms on a quiet 2-core machine here, so a tenth of a
// second is about twice that.
constexpr double kGameBudget = 2.0;

struct DriverRun {
    double wallMs;
    double peakKilobytes;
    std::string output;
};

// How a driver is started: directly, or as a Windows program under Wine.
struct Launch {
    std::string prefix; // "wine", or empty
    std::string start;
    std::string floor;
    std::string programFolder;
    bool windows = false;
};

double toldValue(const std::string &output, const std::string &name, const std::string &program)
{
    const std::size_t at = output.rfind(name + " ");
    benchCheck(at != std::string::npos, program + " did not tell " + name);
    return std::atof(output.c_str() + at + name.size() + 1);
}

DriverRun runDriver(const Launch &launch, const std::string &program, std::vector<std::string> arguments)
{
    std::string command = program;
    if (!launch.prefix.empty()) {
        arguments.insert(arguments.begin(), program);
        command = launch.prefix;
    }
    const ProcessOutcome outcome = runProcess(command, arguments);
    benchCheck(outcome.exitCode == 0, program + " did not end well");
    const double peak = toldValue(outcome.output, "peak-kb", program);
    benchCheck(peak > 0, program + " told no peak memory");
    return {outcome.wallMs, peak, outcome.output};
}

// A Windows path for Wine: its drive Z: is the root of this machine.
std::string windowsPath(std::string path)
{
    for (char &c : path)
        c = c == '/' ? '\\' : c;
    return "Z:" + path;
}

std::vector<FigureResult> figuresFor(const Launch &launch, const BenchOptions &options, const std::string &label)
{
    std::vector<double> oursMemory;
    std::vector<double> floorMemory;
    const PairedSamples start = runPairedTimed(
        options.rounds,
        [&] {
            const DriverRun run = runDriver(launch, launch.start, {launch.programFolder});
            benchCheck(run.output.find("sound-loaded 0") != std::string::npos,
                       "the start loaded the sound backend before its screen painted");
            // The phones are a library of their own: Qt Network comes with the first game screen.
            benchCheck(run.output.find("network-loaded 0") != std::string::npos,
                       "the start loaded Qt Network before its screen painted");
            oursMemory.push_back(run.peakKilobytes);
            return run.wallMs;
        },
        [&] {
            const DriverRun run = runDriver(launch, launch.floor, {});
            floorMemory.push_back(run.peakKilobytes);
            return run.wallMs;
        });
    const PairedSamples game = runPairedTimed(
        options.rounds,
        [&] {
            const DriverRun run = runDriver(launch, launch.start, {launch.programFolder, "game"});
            const double ms = toldValue(run.output, "game-ms", launch.start);
            benchCheck(ms > 0, "the game screen was never painted");
            benchCheck(run.output.find("phones 1") != std::string::npos,
                       "the game screen came without the class's phones");
            return ms;
        },
        [&] { return runDriver(launch, launch.floor, {}).wallMs; });

    const double timeRatio = start.oursMedian() / start.floorMedian();
    const double ourPeak = timing::median(oursMemory);
    const double floorPeak = timing::median(floorMemory);
    const double memoryRatio = ourPeak / floorPeak;
    const double gameRatio = game.oursMedian() / game.floorMedian();

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    FigureResult time{"4 " + label + "start-up to start screen painted",
                      formatMs(start.oursMedian()),
                      formatMs(start.floorMedian()),
                      formatRatio(timeRatio),
                      "≤ " + formatRatio(kTimeBudget) + " floor",
                      timeRatio <= kTimeBudget,
                      {}};
    time.notes.push_back(std::string("process start to exit, platform ") + (platform ? platform : "default") +
                         "; floor: one empty 635 × 475 window");
    time.notes.push_back("every start painted with no sound library loaded and no Qt Network");
    FigureResult memory{"4 " + label + "start-up peak memory",
                        formatMegabytes(ourPeak),
                        formatMegabytes(floorPeak),
                        formatRatio(memoryRatio),
                        "≤ " + formatRatio(kMemoryBudget) + " floor",
                        memoryRatio <= kMemoryBudget,
                        {}};
    memory.notes.push_back(launch.windows ? "peak working set of each run, told by the driver as it ends"
                                          : "peak resident set (VmHWM) of each run, told by the driver as it ends");
    FigureResult opening{"4 " + label + "성경구절 clicked to game screen painted",
                         formatMs(game.oursMedian()),
                         formatMs(game.floorMedian()) + " (empty start)",
                         formatRatio(gameRatio),
                         "≤ " + formatRatio(kGameBudget) + " empty start",
                         gameRatio <= kGameBudget,
                         {}};
    opening.notes.push_back("from the click to the game screen's first paint and flush, timed in the driver");
    return {time, memory, opening};
}
} // namespace

std::vector<FigureResult> figureStartup(const BenchOptions &options)
{
    const Launch linux{"", KORVANEL_BENCH_START_DRIVER, KORVANEL_BENCH_FLOOR_DRIVER,
                       options.programFolder.toStdString(), false};
    std::vector<FigureResult> figures = figuresFor(linux, options, "");
    if (!options.wineFolder.isEmpty()) {
        // The Windows program's folder: both drivers with every DLL they load, and the
        // program's files, as the Windows package lays them out.
        const std::string folder = options.wineFolder.toStdString();
        const Launch wine{"wine", folder + "/korvanel-bench-start.exe", folder + "/korvanel-bench-empty-window.exe",
                          windowsPath(folder), true};
        for (FigureResult &figure : figuresFor(wine, options, "Wine: "))
            figures.push_back(figure);
    }
    return figures;
}
