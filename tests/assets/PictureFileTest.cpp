/*
 * Tests the pictureFile encode and map round trip. A 37×5 opaque gradient is written to a file and
 * read back pixel for pixel, both by map and by Qt's own BMP reader. Broken or foreign files each
 * map to a null image, and encoding a picture with a transparent pixel gives no bytes.
 */
#include "assets/PictureFile.h"
#include "TestFolder.h"

#include <QImageReader>
#include <gtest/gtest.h>

namespace {
QImage sample()
{
    QImage image(37, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7, y * 50, 255 - x));
    return image;
}
} // namespace

TEST(PictureFile, AnOpaquePictureComesBackPixelForPixelAndIsAPlainBmp)
{
    TestFolder folder;
    const QByteArray file = pictureFile::encode(sample());
    folder.write("p.bmp", file);
    const QImage mapped = pictureFile::map(folder.file("p.bmp"));
    ASSERT_EQ(mapped.size(), QSize(37, 5));
    EXPECT_EQ(mapped.convertToFormat(QImage::Format_RGB32), sample());
    // Any image reader shows the same picture.
    QImageReader reader(folder.file("p.bmp"), "bmp");
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), sample());
}

TEST(PictureFile, WhatIsNotSuchAFileGivesNoPicture)
{
    TestFolder folder;
    const QByteArray file = pictureFile::encode(sample());
    QByteArray otherDepth = file;
    // Byte 28 is the 14-byte BMP file header plus 14 bytes into the info header, where the
    // bits-per-pixel field sits. Only the depth changes, so map must refuse files of any depth it
    // does not write.
    otherDepth[14 + 14] = 24;
    const std::pair<const char *, QByteArray> cases[] = {
        {"cut short", file.left(file.size() - 1)},
        {"headers only", file.left(64)},
        {"not a BMP", QByteArray(file.size(), 'x')},
        {"another depth", otherDepth},
        {"empty", {}},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        folder.write("p.bmp", bytes);
        EXPECT_TRUE(pictureFile::map(folder.file("p.bmp")).isNull());
    }
    // A file that does not exist gives a null image too, not an error.
    EXPECT_TRUE(pictureFile::map(folder.file("missing.bmp")).isNull());

    QImage seeThrough = sample().convertToFormat(QImage::Format_ARGB32);
    seeThrough.setPixel(3, 3, qRgba(0, 0, 0, 0));
    EXPECT_TRUE(pictureFile::encode(seeThrough).isEmpty()) << "only opaque pictures are written";
}
