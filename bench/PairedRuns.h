#pragma once

#include <functional>
#include <vector>

// Our work and its floor, timed turn about so that the noise of a shared machine
// falls on both alike. The order swaps every round, and one untimed round of each
// comes first to warm the caches.
struct PairedSamples {
    std::vector<double> ours;
    std::vector<double> floor;

    double oursMedian() const;
    double floorMedian() const;
};

PairedSamples runPaired(int rounds, const std::function<void()> &ours, const std::function<void()> &floor);
// The same where each side times itself (to leave its set-up and tidying out) and
// returns milliseconds.
PairedSamples runPairedTimed(int rounds, const std::function<double()> &ours, const std::function<double()> &floor);
