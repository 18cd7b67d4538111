#pragma once

#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "VerseClassWithPhones.h"

#include <QObject>
#include <gtest/gtest.h>

// The laptop of a class on loopback, on the test's clock, with a draw that takes the
// first covered tile. Rounds go by as fast as the loop turns, so each moving tile
// takes a second of the test's clock, as on the projector: phones' pauses and message
// limits run on game time, not on how fast loopback is.
struct LaptopOnLoopback : VerseClassWithPhones {
    explicit LaptopOnLoopback(GameMode mode = GameMode::Verse) : VerseClassWithPhones(RoomTime::Test, 7, mode)
    {
        play.setRandom(firstCoveredDraw(play));
        session.chooseQuestion(0);
        liftLimitsPerAddress();
        server.setSweepTimerEnabled(false);
        // The room and the server share the test's clock.
        server.setClock([this] { return now; });
        QObject::connect(&room, &PhoneRoom::roundOpened, [this] { now += 1000; });
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }

    int sumOfPoints() const
    {
        int sum = 0;
        for (int i = 0; i < room.playerCount(); ++i)
            sum += room.player(i)->points;
        return sum;
    }
};
