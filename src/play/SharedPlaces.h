#pragma once

#include <QList>

// The places of a list ranked best first by its `points`: equal points share a
// place, and the next place skips as many as shared it ("1, 2, 2, 4"), as the
// phones, the scoreboard and the podium all count them.
template <typename Ranked> QList<int> sharedPlaces(const QList<Ranked> &bestFirst)
{
    QList<int> places;
    places.reserve(bestFirst.size());
    for (qsizetype i = 0; i < bestFirst.size(); ++i) {
        const bool tied = i > 0 && bestFirst[i].points == bestFirst[i - 1].points;
        places.append(tied ? places.last() : static_cast<int>(i) + 1);
    }
    return places;
}
