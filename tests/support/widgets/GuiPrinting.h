#pragma once

#include "QtPrinting.h"

#include <QColor>
#include <ostream>

// Colours in failure messages as #aarrggbb.
inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name(QColor::HexArgb).toStdString();
}
