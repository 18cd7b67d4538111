#pragma once

#include "FakePhoneGame.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"

#include <gtest/gtest.h>

// The server, the room over a fake game of `tiles` tiles and the link between them,
// on loopback and on the test's clock; sweeps happen when the test says. Raw phones
// speak to it, so this runs wherever sockets do.
struct LinkOnLoopback {
    explicit LinkOnLoopback(int tiles = 6)
        : game(tiles), room(
                           game, [this] { return now; }, [this] { return next++; }),
          link(server, room)
    {
        server.setClock([this] { return now; });
        server.setSweepTimerEnabled(false);
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }
    quint16 port() const { return server.port(); }

    qint64 now = 0;
    quint32 next = 4321;
    FakePhoneGame game;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
};
