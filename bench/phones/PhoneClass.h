#pragma once

#include "DrivenSession.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "play/GamePlay.h"
#include "play/phone/PhoneRoom.h"
#include "play/phone/SessionPhoneGame.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"

#include <QElapsedTimer>

// The laptop of a class for the figures: a verse game of ten tiles on a hand-driven
// session, the phones' room, the server on loopback and the link between them.
// Every figure's phone comes from 127.0.0.1, so by default the limits per address
// and on phones not yet joined are lifted; the soak keeps the server's own.
struct PhoneClass {
    explicit PhoneClass(bool ownLimits = false)
        : session(GameMode::Verse, globals, cues), play(session.play()), game(session),
          room(
              game, [this] { return clock.elapsed() + skippedMs; }, [this] { return nextRandom++; }),
          link(server, room)
    {
        clock.start();
        globals.verseTable[0] = {"가 나 다 라 마 바 사 아 자 차", "책", "1", "2"};
        play.reset();
        play.chooseQuestion(0);
        if (!ownLimits) {
            PhoneServerLimits limits;
            limits.connectionsPerAddress = limits.connectionsTotal;
            limits.unjoinedTotal = limits.connectionsTotal;
            limits.messagesPerSecond = 1000;
            server.setLimits(limits);
            SeatLimits seats;
            seats.seatsPerAddress = seats.seatsTotal; // the same for the seats
            seats.oneTeamPerAddress = false;
            room.setLimits(seats);
        }
        server.start(QHostAddress::LocalHost, 0);
    }
    void newGame()
    {
        if (play.state() == GameState::Ing)
            return;
        play.reset();
        play.chooseQuestion(0);
        play.start();
    }

    QElapsedTimer clock;
    // Game time the figure skips (a result shown for two seconds), on top of the clock.
    qint64 skippedMs = 0;
    // Codes and tokens from a fixed stream: every token must differ from the others.
    quint32 nextRandom = 4242;
    QuizGlobals globals;
    RecordedCues cues;
    DrivenSession session;
    GamePlay &play;
    SessionPhoneGame game;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
};
