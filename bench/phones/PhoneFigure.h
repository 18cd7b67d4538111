#pragma once

#include <sys/resource.h>

// One line of the phones' table: ours beside its floor, with the budget it is held to.
struct Figure {
    const char *name;
    double ours;
    double floor;
    const char *unit;
    bool pass;
    const char *budget;
};

// The CPU time this process has taken, user and system, in ms.
inline double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3 +
           usage.ru_stime.tv_usec / 1e3;
}
