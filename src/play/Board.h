#pragma once

#include <QString>
#include <vector>

// One board tile as laid out on the board panel: its slot (the same slot holds its
// twin moving tile), its word, and its place in twips inside the panel.
struct BoardTile {
    int index = 0;
    QString text;
    double left = 0;
    double top = 0;
    double width = 0;

    friend bool operator==(const BoardTile &, const BoardTile &) = default;
};

// One answer line of the panel that shows the question's text: a verse line or a
// name label, with its left and top in twips inside the panel.
struct AnswerLine {
    QString text;
    double left = 0;
    double top = 0;

    friend bool operator==(const AnswerLine &, const AnswerLine &) = default;
};

// A question laid out: the tiles in slot order (tile i is slot i) and every answer
// line of the panel, the empty ones included.
struct Board {
    std::vector<BoardTile> tiles;
    std::vector<AnswerLine> lines;
};
