/*
 * Converts twips to pixels and back at a window scale, and point sizes to pixel sizes, rounding
 * each result to the nearest pixel.
 */
#include "geometry/Twips.h"

#include <algorithm>
#include <cmath>

namespace twips {

int toPixels(double value, double scale)
{
    // At scale 1.5, the 780-twip left edge of a button gives 780 × 1.5 / 15 = 78 pixels.
    return static_cast<int>(std::lround(value * scale / kPerPixel));
}

QRect toPixelRect(const Rect &rect, double scale)
{
    return QRect(toPixels(rect.left, scale), toPixels(rect.top, scale), toPixels(rect.width, scale),
                 toPixels(rect.height, scale));
}

double fromPixels(int pixels, double scale)
{
    return pixels * kPerPixel / scale;
}

int pointsToPixelSize(double points, double scale)
{
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * scale)));
}

} // namespace twips
