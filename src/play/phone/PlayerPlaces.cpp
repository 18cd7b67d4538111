/*
 * Gives players' places by passing the best-first list to sharedPlaces.
 */
#include "play/phone/PlayerPlaces.h"

#include "play/SharedPlaces.h"

QList<int> playerPlaces(const QList<PlayerStanding> &bestFirst)
{
    return sharedPlaces(bestFirst);
}
