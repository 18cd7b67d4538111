#pragma once

#include <unistd.h>

// Ends the test program if a load has not returned within the given time, so a
// reader that blocks for ever fails the test instead of hanging the suite.
class LoadWatchdog {
  public:
    explicit LoadWatchdog(unsigned seconds) { ::alarm(seconds); }
    ~LoadWatchdog() { ::alarm(0); }
    LoadWatchdog(const LoadWatchdog &) = delete;
    LoadWatchdog &operator=(const LoadWatchdog &) = delete;
};
