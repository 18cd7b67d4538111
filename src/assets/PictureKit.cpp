/*
 * Supplies the drawing pieces shared by the pictures: conversion from twips to pixels, the game
 * font, gradients, outlined text, shadows, glossy buttons, framed boxes, and star and sparkle
 * shapes. Each routine that changes pen or brush saves and restores the painter around those
 * changes, so callers can chain them. drawButton and drawFramedBox build their rounded shape once
 * and reuse it for both the shadow and the faces.
 */
#include "assets/PictureKit.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace pictureKit {

QRectF pixels(const twips::Rect &rect)
{
    const double k = twips::kPerPixel;
    // No rounding is done. Fractional pixels are kept, so edges keep their exact place when the
    // painter scales.
    return QRectF(rect.left / k, rect.top / k, rect.width / k, rect.height / k);
}

QFont gameFont(double pixelSize)
{
    QFont font(QStringLiteral("HY견고딕"));
    // The size is rounded to whole pixels and held at 1 or more, so a tiny size such as 0.3 still
    // gives a valid font.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

void fillSky(QPainter &painter, const QRectF &area, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

void drawCentredText(QPainter &painter, const QRectF &box, const QString &text, double pixelSize, const QColor &fill,
                     const QColor &outline, double outlineWidth)
{
    QPainterPath path;
    // The text is laid out as a path at the origin, and its bounding box gives the size to fit.
    // Empty text has empty bounds and draws nothing.
    path.addText(0, 0, gameFont(pixelSize), text);
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty())
        return;
    // Leave room for the outline, and never let a long caption spill out of its box.
    const double room = 2 * outlineWidth;
    // Text is only ever shrunk, never enlarged. For a 200 × 60 box, 250 × 40 text and outline 3:
    // (180 − 6)/250 ≈ 0.70 and (49.2 − 6)/40 ≈ 1.08, so fit is 0.70.
    const double fit =
        std::min({1.0, (box.width() * 0.9 - room) / bounds.width(), (box.height() * 0.82 - room) / bounds.height()});
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(fit, fit);
    // Each point takes these steps last call first: the text's centre moves to the origin, the
    // text is scaled, then it moves to the box's centre.
    place.translate(-bounds.center().x(), -bounds.center().y());
    const QPainterPath placed = place.map(path);

    painter.save();
    if (outline.alpha() > 0 && outlineWidth > 0) {
        // The outline is stroked first and the letters filled over it, so it grows outwards only.
        painter.strokePath(placed, QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(placed, fill);
    painter.restore();
}

void drawShadow(QPainter &painter, const QPainterPath &shape, double offset)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 30, 70, 28));
    // Two translucent copies, at half and at full offset, overlap near the shape. The shadow is
    // therefore darker close in and lighter further out.
    painter.drawPath(shape.translated(offset * 0.5, offset * 0.5));
    painter.drawPath(shape.translated(offset, offset));
    painter.restore();
}

void drawButton(QPainter &painter, const QRectF &hotspot, const QColor &base, const QString &caption,
                double captionSize)
{
    // Grown a little so that the hotspot's rounded pixels stay on the button.
    const QRectF body = hotspot.adjusted(-2, -2, 2, 2);
    // The corner radius is at most 16 and at most 30% of the height, so the corners of a short
    // button never take more than 60% of its height.
    const double radius = std::min(16.0, body.height() * 0.3);
    QPainterPath shape;
    shape.addRoundedRect(body, radius, radius);

    painter.save();
    painter.setPen(Qt::NoPen);
    drawShadow(painter, shape, 5);
    painter.setBrush(base.darker(165));
    // A darker copy 4 px lower shows under the face as a lip along the bottom.
    painter.drawPath(shape.translated(0, 4));

    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0, base.lighter(135));
    face.setColorAt(0.55, base);
    face.setColorAt(1, base.darker(115));
    painter.setBrush(face);
    painter.drawPath(shape);

    QPainterPath gloss;
    // The gloss is inset 6 px at the sides and 4 px at the top, and ends 52% of the height above
    // the bottom.
    const QRectF shine = body.adjusted(6, 4, -6, -body.height() * 0.52);
    gloss.addRoundedRect(shine, radius * 0.7, radius * 0.7);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawPath(gloss);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 2.5));
    // The rim is inset by half the 2.5 px pen, so the white line lies wholly inside the body.
    painter.drawRoundedRect(body.adjusted(1.25, 1.25, -1.25, -1.25), radius - 1, radius - 1);
    painter.restore();

    // The caption's outline is 7% of the caption size, drawn in a dark shade of the base colour; a
    // size of 46 gives about 3.2 px.
    drawCentredText(painter, body, caption, captionSize, Qt::white, base.darker(190), captionSize * 0.07);
}

void drawFramedBox(QPainter &painter, const QRectF &inner, double rim, const QColor &rimColour, const QColor &face)
{
    const QRectF outer = inner.adjusted(-rim, -rim, rim, rim);
    // Uses the same radius rule as buttons but capped at 14. The face's radius shrinks with the
    // rim but never goes below 2: a rim of 12 and a radius of 14 give 14 − 7.2 = 6.8.
    const double radius = std::min(14.0, outer.height() * 0.3);
    QPainterPath shape;
    shape.addRoundedRect(outer, radius, radius);

    painter.save();
    painter.setPen(Qt::NoPen);
    drawShadow(painter, shape, 4);
    QLinearGradient gradient(outer.topLeft(), outer.bottomLeft());
    gradient.setColorAt(0, rimColour.lighter(130));
    gradient.setColorAt(1, rimColour.darker(115));
    painter.setBrush(gradient);
    painter.drawPath(shape);
    const double innerRadius = std::max(2.0, radius - rim * 0.6);
    painter.setBrush(face);
    painter.drawRoundedRect(inner, innerRadius, innerRadius);
    painter.restore();
}

QPainterPath starPath(const QPointF &centre, double outerRadius, double innerRatio)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0) ? outerRadius : outerRadius * innerRatio;
        // Ten points 36° apart, starting straight up because y grows downward. Even points lie on
        // the outer radius and odd points on the inner.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

void drawSparkle(QPainter &painter, const QPointF &centre, double radius, const QColor &colour)
{
    QPainterPath path;
    // The control points sit ±waist from the centre, pulling each side inward so that the four
    // points come out thin.
    const double waist = radius * 0.22;
    path.moveTo(centre.x(), centre.y() - radius);
    path.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + radius, centre.y());
    path.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + radius);
    path.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - radius, centre.y());
    path.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - radius);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(path, colour);
    painter.restore();
}

} // namespace pictureKit
