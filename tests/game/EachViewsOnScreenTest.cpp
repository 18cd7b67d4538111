/*
 * Checks, for both game modes and at scale 1 and at 1080 / 768, that each view takes its panel's
 * place: the count view exactly the track panel's rectangle, the podium and hardest views exactly
 * the board's, and the notice a rectangle inside the board centred on its middle row. All four
 * views must start hidden. The views are built once per mode and the scale is then changed under
 * them, so the checks also cover views following a rescale.
 */
#include "ScreenDriver.h"
#include "game/EachBoardNotice.h"
#include "game/EachCountView.h"
#include "game/EachHardestView.h"
#include "game/EachPodiumView.h"
#include "toolkit/PictureBox.h"

#include <gtest/gtest.h>

TEST(EachViewsOnScreen, TheCountCoversTheTrackAndTheOthersLieOnTheBoardAtEveryScale)
{
    for (const GameMode mode : {GameMode::Verse, GameMode::Name}) {
        ScreenDriver driver(mode);
        GameScreen &screen = driver.screen();
        const ScreenGeometry &geometry = screen.screenGeometry();
        auto *count = new EachCountView(screen.surface(), screen.layout(), geometry);
        auto *podium = new EachPodiumView(screen.surface(), screen.layout(), geometry);
        auto *hardest = new EachHardestView(screen.surface(), screen.layout(), geometry);
        auto *notice = new EachBoardNotice(screen.surface(), screen.layout(), geometry);
        // 1080 / 768 = 1.40625 turns the 1024 × 768 design into a picture 1080 lines high.
        for (const double scale : {1.0, 1080.0 / 768.0}) {
            SCOPED_TRACE(std::string(mode == GameMode::Verse ? "verse" : "name") + " screen at scale " +
                         std::to_string(scale));
            screen.layout().setScale(scale);
            const QRect track = screen.track().panel()->geometry();
            const QRect board = screen.board().panel()->geometry();
            EXPECT_EQ(count->geometry(), track);
            EXPECT_EQ(podium->geometry(), board);
            EXPECT_EQ(hardest->geometry(), board);
            EXPECT_TRUE(board.contains(notice->geometry()));
            // Only the vertical centres are compared, within one pixel; the notice's place across
            // is bound only by the containment check above.
            EXPECT_LE(std::abs(notice->geometry().center().y() - board.center().y()), 1) << "across the board's middle";
            for (const QWidget *view : std::initializer_list<const QWidget *>{count, podium, hardest, notice})
                EXPECT_TRUE(view->isHidden()) << "hidden until the screen shows it";
        }
    }
}
