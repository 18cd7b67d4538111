#pragma once

#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <windows.h>
// After windows.h, which it builds on.
#include <psapi.h>
#endif

// The process's peak resident memory in kilobytes: VmHWM on Linux, the peak
// working set on Windows (under Wine, the same VmHWM of the process it runs as).
inline long peakKilobytes()
{
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return -1;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::sscanf(line + 6, "%ld", &kilobytes);
    }
    std::fclose(status);
    return kilobytes;
#endif
}

// Prints the process's peak resident memory as "peak-kb N" on standard output, for
// the benchmark that started it. The parent cannot take it from wait4(): a child
// started by vfork keeps the parent's peak as its own.
inline void printPeakMemory()
{
    std::printf("peak-kb %ld\n", peakKilobytes());
    std::fflush(stdout);
}
