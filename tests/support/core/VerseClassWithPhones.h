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

// The laptop of a class with phones, for the tests and the figures: a verse game (or a
// name game) on
// a hand-driven session (ten tiles, unless the owner sets another verse before its
// first question), phones as the session's third input, the room, the server and the
// link between them. A header alone: whoever includes it links
// the phone server. The room runs on the test's clock (`now`, moved by hand) or on
// real time; its codes and tokens come from a fixed stream, every one different.
struct VerseClassWithPhones {
    enum class RoomTime { Test, Real };

    VerseClassWithPhones(RoomTime time, quint32 firstRandom, GameMode mode = GameMode::Verse)
        : nextRandom(firstRandom), session(mode, globals, cues), play(session.play()), game(session),
          room(
              game, [this, time] { return time == RoomTime::Real ? started.elapsed() + skippedMs : now; },
              [this] { return nextRandom++; }),
          link(server, room)
    {
        started.start();
    }

    // Every phone comes from 127.0.0.1 here, so the limits per address and on phones
    // not yet joined are lifted to the totals, one address may hold seats in every
    // team, and a phone that falls behind may send a second's worth of answers at
    // once (each limit is tested on its own).
    void liftLimitsPerAddress()
    {
        PhoneServerLimits limits;
        limits.connectionsPerAddress = limits.connectionsTotal;
        limits.unjoinedTotal = limits.connectionsTotal;
        limits.messagesPerSecond = 1000;
        server.setLimits(limits);
        SeatLimits seats;
        seats.seatsPerAddress = seats.seatsTotal;
        seats.oneTeamPerAddress = false;
        room.setLimits(seats);
    }

    // A verse of ten words and a list of ten names, for either game.
    static QuizGlobals tenWordVerse()
    {
        QuizGlobals g;
        g.verseTable[0] = {"가 나 다 라 마 바 사 아 자 차", "책", "1", "2"};
        g.nameTable[0] = "아담;하와;가인;아벨;셋;에녹;노아;셈;함;야벳;";
        return g;
    }

    qint64 now = 0;
    QElapsedTimer started;
    // Game time a figure on real time skips (a result shown for two seconds).
    qint64 skippedMs = 0;
    quint32 nextRandom;
    QuizGlobals globals = tenWordVerse();
    RecordedCues cues;
    DrivenSession session;
    GamePlay &play;
    SessionPhoneGame game;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
};
