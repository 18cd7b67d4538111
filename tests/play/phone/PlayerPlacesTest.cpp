/*
 * Checks that playerPlaces gives each standing, already ordered by points, its place: equal points
 * share a place and the next place skips as many as shared, so 5, 3, 3, 1 gives 1, 2, 2, 4.
 */
#include "play/phone/PlayerPlaces.h"

#include <gtest/gtest.h>

TEST(PlayerPlaces, EqualPointsSharePlaceAndTheNextSkipsAsManyAsShared)
{
    struct Case {
        const char *what;
        QList<int> points;
        QList<int> places;
    };
    const Case cases[] = {
        {"nobody", {}, {}},
        {"all different", {9, 4, 0}, {1, 2, 3}},
        {"a tie in the middle", {5, 3, 3, 1}, {1, 2, 2, 4}},
        {"a tie at the top", {7, 7, 2}, {1, 1, 3}},
        {"all equal", {0, 0, 0}, {1, 1, 1}},
        {"below zero", {1, -2, -2, -3}, {1, 2, 2, 4}},
    };
    for (const Case &c : cases) {
        QList<PlayerStanding> players;
        for (int points : c.points)
            players.append({int(players.size()), QStringLiteral("p%1").arg(players.size()), -1, points});
        EXPECT_EQ(playerPlaces(players), c.places) << c.what;
    }
}
