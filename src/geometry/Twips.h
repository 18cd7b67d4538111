#pragma once

#include <QRect>

// Window geometry is designed in twips: 15 twips make one pixel at scale 1.
// A window may be drawn larger (projector mode); the scale then multiplies
// every pixel value, while the game rules keep working in twips.
namespace twips {

inline constexpr double kPerPixel = 15.0;

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool contains(double x, double y) const { return x >= left && x < left + width && y >= top && y < top + height; }
    friend bool operator==(const Rect &, const Rect &) = default;
};

// Fractional values land on the nearest pixel.
int toPixels(double twips, double scale = 1.0);
QRect toPixelRect(const Rect &rect, double scale = 1.0);
double fromPixels(int pixels, double scale = 1.0);

// Font sizes are in points at 96 dots per inch; windows use pixel sizes so that
// the same text has the same size on every screen.
int pointsToPixelSize(double points, double scale = 1.0);

} // namespace twips
