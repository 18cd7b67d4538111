#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <malloc.h>
#include <vector>

// Runs the event loop until `done` holds; false past the guard.
inline bool runUntil(const std::function<bool()> &done, int guardMs = 30000)
{
    QElapsedTimer guard;
    guard.start();
    QTimer wake;
    wake.start(20);
    while (!done()) {
        if (guard.elapsed() > guardMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The bytes the program has in use on its heap.
inline double heapBytes()
{
    return double(mallinfo2().uordblks);
}

inline double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values.at(std::min(values.size() - 1, std::size_t(p * double(values.size()))));
}
