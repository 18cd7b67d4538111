#include "data/TextLines.h"

QList<QStringView> splitFileLines(QStringView text)
{
    QList<QStringView> lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QList<QStringView> splitFields(QStringView line)
{
    QList<QStringView> pieces;
    if (line.isEmpty())
        return pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';') {
            pieces.append(line.mid(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is the text after the final separator, empty when the line ends with ";".
    pieces.append(line.mid(start));
    return pieces;
}
