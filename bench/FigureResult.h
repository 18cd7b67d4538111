#pragma once

#include <string>
#include <vector>

// One line of the table: our median beside the floor's, their ratio and the budget.
struct FigureResult {
    std::string figure;
    std::string ours;  // our median, with its unit
    std::string floor; // the floor's median (or the fixed mark held to), with its unit
    std::string ratio;
    std::string budget;
    bool pass = false;
    // What else was seen: samples, spreads, checks.
    std::vector<std::string> notes;
};

// "12.3 ms", "1.27×" and the like.
std::string formatMs(double ms);
std::string formatRatio(double ratio);
// "+3.2 ms", "-0.8 ms".
std::string formatOffsetMs(double ms);
std::string formatPercent(double fraction);
std::string formatMegabytes(double kilobytes);
