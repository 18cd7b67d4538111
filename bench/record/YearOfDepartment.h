#pragma once

#include "data/record/RecordStore.h"

#include <QDate>
#include <QList>

// A year of a large department, written through the record's own calls as a class
// plays: every Sunday a few games; each game seats every child, then writes its
// words one transaction each (every child answers every word), then its points;
// every child seated marks the day. 200 children × 52 Sundays × 200 answers.
struct YearShape {
    int children = 200;
    int sundays = 52;
    int gamesPerSunday = 4;
    int wordsPerGame = 50; // gamesPerSunday × wordsPerGame answers per child per Sunday
};

struct WrittenYear {
    qint64 classId = 0;
    QList<qint64> children;
    QDate firstSunday;
    QDate lastSunday;
    qint64 answers = 0;
    double seconds = 0;
};

WrittenYear writeYear(RecordStore &store, const YearShape &shape);
// One word's answers, one for each of `players` phones.
WordRecord wordOfPhones(qint64 game, int word, int players);
