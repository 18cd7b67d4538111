#pragma once

#include <chrono>
#include <vector>

// Clocks and the statistics the figures are given in.
namespace timing {

double wallMs();
// CPU time of the whole process (every thread), in milliseconds.
double processCpuMs();

template <typename Work> double elapsedMs(Work &&work)
{
    const double start = wallMs();
    work();
    return wallMs() - start;
}

// CPU time of the calling thread: what the work itself cost, without the time
// the thread waited for a core of a busy machine.
double threadCpuMs();

template <typename Work> double cpuElapsedMs(Work &&work)
{
    const double start = threadCpuMs();
    work();
    return threadCpuMs() - start;
}

double median(std::vector<double> samples);
// The sample below which the fraction `p` (0 to 1) of the samples lie.
double percentile(std::vector<double> samples, double p);
double maximum(const std::vector<double> &samples);

} // namespace timing
