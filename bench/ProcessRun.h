#pragma once

#include <string>
#include <vector>

// One run of another program to its end: wall time from its start to its exit,
// and what it wrote on standard output.
struct ProcessOutcome {
    double wallMs = 0;
    int exitCode = -1;
    std::string output;
};

ProcessOutcome runProcess(const std::string &program, const std::vector<std::string> &arguments);
