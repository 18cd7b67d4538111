/*
 * Draws the 640 × 480 panel picture: a white page ringed by star tiles, with a cream inner panel
 * and a thin gold line inside it. The tiles are laid around the border in one clockwise pass, so a
 * single counter steps through the six tile colours.
 */
#include "assets/PictureArt.h"
#include "assets/PictureKit.h"

#include <QPainter>

using namespace pictureKit;

namespace {

constexpr int kColumns = 16;
constexpr int kRows = 12;
constexpr double kTile = 40; // 16 × 12 tiles make the 640 × 480 picture

const QColor kTileColours[] = {QColor(230, 60, 80), QColor(250, 150, 30), QColor(240, 195, 20),
                               QColor(40, 170, 80), QColor(30, 120, 225), QColor(150, 70, 210)};

void drawStarTile(QPainter &painter, int column, int row, int colourIndex)
{
    const QRectF cell(column * kTile, row * kTile, kTile, kTile);
    const QRectF tile = cell.adjusted(2, 2, -2, -2);
    // The index wraps around the six colours, so the border's 52 tiles (16 + 11 + 15 + 10) use
    // each colour several times.
    const QColor colour = kTileColours[colourIndex % std::size(kTileColours)];
    QLinearGradient face(tile.topLeft(), tile.bottomLeft());
    face.setColorAt(0, colour.lighter(125));
    face.setColorAt(1, colour.darker(110));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(tile, 7, 7);
    painter.setBrush(QColor(255, 255, 255, 235));
    // A star of radius 13.6 px, nudged 1.5 px below the tile's centre.
    painter.drawPath(starPath(tile.center() + QPointF(0, 1.5), kTile * 0.34));
}

} // namespace

namespace pictureArt {

void drawPanel(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, kColumns * kTile, kRows * kTile), Qt::white);
    painter.save();
    // Round the border clockwise so the colours run on without a seam.
    int colour = 0;
    for (int c = 0; c < kColumns; ++c)
        drawStarTile(painter, c, 0, colour++);
    for (int r = 1; r < kRows; ++r)
        drawStarTile(painter, kColumns - 1, r, colour++);
    for (int c = kColumns - 2; c >= 0; --c)
        drawStarTile(painter, c, kRows - 1, colour++);
    for (int r = kRows - 2; r >= 1; --r)
        drawStarTile(painter, 0, r, colour++);

    // Sits inside the ring of tiles with a 2 px gap: it starts at x = y = 42 and measures 556 ×
    // 396.
    const QRectF inner(kTile + 2, kTile + 2, (kColumns - 2) * kTile - 4, (kRows - 2) * kTile - 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 253, 242));
    painter.drawRoundedRect(inner, 8, 8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(225, 200, 120), 2));
    painter.drawRoundedRect(inner.adjusted(6, 6, -6, -6), 6, 6);
    painter.restore();
}

} // namespace pictureArt
