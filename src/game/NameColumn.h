#pragma once

#include <QFont>
#include <QStringList>
#include <vector>

// The team names left of the scoreboard's bars, fitted so that every name shows
// whole: one face for all of them, as large as the column lets it be up to the
// wanted height, each name on one line or, where that keeps the face larger,
// broken onto two.
struct NameColumn {
    // The column, the gap before the bars included.
    double width = 0;
    QFont font;
    // Each name's lines, in the order the names were given.
    std::vector<QStringList> lines;
};

// `narrowest` and `widest` bound the column; `gap` stays free between the names
// and the bars; a name may take the whole `rowHeight`.
NameColumn fitNameColumn(const QStringList &names, double wantedHeight, double rowHeight, double narrowest,
                         double widest, double gap);

// A name broken in two near its middle: at the space nearest the middle when it has
// one, otherwise between whole characters. A single character stays one line.
QStringList nameInTwoLines(const QString &name);
