#pragma once

#include "geometry/Twips.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing pieces shared by the built-in pictures, so that the start screen, both
// game screens and the two panels look like one family. All coordinates are
// pixels of the picture at its natural size; the caller's painter carries the scale.
namespace pictureKit {

// A twips rectangle of a window as unrounded pixels of its picture.
QRectF pixels(const twips::Rect &rect);

// The game face ("HY견고딕"), sized in pixels of the picture.
QFont gameFont(double pixelSize);

namespace colours {
inline const QColor ink(40, 40, 90);      // outlines of letters and shapes
inline const QColor cream(255, 252, 238); // light faces that carry text
inline const QColor gold(255, 200, 40);
inline const QColor start(40, 170, 80);  // START
inline const QColor view(30, 120, 225);  // 성경보기 / 보기
inline const QColor score(150, 70, 210); // 점수보기
inline const QColor end(225, 55, 65);    // END
inline const QColor frame(40, 80, 170);  // board frame, clock box
inline const QColor track(250, 150, 30); // track band
} // namespace colours

// A vertical sky: light at the bottom, so dark text there stays readable.
void fillSky(QPainter &painter, const QRectF &area, const QColor &top, const QColor &bottom);

// Text as an outline path centred in `box`, shrunk until it fits with a margin.
void drawCentredText(QPainter &painter, const QRectF &box, const QString &text, double pixelSize, const QColor &fill,
                     const QColor &outline = Qt::transparent, double outlineWidth = 0);

// A round, glossy button that covers `hotspot` completely: a click anywhere in the
// hotspot lands on the drawn button.
void drawButton(QPainter &painter, const QRectF &hotspot, const QColor &base, const QString &caption,
                double captionSize);

// A rounded box with a coloured rim and a light face, for text the window writes on it.
void drawFramedBox(QPainter &painter, const QRectF &inner, double rim, const QColor &rimColour, const QColor &face);

// A five-pointed star, point up.
QPainterPath starPath(const QPointF &centre, double outerRadius, double innerRatio = 0.45);

// A soft shadow under a shape, offset down and right.
void drawShadow(QPainter &painter, const QPainterPath &shape, double offset);

// A small sparkle of four points, for decoration.
void drawSparkle(QPainter &painter, const QPointF &centre, double radius, const QColor &colour);

} // namespace pictureKit
