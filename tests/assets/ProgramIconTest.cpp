/*
 * Checks the program icon. Its 32 and 16 pixel images must hold only fully opaque or fully
 * transparent pixels, use between four and sixteen colours, and cover more than a third of the
 * square. programIconImage at the larger desktop sizes must be the drawn image enlarged by
 * whole-pixel replication.
 */
#include "assets/ProgramIcon.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(ProgramIcon, Has32And16PixelImagesOfAtMostSixteenColours)
{
    const QIcon icon = programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int side : {32, 16}) {
        SCOPED_TRACE(side);
        ASSERT_TRUE(sizes.contains(QSize(side, side)));
        const QImage image = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(side, side));
        QSet<QRgb> colours;
        int opaque = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Any partly transparent pixel fails, so edges may not be anti-aliased.
                EXPECT_TRUE(qAlpha(pixel) == 0 || qAlpha(pixel) == 255);
                if (qAlpha(pixel) == 255) {
                    ++opaque;
                    // Only opaque pixels count towards the colour limit, so the transparent
                    // background is not a colour.
                    colours.insert(pixel);
                }
            }
        }
        EXPECT_LE(colours.size(), 16);
        // An emblem, not a flat block or an empty square.
        EXPECT_GE(colours.size(), 4);
        // More than a third means over 341 of 1024 pixels at 32, and over 85 of 256 at 16.
        EXPECT_GT(opaque, side * side / 3);
    }
}

// The desktop's sizes: each pixel of the drawn 16 or 32 pixel icon made a square,
// so the menus show the same sharp emblem.
TEST(ProgramIcon, DesktopSizesEnlargeTheDrawnPixelsWhole)
{
    const QImage small = programIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage large = programIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    // Each size pairs with the image it must enlarge: 16 and 48 use the 16-pixel image (factors 1
    // and 3), and 32 to 256 use the 32-pixel one (factors 1, 2, 4, 8).
    const std::pair<int, const QImage *> sizes[] = {{16, &small}, {48, &small},  {32, &large},
                                                    {64, &large}, {128, &large}, {256, &large}};
    for (const auto &[size, drawn] : sizes) {
        SCOPED_TRACE(size);
        const QImage image = programIconImage(size).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size));
        const int factor = size / drawn->width();
        int differing = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                differing += image.pixel(x, y) != drawn->pixel(x / factor, y / factor);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
