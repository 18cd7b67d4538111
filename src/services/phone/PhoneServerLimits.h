#pragma once

#include <QtGlobal>

// How much the phone server lets in. A class is a few dozen phones; the limits keep
// a misbehaving or hostile device on the same network from taking the laptop down.
struct PhoneServerLimits {
    int connectionsTotal = 160;
    // A phone holds one page load and one WebSocket at a time; a reload briefly two.
    int connectionsPerAddress = 4;
    // Text messages per second and connection; the page sends one per tap.
    int messagesPerSecond = 10;
    // Time to send a whole request head.
    qint64 requestDeadlineMs = 10'000;
    // A phone silent for this long is pinged, and dropped when twice as long.
    qint64 quietPingMs = 20'000;
    // A connection closing is cut after this long.
    qint64 closeDeadlineMs = 5'000;
    // Bytes waiting to go to one phone: a phone that stops reading while the game
    // goes on would otherwise make the laptop hold everything sent to it.
    qint64 unsentBytes = 64 * 1024;
};
