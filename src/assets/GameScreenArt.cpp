/*
 * Paints the game screen picture at its natural pixel size from the window layout in
 * ScreenGeometry, turning each twips rectangle into pixels and dressing it with the shared
 * pictureKit pieces. Layers go from back to front: sky, board frame, track band with its direction
 * arrows, clock and speed boxes, the buttons, and last the numbered question row, so later pieces
 * lie over earlier ones. Each piece is placed by its hotspot rectangle, so the drawn controls sit
 * under the places where the window takes clicks.
 */
#include "assets/PictureArt.h"
#include "assets/PictureKit.h"
#include "geometry/ScreenGeometry.h"

#include <QPainter>
#include <algorithm>

using namespace pictureKit;

namespace {

const QColor kBoardFace(252, 246, 212); // the board panel's own colour
const QColor kTrackFace(253, 234, 140); // the track panel's own colour
// Ten colours round the rainbow, each dark enough for white numbers.
const QColor kBoxColours[10] = {QColor(225, 55, 70),  QColor(240, 125, 25), QColor(215, 150, 0),  QColor(100, 170, 40),
                                QColor(30, 160, 100), QColor(20, 150, 185), QColor(35, 105, 215), QColor(85, 70, 205),
                                QColor(145, 60, 200), QColor(205, 55, 150)};

QRectF unite(const QRectF &a, const QRectF &b)
{
    return a.united(b);
}

// Little white arrows along the band's rim, pointing the way the tiles travel.
void drawTravelMarks(QPainter &painter, const QRectF &track, double rim)
{
    // The band's longer side sets the direction. Wider than tall means tiles run right to left
    // along it; otherwise they run top to bottom.
    const bool horizontal = track.width() > track.height();
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    // Arrow size follows the rim. With the rim of 12 that drawGameScreen passes, an arrow is about
    // 10 px across and 6.5 px long, so it fits inside the rim.
    const double size = rim * 0.42;
    const double step = 38;
    auto arrow = [&](const QPointF &tip) {
        QPainterPath p;
        if (horizontal) { // right to left
            p.moveTo(tip);
            p.lineTo(tip + QPointF(size * 1.3, -size));
            p.lineTo(tip + QPointF(size * 1.3, size));
        } else { // top to bottom
            p.moveTo(tip);
            p.lineTo(tip + QPointF(-size, -size * 1.3));
            p.lineTo(tip + QPointF(size, -size * 1.3));
        }
        p.closeSubpath();
        painter.drawPath(p);
    };
    if (horizontal) {
        for (double x = track.left() + 16; x < track.right() - 12; x += step) {
            // Tips sit rim/2 outside the band's edge, in the middle of the rim that drawFramedBox
            // draws. One row of arrows runs along each rim, 38 px apart.
            arrow(QPointF(x, track.top() - rim / 2));
            arrow(QPointF(x, track.bottom() + rim / 2));
        }
    } else {
        for (double y = track.top() + 22; y < track.bottom() - 4; y += step) {
            arrow(QPointF(track.left() - rim / 2, y));
            arrow(QPointF(track.right() + rim / 2, y));
        }
    }
    painter.restore();
}

void drawQuestionBoxes(QPainter &painter, const ScreenGeometry &geometry)
{
    QRectF all;
    // A default QRectF is null, so the first hotspot starts the union and each later one widens it
    // until it holds every hotspot.
    for (const twips::Rect &box : geometry.questionBoxes)
        all = all.isNull() ? pixels(box) : all.united(pixels(box));
    // A tray that holds the ten boxes together.
    const QRectF tray = all.adjusted(-12, -8, 12, 8);
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 230), 2));
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.drawRoundedRect(tray, 16, 16);
    painter.restore();
    // The hotspots' tops differ by a few pixels; the drawn boxes share one top and
    // one bottom that hold every hotspot, so the row looks straight.
    for (int i = 0; i < 10; ++i) {
        const QRectF hotspot = pixels(geometry.questionBoxes[i]);
        const QRectF box(hotspot.left(), all.top(), hotspot.width(), all.height());
        // Box i gets colour i and the number i+1, so the boxes read 1 to 10 in the order of
        // questionBoxes.
        drawButton(painter, box, kBoxColours[i], QString::number(i + 1), 44);
    }
}

double captionSize(const QRectF &button)
{
    // The caption is 60% of the button's height, capped at 46 px. A 50 px button gets 30; an 80 px
    // button gets 46 instead of 48.
    return std::min(46.0, button.height() * 0.6);
}

} // namespace

namespace pictureArt {

void drawGameScreen(QPainter &painter, const ScreenGeometry &geometry, const QString &viewCaption,
                    bool operatorControls)
{
    // The whole client area in pixels, which is the area the sky covers.
    const QRectF whole(0, 0, geometry.clientWidth / twips::kPerPixel, geometry.clientHeight / twips::kPerPixel);
    fillSky(painter, whole, QColor(140, 200, 250), QColor(232, 246, 255));

    drawFramedBox(painter, pixels(geometry.board), 12, colours::frame, kBoardFace);
    painter.save();
    painter.setPen(QPen(colours::gold, 2));
    painter.setBrush(Qt::NoBrush);
    // A thin gold ring 5 px outside the board's face, lying on its 12 px rim.
    painter.drawRoundedRect(pixels(geometry.board).adjusted(-5, -5, 5, 5), 6, 6);
    painter.restore();

    const double trackRim = 12;
    drawFramedBox(painter, pixels(geometry.track), trackRim, colours::track, kTrackFace);
    drawTravelMarks(painter, pixels(geometry.track), trackRim);

    // The clock box encloses the clock and both length buttons, so the three read as one control.
    const QRectF clock = unite(pixels(geometry.clock), unite(pixels(geometry.lengthUp), pixels(geometry.lengthDown)));
    drawFramedBox(painter, clock.adjusted(-6, -5, 5, 5), 6, colours::frame, Qt::white);
    // The room's copy skips the speed box. END below is skipped on the same flag, although its
    // rectangle is still computed.
    if (operatorControls) {
        const QRectF speed = unite(pixels(geometry.speedCaption), pixels(geometry.speedList));
        drawFramedBox(painter, speed.adjusted(-5, -4, 4, 4), 5, colours::frame, colours::cream);
    }

    const QRectF start = pixels(geometry.start);
    const QRectF view = pixels(geometry.showVerse);
    const QRectF score = pixels(geometry.showScore);
    const QRectF end = pixels(geometry.end);
    // The two Korean captions share one size so that neither looks louder.
    const double korean = std::min(captionSize(view), captionSize(score));
    drawButton(painter, start, colours::start, QStringLiteral("START"), captionSize(start));
    drawButton(painter, view, colours::view, viewCaption, korean);
    drawButton(painter, score, colours::score, QStringLiteral("점수보기"), korean);
    if (operatorControls)
        drawButton(painter, end, colours::end, QStringLiteral("END"), captionSize(end));

    // Drawn last, so the tray and the boxes lie over everything drawn before them.
    drawQuestionBoxes(painter, geometry);
}

} // namespace pictureArt
