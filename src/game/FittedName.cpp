#include "game/FittedName.h"

#include <QTextBoundaryFinder>

QString fittedName(const QString &name, const QFontMetricsF &metrics, double width)
{
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    const QString ellipsis(QChar(0x2026));
    // The longest run of whole characters that fits with the ellipsis; a space
    // before the ellipsis would only take room.
    QString best = ellipsis;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        QString kept = name.left(end);
        while (!kept.isEmpty() && kept.back().isSpace())
            kept.chop(1);
        const QString cut = kept + ellipsis;
        if (metrics.horizontalAdvance(cut) > width)
            break;
        best = cut;
    }
    return best;
}
