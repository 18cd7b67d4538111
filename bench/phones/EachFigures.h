#pragma once

#include "PhoneFigure.h"

#include <QString>

// The figures of a class playing each on their own, with 100 phones on loopback:
//   5 from the last of 100 answers (sent within 100 ms) to every phone's verdict and
//     the room's count repainted, p99 (budget 50 ms; floor: one phone's message
//     echoed by the same server to all 100 phones)
//   6 CPU of the play while 100 phones answer every word of a 60-second game at 5 seconds a word
//     (budget 3 % of a core; floor: the same game with no phone seated)
// The answering phones of 6 run in a child process (this program with --crowd-each),
// so only the laptop's CPU is counted.
Figure eachVerdictFigure(int samples);
Figure eachCpuFigure(const QString &program, int floorSeconds, bool smoke);
// The child process of figure 6: phones that join and answer every word.
int eachCrowdMain(int argc, char *argv[]);
