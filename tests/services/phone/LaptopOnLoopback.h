#pragma once

#include "DrivenSession.h"
#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "play/phone/PhoneRoom.h"
#include "play/phone/SessionPhoneGame.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"

#include <QObject>
#include <gtest/gtest.h>

// The laptop of a class on loopback: a verse game (or a name game) of ten tiles on a hand-driven
// session whose draw takes the first covered tile, phones as the session's third
// input, the room, the server and the messages between them. Every phone comes
// from the same address here, so the per-address limits are raised (and one address
// may hold seats in every team); and rounds go by
// as fast as the loop turns, so a phone that falls behind sends a second's worth
// of answers at once: the limit on messages a second (tested on its own) is too.
struct LaptopOnLoopback {
    explicit LaptopOnLoopback(GameMode mode = GameMode::Verse)
        : session(mode, globals(), cues), play(session.play()), game(session),
          room(
              game, [this] { return now; }, [this] { return next++; }),
          link(server, room)
    {
        play.setRandom(firstCoveredDraw(play));
        session.chooseQuestion(0);
        PhoneServerLimits limits;
        limits.connectionsPerAddress = limits.connectionsTotal;
        limits.unjoinedTotal = limits.connectionsTotal;
        limits.messagesPerSecond = 1000;
        server.setLimits(limits);
        SeatLimits seats;
        seats.seatsPerAddress = seats.seatsTotal;
        seats.oneTeamPerAddress = false;
        room.setLimits(seats);
        server.setSweepTimerEnabled(false);
        // The room and the server share the test's clock, and each moving tile takes
        // a second of it, as on the projector: phones' pauses and message limits run
        // on game time, not on how fast loopback is.
        server.setClock([this] { return now; });
        QObject::connect(&room, &PhoneRoom::roundOpened, [this] { now += 1000; });
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }

    static const QuizGlobals &globals()
    {
        static const QuizGlobals kept = [] {
            QuizGlobals g;
            g.verseTable[0] = {"가 나 다 라 마 바 사 아 자 차", "책", "1", "2"};
            g.nameTable[0] = "아담;하와;가인;아벨;셋;에녹;노아;셈;함;야벳;";
            return g;
        }();
        return kept;
    }

    int sumOfPoints() const
    {
        int sum = 0;
        for (int i = 0; i < room.playerCount(); ++i)
            sum += room.player(i)->points;
        return sum;
    }

    qint64 now = 0;
    quint32 next = 7;
    RecordedCues cues;
    DrivenSession session;
    GamePlay &play;
    SessionPhoneGame game;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
};
