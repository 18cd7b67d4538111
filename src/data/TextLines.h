#pragma once

#include <QList>
#include <QStringView>

// Walks file text line by line. A line ends at CR (an LF right after it belongs to
// the line end) or at a lone LF; a last line without terminator runs to the end.
// Empty text has no lines, and text ending in a line end has no empty line after it.
class FileLines {
  public:
    explicit FileLines(QStringView text) : m_text(text) {}

    // The next line, without its line end; false after the last one.
    bool next(QStringView &line);

  private:
    qsizetype nextLineEnd();

    QStringView m_text;
    qsizetype m_pos = 0;
    // Where the next CR and LF lie (the text size when there is none). Each is
    // searched again only once passed, so a file without any CR is still read in one sweep.
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};

QList<QStringView> splitFileLines(QStringView text);

// Splits at every ";", keeping empty pieces; an empty text has no pieces.
QList<QStringView> splitFields(QStringView line);

// The first `count` pieces of splitFields(line) into `pieces`, without building a
// list; returns how many there were (at most `count`).
qsizetype firstFields(QStringView line, QStringView *pieces, qsizetype count);
