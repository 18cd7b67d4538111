#include "game/ScoreboardView.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor kTagColour(253, 234, 140);

// Pixels of the tag's fill at or right of column `fromX`.
int tagPixelsFrom(const QImage &image, int fromX)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = std::max(0, fromX); x < image.width(); ++x)
            count += image.pixelColor(x, y) == kTagColour ? 1 : 0;
    return count;
}

} // namespace

TEST(Scoreboard, TheLastGameTagStaysInsideTheFrameWhateverTheTotals)
{
    // The operator's screen at scale 1 and the audience's at 1080 / 768; a tag on
    // the widest total of a short and of a full scoreboard.
    const QSize sizes[] = {{800, 576}, {1125, 810}};
    struct Case {
        const char *what;
        std::vector<TeamStanding> standings;
    };
    const Case cases[] = {
        {"a gain on three digits",
         {{0, "사랑팀", 520, true, 120}, {1, "믿음팀", 97, false, 0}, {2, "소망팀", -12, false, 0}}},
        {"a loss on three digits", {{1, "믿음팀", 310, false, 0}, {0, "사랑팀", -173, true, -173}}},
        {"six teams",
         {{0, "1팀", 999, false, 0},
          {1, "2팀", 880, false, 0},
          {2, "3팀", 770, false, 0},
          {3, "4팀", 660, false, 0},
          {4, "5팀", 550, false, 0},
          {5, "6팀", -450, true, -150}}},
    };
    for (const QSize size : sizes)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size.width()));
            ScoreboardView view;
            view.resize(size);
            view.setStandings(c.standings);
            const QImage image = view.grab().toImage();
            const double unit = std::min(size.width(), size.height()) / 100.0;
            EXPECT_GT(tagPixelsFrom(image, 0), 0) << "the tag is drawn";
            // The frame's line runs at one unit from the edge; the tag stays inside it.
            EXPECT_EQ(tagPixelsFrom(image, static_cast<int>(size.width() - unit * 1.6)), 0);
        }
}
