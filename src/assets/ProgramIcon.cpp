/*
 * Produces the program's icon as a 32 × 32 and a 16 × 16 image drawn with plain fills and
 * polygons, then snaps each image to the sixteen-colour palette. programIconImages returns both
 * images, programIcon wraps them as the pixmaps of one QIcon, and programIconImage scales one of
 * them to any requested size.
 */
#include "assets/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <array>

namespace {

// The sixteen colours of the classic VGA palette: the icon uses only these.
constexpr std::array<QRgb, 16> kPalette{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kOlive(128, 128, 0);
const QColor kGray(128, 128, 128);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);

QPolygon polygon(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

// A gold cross rising from an open Bible, drawn pixel by pixel for each size.
QImage drawLarge()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Darker bars, one pixel wider on each side, form the cross's edge. The lighter bars and a
    // one-pixel highlight are drawn on top of them.
    p.fillRect(13, 0, 6, 18, kOlive);
    p.fillRect(6, 4, 20, 6, kOlive);
    p.fillRect(14, 1, 4, 16, kYellow);
    p.fillRect(7, 5, 18, 4, kYellow);
    p.fillRect(14, 1, 1, 16, kWhite);

    p.setPen(kBlack);
    p.setBrush(kMaroon);
    // The cover is drawn first, then each page as its own polygon over it, all outlined in black
    // by the pen.
    p.drawPolygon(polygon({{0, 19}, {15, 22}, {16, 22}, {31, 19}, {31, 29}, {16, 31}, {15, 31}, {0, 29}}));
    p.setBrush(kWhite);
    p.drawPolygon(polygon({{2, 16}, {15, 19}, {15, 29}, {2, 26}}));
    p.drawPolygon(polygon({{16, 19}, {29, 16}, {29, 26}, {16, 29}}));
    p.setPen(kGray);
    // Three grey slanted lines on each page, mirrored about the spine: the left page's lines run
    // from (4, y) down to (13, y+2), and the right page's run up from (18, y+2) to (27, y).
    for (int line = 0; line < 3; ++line) {
        const int y = 19 + 2 * line;
        p.drawLine(4, y, 13, y + 2);
        p.drawLine(18, y + 2, 27, y);
    }
    return image;
}

QImage drawSmall()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(6, 0, 4, 10, kOlive);
    p.fillRect(3, 2, 10, 4, kOlive);
    p.fillRect(7, 1, 2, 8, kYellow);
    p.fillRect(4, 3, 8, 2, kYellow);

    p.setPen(kBlack);
    p.setBrush(kMaroon);
    p.drawPolygon(polygon({{0, 10}, {7, 12}, {8, 12}, {15, 10}, {15, 14}, {8, 15}, {7, 15}, {0, 14}}));
    p.setBrush(kWhite);
    p.drawPolygon(polygon({{1, 8}, {7, 10}, {7, 14}, {1, 12}}));
    p.drawPolygon(polygon({{8, 10}, {14, 8}, {14, 12}, {8, 14}}));
    return image;
}

// Every pixel onto the palette: fully transparent or one of the sixteen colours.
QImage toPalette(const QImage &drawn)
{
    QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Alpha below 128 becomes fully transparent and anything else fully opaque, so no
            // half-transparent pixel is left after this pass.
            if (qAlpha(pixel) < 128) {
                image.setPixel(x, y, 0);
                continue;
            }
            QRgb best = kPalette[0];
            int bestDistance = INT_MAX;
            // The nearest palette entry is chosen by squared RGB distance. On a tie the earlier
            // entry wins, because only a strictly smaller distance replaces the current best.
            for (QRgb colour : kPalette) {
                const int dr = qRed(pixel) - qRed(colour);
                const int dg = qGreen(pixel) - qGreen(colour);
                const int db = qBlue(pixel) - qBlue(colour);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = colour;
                }
            }
            image.setPixel(x, y, best);
        }
    }
    return image;
}

} // namespace

QList<QImage> programIconImages()
{
    // The large image comes first, then the small one.
    return {toPalette(drawLarge()), toPalette(drawSmall())};
}

QIcon programIcon()
{
    QIcon icon;
    for (const QImage &image : programIconImages())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QImage programIconImage(int size)
{
    // Sizes that are multiples of 32 start from the 32 px art, and all others from the 16 px art.
    // Nearest-neighbour scaling keeps the pixels hard: 64 doubles the large image, 48 triples the
    // small one, and 24 stretches the small one by 1.5.
    const QImage drawn = toPalette(size % 32 == 0 ? drawLarge() : drawSmall());
    return drawn.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
