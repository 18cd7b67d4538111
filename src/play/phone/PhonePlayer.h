#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// One seat in the room: it stays with its token when the phone leaves and comes
// back, so a reload keeps the nickname, the team and the points.
struct PhonePlayer {
    int id = 0;
    QString nickname;
    int team = -1;
    int points = 0;
    QByteArray token;
    // The address it joined or last came back from: its device.
    QString address;
    // Whether a phone holds the seat now, and since when it has not (ms on the room's clock).
    bool connected = true;
    qint64 leftAt = 0;
    // The phone may not answer again before this time (ms on the room's clock).
    qint64 shutOutUntil = 0;
    // The round and the board tiles already tried in it, so that neither a resend
    // nor a rejoin answers the same tile twice.
    int lastRound = 0;
    QSet<int> triedThisRound;
};

// One line of the players' scoreboard.
struct PlayerStanding {
    int player = 0;
    QString nickname;
    int team = -1;
    int points = 0;
};
