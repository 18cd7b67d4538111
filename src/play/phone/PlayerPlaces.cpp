#include "play/phone/PlayerPlaces.h"

QList<int> playerPlaces(const QList<PlayerStanding> &bestFirst)
{
    QList<int> places;
    places.reserve(bestFirst.size());
    for (qsizetype i = 0; i < bestFirst.size(); ++i) {
        const bool tied = i > 0 && bestFirst[i].points == bestFirst[i - 1].points;
        places.append(tied ? places.last() : int(i) + 1);
    }
    return places;
}
