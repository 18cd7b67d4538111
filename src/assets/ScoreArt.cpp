/*
 * Paints the 550 × 500 score picture in layers from back to front: a pale sunburst with a glow,
 * then confetti and sparkles, a smiling star, a blue speech bubble whose tail reaches towards the
 * star, the caption, and last a double frame. Each layer paints over the ones before it, so the
 * order of calls in drawScore sets what covers what. The helpers share only the file's constants.
 * kWhole bounds the fills and the frame, and kBubble fixes both the bubble's body and where its
 * tail starts.
 */
#include "assets/PictureArt.h"
#include "assets/PictureKit.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

using namespace pictureKit;

namespace {

const QRectF kWhole(0, 0, 550, 500);
// The score label lies at 174, 68, 325 × 93 on the verse screen and at 124, 70,
// 379 × 101 on the name screen; the bubble holds both with room to spare.
const QRectF kBubble(92, 40, 440, 160);
const QColor kBubbleColour(35, 85, 205);

// Fills the canvas, then paints 12 light wedges that reach 700 px out, past every corner from the
// centre used here, so no wedge ends inside the picture.
void drawSunburst(QPainter &painter, const QPointF &centre)
{
    painter.fillRect(kWhole, QColor(255, 238, 160));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 226, 120));
    const int rays = 24;
    // Stepping by 2 paints wedge i from i/24 to (i+1)/24 of a turn and leaves the next one as
    // background, so 15° rays alternate with 15° gaps.
    for (int i = 0; i < rays; i += 2) {
        const double a = 2 * M_PI * i / rays;
        const double b = 2 * M_PI * (i + 1) / rays;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(700 * std::cos(a), 700 * std::sin(a)));
        ray.lineTo(centre + QPointF(700 * std::cos(b), 700 * std::sin(b)));
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    // Fades from nearly white at the centre to transparent at 300 px, softening the point where
    // the rays meet.
    QRadialGradient glow(centre, 300);
    glow.setColorAt(0, QColor(255, 255, 240, 200));
    glow.setColorAt(1, QColor(255, 255, 240, 0));
    painter.fillRect(kWhole, glow);
    painter.restore();
}

void drawConfetti(QPainter &painter)
{
    // The positions, angles and colours are fixed, so the confetti comes out the same in every
    // rendering.
    struct Piece {
        double x, y, angle;
        QColor colour;
    };
    const Piece pieces[] = {
        {30, 30, 20, QColor(230, 60, 80)},    {520, 230, -30, QColor(40, 170, 80)},
        {40, 230, 60, QColor(30, 120, 225)},  {300, 240, 15, QColor(150, 70, 210)},
        {500, 460, -50, QColor(230, 60, 80)}, {280, 460, 35, QColor(30, 120, 225)},
        {520, 20, 70, QColor(250, 150, 30)},  {20, 470, -20, QColor(150, 70, 210)},
        {380, 470, 80, QColor(40, 170, 80)},  {470, 400, 10, QColor(250, 150, 30)},
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const Piece &piece : pieces) {
        // The inner save and restore undo this piece's translate and rotate, so the next piece
        // starts from the untransformed painter. The outer pair keeps the pen change from leaking
        // out.
        painter.save();
        painter.translate(piece.x, piece.y);
        painter.rotate(piece.angle);
        painter.setBrush(piece.colour);
        // The rectangle is centred on the origin, so the rotation turns each piece about its own
        // middle.
        painter.drawRoundedRect(QRectF(-8, -4, 16, 8), 2, 2);
        painter.restore();
    }
    painter.restore();
    for (const QPointF &at : {QPointF(60, 250), QPointF(255, 215), QPointF(520, 330), QPointF(320, 420)})
        drawSparkle(painter, at, 11, Qt::white);
}

// A smiling star: the one who tells the score.
void drawStarFriend(QPainter &painter, const QPointF &centre, double radius)
{
    // The shadow and the body are both drawn from this one outline, so they line up.
    const QPainterPath star = starPath(centre, radius, 0.52);
    painter.save();
    drawShadow(painter, star, 6);
    // The gradient's centre is moved up and to the left of the star's centre, so the highlight
    // falls on the upper left.
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.4), radius * 1.3);
    body.setColorAt(0, QColor(255, 240, 120));
    body.setColorAt(1, QColor(250, 170, 20));
    painter.setPen(QPen(QColor(200, 110, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(body);
    painter.drawPath(star);

    const double eye = radius * 0.08;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours::ink);
    painter.drawEllipse(centre + QPointF(-radius * 0.17, -radius * 0.05), eye, eye * 1.3);
    painter.drawEllipse(centre + QPointF(radius * 0.17, -radius * 0.05), eye, eye * 1.3);
    painter.setBrush(QColor(255, 130, 130, 170));
    painter.drawEllipse(centre + QPointF(-radius * 0.3, radius * 0.12), eye * 1.3, eye * 0.8);
    painter.drawEllipse(centre + QPointF(radius * 0.3, radius * 0.12), eye * 1.3, eye * 0.8);
    painter.setPen(QPen(colours::ink, radius * 0.05, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree. The arc starts at 200° and sweeps 140° to
    // 340°, which is the lower part of the ellipse, centred on 270°.
    const QRectF smile(centre.x() - radius * 0.16, centre.y() + radius * 0.02, radius * 0.32, radius * 0.22);
    painter.drawArc(smile, 200 * 16, 140 * 16);
    painter.restore();
}

// Both ends of the tail start 10 px above the body's bottom edge, at 95 and 150 px from its left,
// so the tail overlaps the body. united() merges the two paths into one outline, so the stroke
// shows no seam where they join.
void drawBubble(QPainter &painter, const QPointF &tailTip)
{
    QPainterPath body;
    body.addRoundedRect(kBubble, 48, 48);
    QPainterPath tail;
    tail.moveTo(kBubble.left() + 95, kBubble.bottom() - 10);
    tail.quadTo(kBubble.left() + 95, kBubble.bottom() + 30, tailTip.x(), tailTip.y());
    tail.quadTo(kBubble.left() + 125, kBubble.bottom() + 20, kBubble.left() + 150, kBubble.bottom() - 10);
    tail.closeSubpath();
    const QPainterPath bubble = body.united(tail);

    painter.save();
    drawShadow(painter, bubble, 7);
    // The bubble is drawn twice. A 12 px white stroke goes first, then the fill with a 3 px ink
    // outline. The fill covers the inner 6 px of the white stroke, so a white rim shows only
    // outside the ink line.
    painter.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bubble);
    QLinearGradient fill(kBubble.topLeft(), kBubble.bottomLeft());
    fill.setColorAt(0, kBubbleColour.lighter(120));
    fill.setColorAt(1, kBubbleColour.darker(120));
    painter.setPen(QPen(colours::ink, 3));
    painter.setBrush(fill);
    painter.drawPath(bubble);
    painter.restore();
}

} // namespace

namespace pictureArt {

void drawScore(QPainter &painter)
{
    drawSunburst(painter, QPointF(170, 380));
    drawConfetti(painter);
    drawStarFriend(painter, QPointF(140, 375), 105);
    drawBubble(painter, QPointF(150, 272));
    // The caption sits below the bubble, to the right of the star. The bubble is left empty for
    // the score label that the screens place over it.
    drawCentredText(painter, QRectF(255, 255, 280, 120), QStringLiteral("점수는"), 84, colours::end, Qt::white, 6);

    // The same frame as the game boards.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours::frame, 10));
    // Insetting by 5 px, half the 10 px pen width, puts the stroke's outer edge exactly on the
    // canvas edge. The 2 px gold line runs inside it, 12 px in.
    painter.drawRect(kWhole.adjusted(5, 5, -5, -5));
    painter.setPen(QPen(colours::gold, 2));
    painter.drawRect(kWhole.adjusted(12, 12, -12, -12));
    painter.restore();
}

} // namespace pictureArt
