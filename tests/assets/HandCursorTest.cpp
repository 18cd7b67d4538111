#include "assets/HandCursor.h"

#include <QBitmap>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Bit set in a bitmap: Qt renders colour1 as black.
bool isSet(const QImage &bits, int x, int y)
{
    return qGray(bits.pixel(x, y)) < 128;
}

TEST(HandCursor, IsATwoColourHandWithItsHotSpotAtTheFingertip)
{
    const QCursor cursor = handCursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QImage bits = cursor.bitmap().toImage();
    const QImage mask = cursor.mask().toImage();
    ASSERT_EQ(bits.size(), QSize(32, 32));
    ASSERT_EQ(mask.size(), QSize(32, 32));
    EXPECT_EQ(cursor.hotSpot(), QPoint(6, 0));

    // The fingertip is the cursor's highest point and is drawn, so a click lands
    // where the finger points.
    EXPECT_TRUE(isSet(mask, 6, 0));
    EXPECT_TRUE(isSet(bits, 6, 0));
    for (int x = 0; x < 32; ++x)
        EXPECT_TRUE(!isSet(mask, x, 0) || std::abs(x - 6) <= 1) << "column " << x;

    // Black outline round a white hand: every drawn pixel next to a transparent
    // one is black, so the hand shows on light and dark backgrounds alike.
    int black = 0;
    int white = 0;
    int whiteOnTheEdge = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!isSet(mask, x, y))
                continue;
            const bool isBlack = isSet(bits, x, y);
            (isBlack ? black : white)++;
            bool edge = false;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = QPoint(x, y) + d;
                edge |= n.x() < 0 || n.y() < 0 || n.x() > 31 || n.y() > 31 || !isSet(mask, n.x(), n.y());
            }
            whiteOnTheEdge += edge && !isBlack;
        }
    }
    EXPECT_GT(black, 40);
    EXPECT_GT(white, 100);
    EXPECT_EQ(whiteOnTheEdge, 0);
}

} // namespace
