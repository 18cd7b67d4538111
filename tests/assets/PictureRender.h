#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

using PictureFn = void (*)(QPainter &, double);

// Paints a picture through its public entry point onto a transparent image that
// is larger than the picture, so that anything drawn outside it would show.
// A non-empty `clip` is set on the painter first, as a paint event does.
QImage renderPicture(PictureFn paint, QSize natural, double scale, QRect clip = {});

// WCAG contrast ratio of two colours (1 to 21).
double contrastRatio(QRgb a, QRgb b);

// Euclidean distance in RGB.
double colourDistance(QRgb a, QRgb b);
