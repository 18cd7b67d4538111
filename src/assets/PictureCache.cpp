/*
 * Keeps one ready image per picture kind and effective scale, so that paint events only copy the
 * clipped part of it. paint falls back to the vector artwork when the painter scales or rotates.
 * Otherwise it looks in the cache, fills a miss from the picture's file (only at exactly one image
 * pixel per natural pixel) or from render, and then draws. The cache is a single static table
 * shared by every caller; it is emptied whole when full or by clear.
 */
#include "assets/PictureCache.h"

#include "assets/PictureFile.h"
#include "services/ProgramFolder.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace pictureCache {

namespace {

struct Key {
    Kind kind;
    qint64 milliScale; // scale × device pixel ratio, in thousandths
    friend bool operator==(const Key &, const Key &) = default;
};

// Lets Key be used in QHash. Both fields go into the hash, so equal keys hash alike.
size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(key.kind), key.milliScale);
}

// A projector changes scale rarely; a few sizes per picture are plenty.
constexpr qsizetype kMaxImages = 12;

QHash<Key, QImage> &images()
{
    // Built on first use and shared by every caller of paint; only a full cache or clear empties
    // it.
    static QHash<Key, QImage> cache;
    return cache;
}

// The picture drawn at the build, or a null image when there is none of that size.
QImage readPictureFile(Kind kind, QSize size)
{
    const QString name = fileName(kind);
    if (name.isEmpty())
        return {};
    const QImage image = pictureFile::map(ProgramFolder::file(name));
    // A file of any other size than the natural one is ignored, and the picture is rendered
    // instead.
    return image.size() == size ? image : QImage();
}

} // namespace

QImage render(QSize size, double pixelScale, const std::function<void(QPainter &)> &art)
{
    // The small subtraction stops a product that lands a hair over a whole number from rounding up
    // an extra pixel. For example, 640 × 1.5 gives 960 wide, not 961.
    const QSize pixels(static_cast<int>(std::ceil(size.width() * pixelScale - 1e-6)),
                       static_cast<int>(std::ceil(size.height() * pixelScale - 1e-6)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixelScale, pixelScale);
    art(painter);
    return image;
}

QString fileName(Kind kind)
{
    switch (kind) {
    case Kind::Title:
        return QStringLiteral("title.bmp");
    case Kind::VerseScreen:
        return QStringLiteral("verse-screen.bmp");
    case Kind::NameScreen:
        return QStringLiteral("name-screen.bmp");
    case Kind::Score:
        return QStringLiteral("score.bmp");
    case Kind::Panel:
        return QStringLiteral("panel.bmp");
    case Kind::VerseAudienceScreen:
    case Kind::NameAudienceScreen:
        // The room's screens have no file, so paint always renders them.
        return {};
    }
    return {};
}

void paint(QPainter &painter, Kind kind, QSize size, double scale, const std::function<void(QPainter &)> &art)
{
    if (painter.worldTransform().type() > QTransform::TxTranslate) {
        // A rotated or scaled painter gets the vector artwork itself, never a zoomed image.
        painter.save();
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        art(painter);
        painter.restore();
        return;
    }
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Scale and device ratio combine into one key. Scale 1.5 on a ratio-2 screen keys at 3000,
    // while scale 0.5 at ratio 2 keys at 1000, the one value that tries the file.
    const Key key{kind, std::llround(scale * ratio * 1000)};
    auto found = images().constFind(key);
    if (found == images().constEnd()) {
        // When the cache is full, every image is dropped rather than just one, and the new image
        // starts the table again.
        if (images().size() >= kMaxImages)
            images().clear();
        QImage image = key.milliScale == 1000 ? readPictureFile(kind, size) : QImage();
        if (image.isNull())
            image = render(size, scale * ratio, art);
        // With the ratio set, deviceIndependentSize below is measured in the painter's logical
        // pixels.
        image.setDevicePixelRatio(ratio);
        found = images().insert(key, image);
    }
    const QImage &image = *found;
    QRectF area(QPointF(0, 0), image.deviceIndependentSize());
    if (painter.hasClipping())
        area = area.intersected(QRectF(painter.clipBoundingRect().toAlignedRect()));
    if (area.isEmpty())
        return;
    // The source rectangle is in image pixels: the logical area multiplied by the device ratio.
    const QRectF source(area.topLeft() * ratio, area.size() * ratio);
    painter.drawImage(area, image, source);
}

void clear()
{
    images().clear();
}

} // namespace pictureCache
