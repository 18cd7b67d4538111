/*
 * Formats figure values as short strings, printed through snprintf into a 64-byte buffer.
 */
#include "FigureResult.h"

#include <cstdio>

namespace {
std::string printed(const char *format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
} // namespace

std::string formatMs(double ms)
{
    if (ms >= 10000)
        return printed("%.3f s", ms / 1000);
    if (ms >= 100)
        return printed("%.0f ms", ms);
    if (ms >= 1)
        return printed("%.1f ms", ms);
    return printed("%.3f ms", ms);
}

std::string formatRatio(double ratio)
{
    return printed("%.2f×", ratio);
}

std::string formatOffsetMs(double ms)
{
    return printed("%+.1f ms", ms);
}

std::string formatPercent(double fraction)
{
    return printed("%.2f %%", fraction * 100);
}

// Takes kilobytes and divides by 1024.
std::string formatMegabytes(double kilobytes)
{
    return printed("%.1f MB", kilobytes / 1024);
}
