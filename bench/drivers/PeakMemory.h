#pragma once

#include <cstdio>
#include <cstring>

// Prints the process's peak resident memory (VmHWM) as "peak-kb N" on standard
// output, for the benchmark that started it. The parent cannot take it from
// wait4(): a child started by vfork keeps the parent's peak as its own.
inline void printPeakMemory()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    long kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::sscanf(line + 6, "%ld", &kilobytes);
    }
    std::fclose(status);
    std::printf("peak-kb %ld\n", kilobytes);
    std::fflush(stdout);
}
