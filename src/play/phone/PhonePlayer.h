#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

// One seat in the room: it stays with its token when the phone leaves and comes
// back, so a reload keeps the nickname, the team and the points.
struct PhonePlayer {
    int id = 0;
    QString nickname;
    // The roster's child that sat down by name, 0 for a visitor with a typed nickname.
    qint64 childId = 0;
    int team = -1;
    int points = 0;
    QByteArray token;
    // The address it joined or last came back from: its device.
    QString address;
    // Whether a phone holds the seat now, and since when it has not (ms on the room's clock).
    bool connected = true;
    qint64 leftAt = 0;
    // Whether the seat ever gave an answer that counted, in any game: only such a seat
    // is kept for the idle time after its phone goes while the room is full.
    bool answered = false;
    // The phone may not answer again before this time (ms on the room's clock).
    qint64 shutOutUntil = 0;
    // The board tiles already tried for each moving tile of the game, so that neither
    // a resend, a rejoin nor the round after a pause answers the same tile twice.
    QHash<int, QSet<int>> tried;
};

// One line of the players' scoreboard.
struct PlayerStanding {
    int player = 0;
    QString nickname;
    int team = -1;
    int points = 0;
};
