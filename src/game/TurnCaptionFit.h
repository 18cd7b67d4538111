#pragma once

#include "game/TurnCaption.h"

#include <QFont>
#include <QSizeF>
#include <QString>

// The team line as it fits its label: the wanted face while the whole line fits
// on one line, otherwise the parts spread over as many lines as keep the face
// largest, the face one pixel smaller at a time. A part (a team with its result)
// is never broken or cut; past the smallest face the line still shows whole.
struct FittedTurnCaption {
    QString text;
    QFont font;
    int lines = 1;
};

FittedTurnCaption fitTurnCaption(const TurnCaptionParts &caption, const QFont &wanted, const QSizeF &room);

// The size of rich `text` in `font` laid out on its own lines, as a label draws it.
QSizeF turnCaptionSize(const QString &text, const QFont &font);
