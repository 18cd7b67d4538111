/*
 * Paints the title picture. Its size and the rectangles of its three buttons come from
 * startGeometry, so the drawn buttons fall exactly on the window's clickable areas. The drawing
 * goes from back to front: sky, rays, clouds, hills, the title, the subtitle ribbon, an open book,
 * word tiles and sparkles, with the buttons last so that nothing covers them. drawWordTile is also
 * part of the public pictureArt namespace.
 */
#include "assets/PictureArt.h"
#include "assets/PictureKit.h"
#include "geometry/StartGeometry.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

using namespace pictureKit;

namespace {

const QColor kVerseButton(240, 100, 40);
const QColor kNameButton(20, 160, 120);
// This class-book purple is the same colour as classBookLook::kChosen.
const QColor kClassBookButton(110, 90, 210);

// Three overlapping ellipses are merged by WindingFill and simplified() into one outline. Without
// that, the semi-transparent white would be painted twice, and look darker, where the ellipses
// overlap.
void drawCloud(QPainter &painter, const QPointF &at, double size)
{
    QPainterPath cloud;
    cloud.addEllipse(at + QPointF(0, 0), size * 0.55, size * 0.38);
    cloud.addEllipse(at + QPointF(size * 0.45, -size * 0.18), size * 0.5, size * 0.45);
    cloud.addEllipse(at + QPointF(size * 0.95, 0), size * 0.5, size * 0.35);
    cloud.setFillRule(Qt::WindingFill);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawPath(cloud.simplified());
    painter.restore();
}

// Draws 18 rays, each 10° wide and spaced 20° apart. Every ray is filled with the same radial
// glow, so although a ray is drawn to 400 px it fades to transparent at 260 px.
void drawRays(QPainter &painter, const QPointF &centre)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QRadialGradient glow(centre, 260);
    glow.setColorAt(0, QColor(255, 250, 210, 150));
    glow.setColorAt(1, QColor(255, 250, 210, 0));
    const int rays = 18;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * M_PI * i / rays;
        const double b = a + M_PI / rays;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + QPointF(400 * std::cos(a), 400 * std::sin(a)));
        ray.lineTo(centre + QPointF(400 * std::cos(b), 400 * std::sin(b)));
        ray.closeSubpath();
        painter.setBrush(glow);
        painter.drawPath(ray);
    }
    painter.restore();
}

// The back hill is painted first and the front hill over it. Both paths close along y = 480, the
// bottom of the picture.
void drawHills(QPainter &painter)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath back;
    back.moveTo(0, 430);
    back.cubicTo(140, 380, 300, 400, 420, 420);
    back.cubicTo(520, 436, 590, 400, 640, 395);
    back.lineTo(640, 480);
    back.lineTo(0, 480);
    painter.setBrush(QColor(150, 215, 110));
    painter.drawPath(back);
    QPainterPath front;
    front.moveTo(0, 455);
    front.cubicTo(160, 425, 330, 470, 460, 450);
    front.cubicTo(540, 440, 600, 448, 640, 440);
    front.lineTo(640, 480);
    front.lineTo(0, 480);
    painter.setBrush(QColor(95, 185, 80));
    painter.drawPath(front);
    painter.restore();
}

// An open Bible seen from the front and a little above.
void drawBook(QPainter &painter, const QPointF &centre)
{
    // Each page is 105 × 82, and the tops of the pages sit at centre.y − 41.
    const double w = 105; // one page
    const double h = 82;
    const double cx = centre.x();
    const double top = centre.y() - h / 2;

    painter.save();
    painter.setPen(Qt::NoPen);

    // The cover reaches 8 px past each outer page edge and below the pages, so a red rim shows
    // around them. The shadow comes from the cover's outline alone.
    QPainterPath cover;
    cover.moveTo(cx, top + 14);
    cover.cubicTo(cx - 40, top - 2, cx - 85, top + 2, cx - w - 8, top + 10);
    cover.lineTo(cx - w - 8, top + h + 16);
    cover.cubicTo(cx - 70, top + h + 6, cx - 30, top + h + 8, cx, top + h + 22);
    cover.cubicTo(cx + 30, top + h + 8, cx + 70, top + h + 6, cx + w + 8, top + h + 16);
    cover.lineTo(cx + w + 8, top + 10);
    cover.cubicTo(cx + 85, top + 2, cx + 40, top - 2, cx, top + 14);
    drawShadow(painter, cover, 6);
    painter.setBrush(QColor(150, 40, 50));
    painter.drawPath(cover);

    // Builds one page from the spine at cx. A side of −1 mirrors it to the left and +1 draws it to
    // the right.
    auto page = [&](double side) {
        QPainterPath p;
        p.moveTo(cx, top + 10);
        p.cubicTo(cx + side * 40, top - 8, cx + side * 80, top - 4, cx + side * w, top + 4);
        p.lineTo(cx + side * w, top + h + 6);
        p.cubicTo(cx + side * 70, top + h - 4, cx + side * 30, top + h, cx, top + h + 14);
        p.closeSubpath();
        return p;
    };
    for (double side : {-1.0, 1.0}) {
        // The gradient runs across the page from the spine: darker at the fold, close to white by
        // 15 % of the width.
        QLinearGradient paper(QPointF(cx, 0), QPointF(cx + side * w, 0));
        paper.setColorAt(0, QColor(225, 215, 190));
        paper.setColorAt(0.15, QColor(255, 252, 240));
        paper.setColorAt(1, QColor(250, 245, 228));
        painter.setBrush(paper);
        painter.drawPath(page(side));
        // Lines of print.
        painter.setPen(QPen(QColor(150, 150, 170), 2, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 6; ++line) {
            // Six lines spaced 10.5 px apart start at top + 18, so the last one lies at top +
            // 70.5, inside the page's bottom edge at top + 82. On the right page the last line
            // ends 30 px short.
            const double y = top + 18 + line * 10.5;
            const double from = side < 0 ? cx - w + 14 : cx + 16;
            const double to = side < 0 ? cx - 16 : cx + w - 14 - (line == 5 ? 30 : 0);
            painter.drawLine(QPointF(from, y + (side < 0 ? 0 : 0)), QPointF(to, y));
        }
        // The pen is cleared so that the next page and the cross are drawn without an outline.
        painter.setPen(Qt::NoPen);
    }
    // A gold cross over the left page and a ribbon bookmark from the spine.
    painter.setBrush(QColor(230, 170, 20));
    // Both bars of the cross are centred on x = cx − 54. The crossbar spans top + 31 to top + 39,
    // which places it 11 px below the top of the 44 px upright.
    painter.drawRoundedRect(QRectF(cx - 58, top + 20, 8, 44), 2, 2);
    painter.drawRoundedRect(QRectF(cx - 71, top + 31, 34, 8), 2, 2);
    painter.setBrush(QColor(210, 30, 50));
    QPainterPath ribbon;
    // The ribbon hangs from the bottom of the spine. Its end is notched: the point at top + h + 42
    // sits between the two tips at top + h + 48 and top + h + 50.
    ribbon.moveTo(cx + 2, top + h + 12);
    ribbon.lineTo(cx + 12, top + h + 48);
    ribbon.lineTo(cx + 6, top + h + 42);
    ribbon.lineTo(cx - 1, top + h + 50);
    ribbon.lineTo(cx - 6, top + h + 13);
    ribbon.closeSubpath();
    painter.drawPath(ribbon);
    painter.restore();
}

} // namespace

namespace pictureArt {

void drawTitle(QPainter &painter)
{
    const QRectF whole(0, 0, startGeometry::kPictureWidth, startGeometry::kPictureHeight);
    const QRectF verse = pixels(startGeometry::kVerseButton);
    const QRectF name = pixels(startGeometry::kNameButton);
    // The artwork is centred over the two buttons, not over the picture.
    const double middle = (verse.left() + name.right()) / 2;

    fillSky(painter, whole, QColor(80, 160, 235), QColor(205, 235, 255));
    drawRays(painter, QPointF(middle, 225));
    drawCloud(painter, QPointF(40, 60), 70);
    drawCloud(painter, QPointF(520, 40), 60);
    drawCloud(painter, QPointF(560, 250), 40);
    drawHills(painter);

    // The title box is 520 px wide and centred on middle, like the ribbon and the book below it.
    drawCentredText(painter, QRectF(middle - 260, 14, 520, 84), QStringLiteral("Korvanel"), 72, Qt::white, colours::ink,
                    5);
    // The subtitle on a gold ribbon.
    const QRectF ribbon(middle - 135, 96, 270, 44);
    QPainterPath band;
    // A corner radius of 22, half of the 44 px height, gives the band fully round ends.
    band.addRoundedRect(ribbon, 22, 22);
    painter.save();
    drawShadow(painter, band, 4);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(colours::gold);
    painter.drawPath(band);
    painter.restore();
    drawCentredText(painter, ribbon, QStringLiteral("성경 암송 퀴즈"), 30, colours::ink);

    drawBook(painter, QPointF(middle, 232));
    drawWordTile(painter, QPointF(98, 215), 64, -10, QStringLiteral("믿음"));
    drawWordTile(painter, QPointF(505, 175), 64, 8, QStringLiteral("소망"));
    drawWordTile(painter, QPointF(498, 268), 58, -6, QStringLiteral("사랑"));

    for (const QPointF &at : {QPointF(178, 165), QPointF(430, 150), QPointF(30, 300), QPointF(600, 330),
                              QPointF(440, 300), QPointF(160, 290)})
        drawSparkle(painter, at, 9, QColor(255, 255, 255, 230));

    drawButton(painter, verse, kVerseButton, QStringLiteral("성경구절"), 40);
    drawButton(painter, name, kNameButton, QStringLiteral("인명지명"), 40);
    // The class-book button takes 22-point text, against 40 for the two game buttons.
    drawButton(painter, pixels(startGeometry::kClassBookButton), kClassBookButton, QStringLiteral("반 관리"), 22);
}

// Translating and then rotating turns the tile about its own centre. The shadow, the shape and the
// word are all drawn in that turned frame, and restore() undoes it. The text is sized at 42 % of
// the tile.
void drawWordTile(QPainter &painter, const QPointF &centre, double size, double angle, const QString &word)
{
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    const QRectF tile(-size / 2, -size / 2, size, size);
    QPainterPath shape;
    shape.addRoundedRect(tile, size * 0.16, size * 0.16);
    drawShadow(painter, shape, 4);
    painter.setPen(QPen(QColor(60, 110, 60), 2.5));
    painter.setBrush(QColor(232, 248, 183));
    painter.drawPath(shape);
    drawCentredText(painter, tile, word, size * 0.42, QColor(0, 0, 230));
    painter.restore();
}

} // namespace pictureArt
