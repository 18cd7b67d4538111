/*
 * Supplies test helpers: rendering a picture's paint function onto an oversized transparent
 * canvas, the WCAG contrast ratio from relative luminance, and plain RGB distance.
 */
#include "PictureRender.h"

#include <QPainter>
#include <cmath>

QImage renderPicture(PictureFn paint, QSize natural, double scale, QRect clip)
{
    // The margin lies beyond the rounded-up scaled size, so stray drawing shows there; e.g. 1024
    // at scale 1.5 gives 1536 + 8 = 1544 pixels wide.
    const int margin = 8;
    QImage image(static_cast<int>(std::ceil(natural.width() * scale)) + margin,
                 static_cast<int>(std::ceil(natural.height() * scale)) + margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (!clip.isEmpty())
        painter.setClipRect(clip);
    paint(painter, scale);
    return image;
}

namespace {
double channel(int value)
{
    const double c = value / 255.0;
    // Linearises an sRGB channel as WCAG defines it: up to 0.03928 the value is divided by 12.92,
    // and above that it follows the 2.4 power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
} // namespace

double contrastRatio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 offsets bound the ratio: white against black gives 1.05 / 0.05 = 21, and equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double colourDistance(QRgb a, QRgb b)
{
    const double dr = qRed(a) - qRed(b);
    const double dg = qGreen(a) - qGreen(b);
    const double db = qBlue(a) - qBlue(b);
    return std::sqrt(dr * dr + dg * dg + db * db);
}
