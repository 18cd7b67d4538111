#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

// Runs the event loop until `done` holds, woken by whatever events come (a short
// repeating timer only makes sure the guard is looked at). False past the guard.
inline bool waitUntil(const std::function<bool()> &done, int guardMs = 20000)
{
    QDeadlineTimer deadline(guardMs);
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
