#pragma once

#include "VerseClassWithPhones.h"

// The laptop of a class for the figures, on real time. Every figure's phone comes
// from 127.0.0.1, so by default the limits per address and on phones not yet joined
// are lifted; the soak keeps the server's own.
struct PhoneClass : VerseClassWithPhones {
    explicit PhoneClass(bool ownLimits = false) : VerseClassWithPhones(RoomTime::Real, 4242)
    {
        play.reset();
        play.chooseQuestion(0);
        if (!ownLimits)
            liftLimitsPerAddress();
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
};
