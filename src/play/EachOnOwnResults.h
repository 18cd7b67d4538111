#pragma once

#include <QList>
#include <QtGlobal>

// What a game played each on their own tells the room, the projector and the
// phones: plain values, so that a listener never asks the game again.

// One player's part in a word that was open to them.
struct EachVerdict {
    static constexpr int kNoAnswer = -1;

    int player = 0;
    int tile = kNoAnswer; // the board tile answered
    bool right = false;
    int points = 0; // the player's whole points for the game so far

    friend bool operator==(const EachVerdict &, const EachVerdict &) = default;
};

// How one word went, once it has closed and its tile is uncovered.
struct EachWordResult {
    int word = 0; // its place in the game, 0 for the first word sent
    int tile = 0; // the word's own board tile
    int open = 0; // the players it was open to: one verdict each
    int answered = 0;
    int right = 0;
    // Up to three players with right answers, the fastest first.
    QList<int> fastest;
    // Every player the word was open to, in joining order, answered or not.
    QList<EachVerdict> verdicts;
};

// One player's line after a game.
struct EachStanding {
    int player = 0;
    int team = -1;
    double exactPoints = 0;
    int points = 0; // exactPoints rounded to the nearest whole point, halves up
    // Game time (ms from the start) of the last right answer, when the points were
    // reached; 0 for a player without a right answer.
    qint64 reachedAtMs = 0;

    friend bool operator==(const EachStanding &, const EachStanding &) = default;
};

// One word of the board after a game: how many placed it right of how many it was
// open to, and how many of those answered.
struct WordTally {
    int tile = 0;
    int right = 0;
    int answered = 0;
    int open = 0;

    friend bool operator==(const WordTally &, const WordTally &) = default;
};

// A team's credit for a game: the average of its players' whole points, as their
// phones and the podium show them.
struct TeamAverage {
    int team = 0;
    int players = 0;
    double meanPoints = 0; // unrounded
    int points = 0;        // meanPoints to the nearest whole point, halves up

    friend bool operator==(const TeamAverage &, const TeamAverage &) = default;
};
