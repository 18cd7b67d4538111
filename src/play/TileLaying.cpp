/*
 * Counts characters with each surrogate pair as one, splits text at single spaces, and lays words
 * out as tiles in rows. Each tile in a row starts one gap past the previous tile's right edge. A
 * row opens at the first word, at word `breakAt`, or when the running row count passes the limit.
 */
#include "play/TileLaying.h"

#include <algorithm>

namespace tileLaying {

int characterCount(const QString &text)
{
    int count = 0;
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        // A pair of surrogates is one character.
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate())
            ++it;
        ++count;
    }
    return count;
}

QStringList splitAtSpaces(const QString &text)
{
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

std::vector<BoardTile> layTiles(const QStringList &words, int breakAt)
{
    std::vector<BoardTile> tiles;
    int row = 0;
    int rowCount = 0;
    const int count = std::min<int>(static_cast<int>(words.size()), kTileSlots);
    for (int i = 0; i < count; ++i) {
        const QString &word = words[i];
        const int characters = characterCount(word);
        // For example, with words of 2, 5, 5 and 1 characters, the first word opens row 1 and
        // resets the count to 1. The second brings it to 7 and the third to 13, which is above 12.
        // So the third word opens row 2, and the fourth brings that row's count to 3.
        rowCount += characters + 1;
        BoardTile tile;
        tile.index = i;
        tile.text = word;
        // A two-syllable Hangul word counts 2 characters, so its tile is 1200 wide.
        tile.width = characters * kCharacterWidth;
        if (i == 0 || i == breakAt || rowCount > kRowLimit) {
            ++row;
            rowCount = 1; // whatever the length of the word that opened the row
            tile.left = 0;
        } else {
            // Word 0 always opens a row, so by this branch `tiles` holds at least one tile.
            const BoardTile &previous = tiles.back();
            tile.left = previous.left + previous.width + kGap;
        }
        tile.top = (row - 1) * kRowPitch;
        tiles.push_back(tile);
    }
    return tiles;
}

} // namespace tileLaying
