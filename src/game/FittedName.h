#pragma once

#include <QFontMetricsF>
#include <QString>

// A player's name as it fits a width: whole while it fits, otherwise as many whole
// characters as fit (a letter with its marks, an emoji with its joiners and
// modifiers: never half of one) followed by an ellipsis. The name is only ever
// drawn as text, never read as a format. A width that holds not even one
// character gives the ellipsis alone.
QString fittedName(const QString &name, const QFontMetricsF &metrics, double width);
