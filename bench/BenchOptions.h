#pragma once

#include <QString>
#include <set>

// How much of each figure to run. A smoke run (CI) proves every figure still
// builds and runs: few rounds, a short scroll and three seconds of real clock.
struct BenchOptions {
    int rounds = 15;
    bool smoke = false;
    std::set<int> only;    // empty: every figure
    QString programFolder; // the built program folder: the game font and the sample sets
    QString wineFolder;    // the Windows build's start-up drivers laid out with the program; empty: none

    bool wants(int figure) const { return only.empty() || only.count(figure) > 0; }
};
