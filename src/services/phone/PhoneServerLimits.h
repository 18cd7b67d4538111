#pragma once

#include <QtGlobal>

// How much the phone server lets in. A class is a few dozen phones, two hundred at
// most; the limits keep a misbehaving or hostile device on the same network from
// taking the laptop down or keeping the class out.
struct PhoneServerLimits {
    // Every connection at once: a seated phone's (two hundred seats at most) and
    // the share of those still joining.
    int connectionsTotal = 296;
    // A phone holds one page load and one WebSocket at a time; a reload briefly two.
    int connectionsPerAddress = 4;
    // Connections that have not joined (page loads, WebSockets before their join,
    // and those closing) share this part of the total, so that no number of them
    // keeps a seated phone's connection out. When it is full, a newcomer takes the
    // place of the oldest such connection of the address that holds the most.
    int unjoinedTotal = 96;
    // A connection that has waited this long may lose its place to a newcomer from
    // an address that holds as many unjoined connections as it would then hold.
    qint64 unjoinedGraceMs = 10'000;
    // A WebSocket whose phone has not joined by then is closed; the page opens another.
    qint64 joinDeadlineMs = 30'000;
    // A connection refused for the limits above reads its request and hears why, in
    // a page, if there are fewer than these refusals at once in all and from its
    // address; otherwise it is closed at once with a bare 503.
    int refusalsTotal = 32;
    int refusalsPerAddress = 2;
    // Time a refused connection has to send its request before it is dropped.
    qint64 refusalDeadlineMs = 3'000;
    // Text messages and pings per second and connection; the page sends one per tap.
    int messagesPerSecond = 10;
    // Time to send a whole request head.
    qint64 requestDeadlineMs = 10'000;
    // A phone silent for this long is pinged, and dropped when twice as long.
    qint64 quietPingMs = 20'000;
    // A connection closing is cut after this long.
    qint64 closeDeadlineMs = 5'000;
    // Bytes written to one connection that it has not taken yet, every frame (pongs
    // and closes too) and response counted: a phone that stops reading while the
    // game goes on, or pings without reading, would otherwise make the laptop hold
    // everything sent to it.
    qint64 unsentBytes = 64 * 1024;
};
