#pragma once

// A timer of the play as a flag, and how many times it was started from stopped, so
// that a driver can restart its real timer exactly when the play starts it anew.
struct TimerRun {
    bool running = false;
    unsigned starts = 0;

    void start()
    {
        if (!running)
            ++starts;
        running = true;
    }
    void stop() { running = false; }
};
