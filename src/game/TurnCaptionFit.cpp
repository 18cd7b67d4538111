#include "game/TurnCaptionFit.h"

#include <QTextDocument>
#include <algorithm>

namespace {

// Below this the line is no longer read from the back of a room; it still shows whole.
constexpr int kSmallestPixels = 8;
constexpr int kMostLines = 4;

// Every way to break `parts` parts into `lines` lines, as the parts that start the
// second line onwards.
void lineStartsOf(int parts, int lines, int from, QList<int> &starts, QList<QList<int>> &all)
{
    if (static_cast<int>(starts.size()) == lines - 1) {
        all.append(starts);
        return;
    }
    for (int start = from; start < parts; ++start) {
        starts.append(start);
        lineStartsOf(parts, lines, start + 1, starts, all);
        starts.removeLast();
    }
}

} // namespace

QSizeF turnCaptionSize(const QString &text, const QFont &font)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    document.setHtml(text);
    return document.size();
}

FittedTurnCaption fitTurnCaption(const TurnCaptionParts &caption, const QFont &wanted, const QSizeF &room)
{
    const int parts = static_cast<int>(caption.parts.size());
    const int wantedPixels = std::max(1, wanted.pixelSize() > 0 ? wanted.pixelSize() : wanted.pointSize());
    const int smallest = std::min(wantedPixels, kSmallestPixels);
    FittedTurnCaption best;
    for (int pixels = wantedPixels; pixels >= smallest; --pixels) {
        QFont font = wanted;
        font.setPixelSize(pixels);
        // The fewest lines that fit at this face; of the breaks of as many lines,
        // the one with the narrowest widest line.
        for (int lines = 1; lines <= std::min(std::max(parts, 1), kMostLines); ++lines) {
            QList<QList<int>> breaks;
            QList<int> starts;
            lineStartsOf(parts, lines, 1, starts, breaks);
            QString narrowest;
            QSizeF narrowestSize;
            for (const QList<int> &lineStarts : breaks) {
                const QString text = joinTurnCaption(caption, lineStarts);
                const QSizeF size = turnCaptionSize(text, font);
                if (narrowest.isEmpty() || size.width() < narrowestSize.width()) {
                    narrowest = text;
                    narrowestSize = size;
                }
            }
            if (narrowestSize.height() > room.height())
                break;
            // The smallest face keeps the fewest lines that fit its height.
            if (best.text.isEmpty() || pixels == smallest)
                best = {narrowest, font, lines};
            if (narrowestSize.width() <= room.width())
                return {narrowest, font, lines};
        }
    }
    return best.text.isEmpty() ? FittedTurnCaption{joinTurnCaption(caption), wanted, 1} : best;
}
