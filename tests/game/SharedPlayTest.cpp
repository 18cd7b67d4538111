/*
 * Drives one verse play from two screens built on the same session and checks that a choice, a
 * speed change, tile movement or an answer made on either screen shows up on both. The audience
 * screen is a second GameScreen on the operator driver's session; clicks on it go through
 * clickWindowOn, while the operator side uses the driver's typing and key presses.
 */
#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "WindowClicks.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// A second screen of the same session: either window drives the game and both
// show it.
TEST(SharedPlay, TwoScreensShowAndDriveOnePlay)
{
    ScreenDriver operatorScreen(GameMode::Verse);
    operatorScreen.globals.verseTable[0] = sampleVerses::kThreeWords;
    // Built on the driver's session, so it works on the same play, timers and speed as the
    // operator screen.
    GameScreen audience(operatorScreen.session(), ScreenRole::Operator);
    audience.showForm();
    // Counts finished signals; the first one's argument is the score checked at the end.
    QSignalSpy finished(&operatorScreen.play(), &GamePlay::finished);
    EXPECT_EQ(audience.settings().speedList()->currentIndex(), 1);

    // A question chosen on the audience screen is laid out on both.
    clickWindowOn(audience, audience.hotspots().questionBox(0));
    ASSERT_EQ(operatorScreen.play().state(), GameState::Ready);
    for (GameScreen *screen : {&operatorScreen.screen(), &audience}) {
        EXPECT_TRUE(screen->board().tile(5)->isVisible());
        EXPECT_EQ(screen->board().caption(5)->text(), "2절");
        // Once a question is chosen the clock reads 01:00, padded, unlike the 1:00 shown on a
        // fresh screen.
        EXPECT_EQ(screen->settings().clock()->text(), "01:00");
    }

    // The speed chosen on one screen is the other's too.
    operatorScreen.screen().settings().speedList()->setCurrentIndex(2);
    EXPECT_EQ(operatorScreen.play().speed(), 2);
    EXPECT_EQ(audience.settings().speedList()->currentIndex(), 2);

    // Puts six tiles, indexes 0 to 5, on the track before the start.
    operatorScreen.drawTiles({0, 1, 2, 3, 4, 5});
    operatorScreen.start();
    EXPECT_TRUE(operatorScreen.screen().session().timer(PlayTimer::Clock).isActive());
    operatorScreen.tickTrack();
    EXPECT_TRUE(audience.track().tile(0)->isVisible());
    EXPECT_EQ(audience.track().tile(0)->pos(), operatorScreen.screen().track().tile(0)->pos());

    // Answers from either screen, by click and by typed number.
    for (int tile = 0; tile < 6; ++tile) {
        // Even tiles are clicked on the audience screen; odd ones are typed on the operator screen
        // as their one-based number, so tile 1 is typed as 2.
        if (tile % 2 == 0) {
            clickWindowOn(audience, audience.board().caption(tile));
        } else {
            operatorScreen.type(QString::number(tile + 1));
            operatorScreen.press(Qt::Key_Return);
        }
        EXPECT_EQ(audience.board().caption(tile)->text(), operatorScreen.screen().board().caption(tile)->text())
            << tile;
    }
    // The sixth answer ends the play, and the clock stops with it.
    EXPECT_EQ(operatorScreen.play().state(), GameState::Finish);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(operatorScreen.screen().session().timer(PlayTimer::Clock).isActive());
    clickWindowOn(audience, audience.hotspots().score());
    EXPECT_TRUE(operatorScreen.screen().scorePanel().panel()->isVisible());
    EXPECT_TRUE(audience.scorePanel().panel()->isVisible());
    // The panel's caption shows the finished signal's first argument as a number.
    EXPECT_EQ(audience.scorePanel().caption()->text(), QString::number(finished.at(0).at(0).toInt()));
}
