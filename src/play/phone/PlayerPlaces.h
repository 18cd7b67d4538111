#pragma once

#include "play/phone/PhonePlayer.h"

#include <QList>

// The places of players listed best first: equal points share a place, and the
// next place skips as many as shared it ("1, 2, 2, 4").
QList<int> playerPlaces(const QList<PlayerStanding> &bestFirst);
