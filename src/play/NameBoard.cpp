#include "play/NameBoard.h"

#include "play/TileLaying.h"

namespace nameBoard {

Board build(const QString &entry)
{
    QString text = entry;
    text.replace(QLatin1Char(';'), QLatin1Char(' '));
    const QStringList entries = tileLaying::splitAtSpaces(text);
    const int last = static_cast<int>(entries.size()) - 1;

    // A blank slot gets no tile, and the names after it close up, so tiles 0 to
    // count - 1 are exactly the names shown. The eleventh slot (last - 2 of an
    // editor-written entry) still opens its own row when it holds a name.
    QStringList names;
    int breakAt = -1;
    for (int i = 0; i <= last; ++i) {
        if (entries[i].isEmpty())
            continue;
        if (i == last - 2)
            breakAt = static_cast<int>(names.size());
        names.append(entries[i]);
    }

    Board board;
    board.tiles = tileLaying::layTiles(names, breakAt);
    // Every slot keeps its own label, an empty slot an empty one; the text after the
    // final separator has none.
    board.lines.resize(kListLabels);
    for (int j = 0; j < kListLabels; ++j) {
        AnswerLine &line = board.lines[j];
        line.left = kFirstColumnLeft + (j % 2) * kColumnStep;
        line.top = kFirstRowTop + (j / 2) * kRowStep;
        if (j <= last - 1)
            line.text = entries[j];
    }
    return board;
}

} // namespace nameBoard
