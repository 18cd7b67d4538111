/*
 * Fits a column of names to a font size and a width. nameInTwoLines breaks a name at the space
 * nearest its middle, or else at a character boundary. fitNameColumn tries whole pixel heights
 * downward from the wanted one and breaks a name only when two lines fit the row and the break
 * makes the name narrower. It stops at the first size whose widest name fits in the width less the
 * gap, or at one pixel.
 */
#include "game/NameColumn.h"

#include "services/GameFont.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {

double widthOf(const QFontMetricsF &metrics, const QStringList &lines)
{
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

// Where a break may fall: between whole characters, never inside one.
QList<qsizetype> characterBoundaries(const QString &text)
{
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder starts at 0 and returns -1 at the end; the bounds drop the text's start and end,
    // leaving only the inner breaks.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        boundaries.append(at);
    return boundaries;
}

} // namespace

QStringList nameInTwoLines(const QString &name)
{
    const QString trimmed = name.trimmed();
    const double middle = trimmed.size() / 2.0;
    qsizetype space = -1;
    // For "ab cd ef" the middle is 4: the space at 2 lies 2 away and the one at 5 lies 1 away, so
    // the break gives "ab cd" and "ef".
    for (qsizetype at = trimmed.indexOf(u' '); at >= 0; at = trimmed.indexOf(u' ', at + 1))
        if (space < 0 || std::abs(at - middle) < std::abs(space - middle))
            space = at;
    if (space > 0)
        return {trimmed.left(space).trimmed(), trimmed.mid(space + 1).trimmed()};
    // The first line takes the larger half of the characters.
    const QList<qsizetype> boundaries = characterBoundaries(trimmed);
    if (boundaries.isEmpty())
        return {trimmed};
    // For three characters the boundaries are [1, 2] and index 1 picks 2, so the first line gets
    // two characters and the second gets one.
    const qsizetype split = boundaries.at(boundaries.size() / 2);
    return {trimmed.left(split), trimmed.mid(split)};
}

NameColumn fitNameColumn(const QStringList &names, double wantedHeight, double rowHeight, double narrowest,
                         double widest, double gap)
{
    const double room = widest - gap;
    // A face one pixel smaller at a time: the whole pixel sizes do not scale evenly.
    for (int pixels = std::max(1, static_cast<int>(wantedHeight));; --pixels) {
        NameColumn column;
        column.font = gameFont::gameFaceOfHeight(pixels);
        const QFontMetricsF metrics(column.font);
        const bool twoLinesFit = 2 * std::max(metrics.height(), metrics.lineSpacing()) <= rowHeight;
        double needed = 0;
        for (const QString &name : names) {
            QStringList lines{name};
            if (twoLinesFit && widthOf(metrics, lines) > room) {
                const QStringList broken = nameInTwoLines(name);
                if (widthOf(metrics, broken) < widthOf(metrics, lines))
                    lines = broken;
            }
            needed = std::max(needed, widthOf(metrics, lines));
            column.lines.push_back(lines);
        }
        if (needed <= room || pixels <= 1) {
            // Taking the larger of narrowest and widest keeps the clamp's lower bound no higher
            // than its upper, even when widest is below narrowest.
            column.width = std::clamp(needed + gap, narrowest, std::max(narrowest, widest));
            return column;
        }
    }
}
