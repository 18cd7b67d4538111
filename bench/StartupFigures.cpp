#include "StartupFigures.h"

#include "BenchCheck.h"
#include "PairedRuns.h"
#include "ProcessRun.h"
#include "Timing.h"

#include <cstdlib>
#include <string>

namespace {
constexpr double kBudget = 1.3;

struct DriverRun {
    double wallMs;
    double peakKilobytes;
    std::string output;
};

DriverRun runDriver(const std::string &program, const std::vector<std::string> &arguments)
{
    const ProcessOutcome outcome = runProcess(program, arguments);
    benchCheck(outcome.exitCode == 0, program + " did not end well");
    const std::size_t at = outcome.output.rfind("peak-kb ");
    benchCheck(at != std::string::npos, program + " did not tell its peak memory");
    const double peak = std::atof(outcome.output.c_str() + at + 8);
    benchCheck(peak > 0, program + " told no peak memory");
    return {outcome.wallMs, peak, outcome.output};
}
} // namespace

std::vector<FigureResult> figureStartup(const BenchOptions &options)
{
    std::vector<double> oursMemory;
    std::vector<double> floorMemory;
    const std::vector<std::string> folder{options.programFolder.toStdString()};
    const PairedSamples samples = runPairedTimed(
        options.rounds,
        [&] {
            const DriverRun run = runDriver(KORVANEL_BENCH_START_DRIVER, folder);
            benchCheck(run.output.find("sound-loaded 0") != std::string::npos,
                       "the start loaded the sound backend before its screen painted");
            oursMemory.push_back(run.peakKilobytes);
            return run.wallMs;
        },
        [&] {
            const DriverRun run = runDriver(KORVANEL_BENCH_FLOOR_DRIVER, {});
            floorMemory.push_back(run.peakKilobytes);
            return run.wallMs;
        });
    const double timeRatio = samples.oursMedian() / samples.floorMedian();
    const double ourPeak = timing::median(oursMemory);
    const double floorPeak = timing::median(floorMemory);
    const double memoryRatio = ourPeak / floorPeak;

    const char *platform = std::getenv("QT_QPA_PLATFORM");
    FigureResult time{"4 start-up to start screen painted",
                      formatMs(samples.oursMedian()),
                      formatMs(samples.floorMedian()),
                      formatRatio(timeRatio),
                      "≤ 1.30× floor",
                      timeRatio <= kBudget,
                      {}};
    time.notes.push_back(std::string("process start to exit, platform ") + (platform ? platform : "default") +
                         "; floor: one empty 635 × 475 window");
    FigureResult memory{"4 start-up peak memory",
                        formatMegabytes(ourPeak),
                        formatMegabytes(floorPeak),
                        formatRatio(memoryRatio),
                        "≤ 1.30× floor",
                        memoryRatio <= kBudget,
                        {}};
    memory.notes.push_back("peak resident set (VmHWM) of each run, told by the driver as it ends");
    time.notes.push_back("every start painted with no sound library loaded");
    return {time, memory};
}
