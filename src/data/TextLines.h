#pragma once

#include <QList>
#include <QStringView>

// Splits file text into lines. A line ends at CR (an LF right after it belongs to
// the line end) or at a lone LF; a last line without terminator runs to the end.
// Empty text has no lines, and text ending in a line end has no empty line after it.
QList<QStringView> splitFileLines(QStringView text);

// Splits at every ";", keeping empty pieces; an empty text has no pieces.
QList<QStringView> splitFields(QStringView line);
