#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "toolkit/PictureBox.h"

#include <QApplication>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Counts, while it lives, the widgets created or removed anywhere and the paint
// events each widget gets.
class WidgetWatch : public QObject {
  public:
    WidgetWatch() { qApp->installEventFilter(this); }
    ~WidgetWatch() override { qApp->removeEventFilter(this); }

    int childrenAddedOrRemoved = 0;
    std::map<const QWidget *, int> paints;
    int largestPaintedArea = 0; // pixels of the largest single paint

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) &&
            static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++childrenAddedOrRemoved;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            ++paints[static_cast<QWidget *>(watched)];
            int area = 0;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                area += rect.width() * rect.height();
            largestPaintedArea = std::max(largestPaintedArea, area);
        }
        return false;
    }
};

// Makes the window paint now what has become due, without waiting for the
// platform's next update.
void paintPending(QWidget *window)
{
    QApplication::processEvents();
    QEvent update(QEvent::UpdateRequest);
    QApplication::sendEvent(window, &update);
}

class TrackTick : public testing::TestWithParam<GameMode> {};

} // namespace

TEST_P(TrackTick, TicksCreateNoWidgetAndRepaintOnlyAroundTheMovingTile)
{
    ScreenDriver driver(GetParam());
    driver.globals.verseTable[0] = sampleVerses::kThreeWords;
    driver.globals.nameTable[0] = "다윗;요셉;";
    GameScreen &screen = driver.screen();
    driver.chooseQuestion(0);
    driver.start();
    paintPending(&screen);

    WidgetWatch watch;
    for (int tick = 0; tick < 5; ++tick) {
        driver.tickTrack();
        paintPending(&screen);
    }
    EXPECT_EQ(watch.childrenAddedOrRemoved, 0);

    // Only the track is painted, and only around the moving tile: a moved tile is
    // carried over as it is and the strip it left is filled in.
    const int tile = driver.play().currentTile();
    const QSize tileSize = screen.track().tile(tile)->size();
    EXPECT_FALSE(watch.paints.empty());
    EXPECT_LE(watch.largestPaintedArea, tileSize.width() * tileSize.height());
    for (const auto &[widget, count] : watch.paints) {
        const bool onTrack = widget == screen.track().panel() || screen.track().panel()->isAncestorOf(widget);
        EXPECT_TRUE(onTrack) << widget->metaObject()->className() << " painted " << count << " times";
        for (int other = 0; other < 50; ++other) {
            if (other != tile) {
                EXPECT_FALSE(widget == screen.track().tile(other) || screen.track().tile(other)->isAncestorOf(widget));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreens, TrackTick, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });
