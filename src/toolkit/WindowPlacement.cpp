/*
 * Finds the scale and the position at which a window's client area, together with its system
 * frame, fits inside a screen's free area.
 */
#include "toolkit/WindowPlacement.h"

#include <algorithm>

namespace windowPlacement {

double fittingScale(const QRect &area, const QMargins &frame, QSizeF design, double scale)
{
    // A pixel to spare keeps rounding from pushing the window one pixel over.
    const double roomWidth = area.width() - frame.left() - frame.right() - 1;
    const double roomHeight = area.height() - frame.top() - frame.bottom() - 1;
    if (design.width() <= 0 || design.height() <= 0)
        return scale;
    // If the design fits the full room at the given scale, that scale is kept as it is.
    if (design.width() * scale <= roomWidth + 1 && design.height() * scale <= roomHeight + 1)
        return scale;
    // For example, with a 1366 by 728 area, no frame and a 1600 by 900 design at scale 1, the
    // result is min(1, 1365/1600, 727/900), about 0.808; the scale is never raised and never goes
    // below 0.1.
    return std::max(0.1, std::min({scale, roomWidth / design.width(), roomHeight / design.height()}));
}

QPoint clientTopLeft(const QRect &area, const QMargins &frame, QSize client)
{
    const QSize outer = client.grownBy(frame);
    const int left = area.x() + std::max(0, (area.width() - outer.width()) / 2);
    const int top = area.y() + std::max(0, (area.height() - outer.height()) / 2);
    // For example, with a 1920 by 1040 area, frame margins of 1, 30, 1 and 1, and an 800 by 600
    // client, the outer size is 802 by 631, which gives 560, 234.
    return {left + frame.left(), top + frame.top()};
}

} // namespace windowPlacement
