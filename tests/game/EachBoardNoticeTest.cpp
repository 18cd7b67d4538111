#include "game/EachBoardNotice.h"
#include "EachViewSizes.h"

#include <gtest/gtest.h>

class EachNotice : public EachViewTest {};

TEST_F(EachNotice, TheWholeNoticeFitsOnOneLineLargeEnoughToReadAcrossTheRoom)
{
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachBoardNotice)) {
        SCOPED_TRACE(size.what);
        EachBoardNotice notice;
        notice.resize(size.size);
        const QFont font = notice.textFont();
        // A margin of a fifth of the height each side and the frame stay free.
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(EachBoardNotice::text()), size.size.width() * 0.96);
        EXPECT_GE(font.pixelSize(), size.size.height() / 3.0);
    }
}
