/*
 * Times two jobs turn about over a number of rounds and keeps one sample per job per round in two
 * lists of equal length. The medians summarize each side.
 */
#include "PairedRuns.h"

#include "Timing.h"

double PairedSamples::oursMedian() const
{
    return timing::median(ours);
}

double PairedSamples::floorMedian() const
{
    return timing::median(floor);
}

PairedSamples runPaired(int rounds, const std::function<void()> &ours, const std::function<void()> &floor)
{
    // Wraps each void job in a wall-clock timer, so both entry points share the warm-up and the
    // swapping order.
    return runPairedTimed(
        rounds, [&] { return timing::elapsedMs(ours); }, [&] { return timing::elapsedMs(floor); });
}

PairedSamples runPairedTimed(int rounds, const std::function<double()> &ours, const std::function<double()> &floor)
{
    PairedSamples samples;
    // The warm-up results are discarded.
    ours();
    floor();
    for (int round = 0; round < rounds; ++round) {
        // Even rounds run ours first and odd rounds run the floor first, so 4 rounds give each
        // side the first turn twice. Zero or fewer rounds leave both lists empty, and their
        // medians are 0.
        if (round % 2 == 0) {
            samples.ours.push_back(ours());
            samples.floor.push_back(floor());
        } else {
            samples.floor.push_back(floor());
            samples.ours.push_back(ours());
        }
    }
    return samples;
}
