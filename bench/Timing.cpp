/*
 * Reads the steady wall clock and the process and thread CPU clocks in milliseconds. It also gives
 * the median, a percentile and the maximum of a sample list, each 0 when the list is empty.
 */
#include "Timing.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace timing {

double wallMs()
{
    using namespace std::chrono;
    // The steady clock's epoch is arbitrary, so only differences between readings mean anything.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> samples)
{
    // The samples are taken by value, so sorting leaves the caller's list unchanged.
    return percentile(std::move(samples), 0.5);
}

double percentile(std::vector<double> samples, double p)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    // Between the two middle samples of an even count, as a median is.
    const double at = p * double(samples.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const auto above = std::min(below + 1, samples.size() - 1);
    return samples[below] + (samples[above] - samples[below]) * (at - double(below));
}

double maximum(const std::vector<double> &samples)
{
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

} // namespace timing
