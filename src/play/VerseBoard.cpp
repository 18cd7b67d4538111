#include "play/VerseBoard.h"

#include "data/VerseEntry.h"
#include "data/bible/ChapterWord.h"
#include "geometry/ScreenGeometry.h"
#include "play/TileLaying.h"

namespace verseBoard {

namespace {

// Two spaces in a row leave an empty piece; it gets no tile and no place on the
// panel, since a tile without width could never be clicked.
QStringList wordsOf(const QString &text)
{
    QStringList words = tileLaying::splitAtSpaces(text);
    words.removeAll(QString());
    return words;
}

std::vector<AnswerLine> panelLines(const QStringList &verseWords, const QString &reference)
{
    std::vector<AnswerLine> lines(kPanelLines);
    for (int i = 0; i < kPanelLines; ++i) {
        lines[i].left = kVerseLineLeft;
        lines[i].top = kVerseLineTops[i];
    }
    int line = 0;
    QString measure; // the text of the current line, trailing space included
    for (const QString &word : verseWords) {
        const QString piece = word + QLatin1Char(' ');
        if (tileLaying::characterCount(measure) + tileLaying::characterCount(word) > kPanelLineLimit) {
            ++line;
            measure = piece;
            if (line < kPanelLines)
                lines[line].text = piece;
        } else {
            measure += piece;
            if (line < kPanelLines)
                lines[line].text += piece;
        }
    }
    // A verse longer than the panel loses its later lines; the reference always
    // closes the last line.
    lines[kPanelLines - 1].text += QLatin1Char('(') + reference + QLatin1Char(')');
    return lines;
}

} // namespace

QString verseReference(const VerseEntry &entry)
{
    return entry.book + QLatin1Char(' ') + entry.chapter + chapterWord(entry.book) + QLatin1Char(' ') + entry.verse +
           QStringLiteral("절");
}

Board build(const VerseEntry &entry)
{
    const QString reference = verseReference(entry);
    const QStringList verseWords = wordsOf(entry.verseText);
    // The reference's first word (normally the book title) always opens a row.
    const QStringList words = verseWords + wordsOf(reference);
    Board board;
    board.tiles = tileLaying::layTiles(words, static_cast<int>(verseWords.size()));
    board.lines = panelLines(verseWords, reference);
    return board;
}

} // namespace verseBoard
