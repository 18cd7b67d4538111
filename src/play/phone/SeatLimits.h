#pragma once

#include <QtGlobal>

// How many seats the room gives. A class is a few dozen phones; the limits keep one
// device on the network from filling the room, and the lists sent to phones small.
struct SeatLimits {
    // A shared tablet holds a few children; a phone one, and a reload keeps its seat.
    int seatsPerAddress = 4;
    int seatsTotal = 200;
    // With a class roster, visitors (nicknames typed on the phone) have seats of their
    // own, so that no crowd of devices ever takes a place a child of the class needs:
    // the roster's children are seated beyond seatsTotal, one seat each.
    int visitorSeats = 40;
    // The roster's names the room takes, and so the longest list a phone is sent.
    int rosterNames = 300;
    // A seat whose phone has been gone this long gives way to a new join when its
    // address or the room is full.
    qint64 idleSeatMs = 10 * 60'000;
    // All of one device's seats are in one team, so that no device answers in two
    // teams' turns. Tests that seat a whole class from one loopback address turn it off.
    bool oneTeamPerAddress = true;
};
