#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>

// Where a fixed-size window goes in a screen's free area (the screen less its
// taskbars), with the frame the window manager draws round it: title bar and
// borders count, so that the title bar can always be reached.
namespace windowPlacement {

// The largest scale, never above `scale`, at which a client area of `design`
// pixels at scale 1 fits into `area` together with `frame`.
double fittingScale(const QRect &area, const QMargins &frame, QSizeF design, double scale);

// The client area's top-left for a window of `client` pixels: the whole frame
// centred in `area`; a window too large for it keeps its frame's top-left corner,
// title bar first, inside.
QPoint clientTopLeft(const QRect &area, const QMargins &frame, QSize client);

} // namespace windowPlacement
