/*
 * Writes a .ico file by hand: a 6-byte header, one 16-byte directory entry per kept image, then
 * each image's PNG bytes in the same order as the entries.
 */
#include "assets/IconFile.h"

#include <QBuffer>
#include <QtEndian>

namespace {
void appendLittle16(QByteArray &out, quint16 value)
{
    const quint16 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), 2);
}

void appendLittle32(QByteArray &out, quint32 value)
{
    const quint32 little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&little), 4);
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}
} // namespace

QByteArray iconFile(const QList<QImage> &images)
{
    QList<QImage> kept;
    for (const QImage &image : images) {
        // Null images and images with a side over 256 are dropped before the count is written, so
        // the header count matches the number of entries.
        if (!image.isNull() && image.width() <= 256 && image.height() <= 256)
            kept.append(image);
    }
    constexpr int kHeader = 6;
    constexpr int kEntry = 16;
    QByteArray head;
    QByteArray data;
    appendLittle16(head, 0); // reserved
    appendLittle16(head, 1); // an icon, not a cursor
    appendLittle16(head, quint16(kept.size()));
    for (const QImage &image : kept) {
        const QByteArray encoded = png(image);
        // A byte holds at most 255, so a side of 256 is written as 0.
        head.append(char(image.width() == 256 ? 0 : image.width())); // 0 stands for 256
        head.append(char(image.height() == 256 ? 0 : image.height()));
        head.append(char(0)); // no palette
        head.append(char(0));
        appendLittle16(head, 1);  // planes
        appendLittle16(head, 32); // bits per pixel
        appendLittle32(head, quint32(encoded.size()));
        // This PNG's offset from the start of the file: the header, all entries, then the PNGs
        // already appended. With two images, the first begins at 6 + 32 = 38.
        appendLittle32(head, quint32(kHeader + kEntry * kept.size() + data.size()));
        data += encoded;
    }
    return head + data;
}
