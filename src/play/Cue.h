#pragma once

// The sounds of the play. Which file sounds for each is the cue player's business.
enum class Cue {
    Start,    // a game starts
    Box,      // a question is chosen
    Right,    // a right answer
    Wrong,    // a wrong answer
    Tick,     // a clock second
    LastTick, // a clock second of the last ten
    TimeOut,  // the clock ran out
    Applause, // the board is complete
};
