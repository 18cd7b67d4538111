#pragma once

#include <QString>
#include <QXmlStreamReader>

// The deepest nesting a Bible file needs is a few levels (book, chapter, verse,
// a note inside it); a file nested far deeper is refused before it costs memory.
inline constexpr int kDeepestXmlNesting = 256;

// Says in Korean what is wrong with the file and where (line and column), with
// the XML reader's own words after it.
QString describeXmlProblem(const QXmlStreamReader &xml);

// Stops the reader with the complaint about nesting deeper than kDeepestXmlNesting.
void refuseDeepNesting(QXmlStreamReader &xml);
