#include "assets/PictureFile.h"

#include <QFile>
#include <QSysInfo>
#include <QtEndian>
#include <cstring>

namespace pictureFile {

namespace {
constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;
// The pixels start past both headers at a multiple of 16, so that the rows are
// aligned as an image's must be.
constexpr int kPixelsAt = 64;

void put16(QByteArray &bytes, qsizetype at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

quint32 get32(const uchar *bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

void unmap(void *file)
{
    delete static_cast<QFile *>(file);
}
} // namespace

QByteArray encode(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || !isOpaque(image))
        return {};
    const qsizetype row = qsizetype(image.width()) * 4;
    const qsizetype pixels = row * image.height();
    QByteArray bytes(kPixelsAt + pixels, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, quint32(bytes.size()));
    put32(bytes, 10, kPixelsAt);
    put32(bytes, kFileHeader, kInfoHeader);
    put32(bytes, kFileHeader + 4, quint32(image.width()));
    put32(bytes, kFileHeader + 8, quint32(-image.height())); // negative: rows top-down
    put16(bytes, kFileHeader + 12, 1);                       // planes
    put16(bytes, kFileHeader + 14, 32);                      // bits per pixel, no compression
    put32(bytes, kFileHeader + 20, quint32(pixels));
    // A little-endian 0xffRRGGBB is the bytes B, G, R, 255: BMP's order.
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < opaque.height(); ++y)
        std::memcpy(bytes.data() + kPixelsAt + row * y, opaque.constScanLine(y), size_t(row));
    return bytes;
}

QImage map(const QString &path)
{
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return {};
    auto *file = new QFile(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() < kPixelsAt) {
        delete file;
        return {};
    }
    const uchar *bytes = file->map(0, file->size());
    if (!bytes || bytes[0] != 'B' || bytes[1] != 'M' || get32(bytes + 10) != kPixelsAt ||
        get32(bytes + kFileHeader) != kInfoHeader || qFromLittleEndian<quint16>(bytes + kFileHeader + 14) != 32 ||
        get32(bytes + kFileHeader + 16) != 0) {
        delete file;
        return {};
    }
    const qint64 width = qint32(get32(bytes + kFileHeader + 4));
    const qint64 height = -qint64(qint32(get32(bytes + kFileHeader + 8)));
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || file->size() < kPixelsAt + width * height * 4) {
        delete file;
        return {};
    }
    // The image only reads the mapped pixels (a write would copy them first); the
    // file is unmapped and closed with the image's last copy.
    return QImage(bytes + kPixelsAt, int(width), int(height), width * 4, QImage::Format_RGB32, unmap, file);
}

} // namespace pictureFile
