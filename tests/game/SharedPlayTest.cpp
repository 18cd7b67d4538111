#include "QtPrinting.h"
#include "ScreenDriver.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// A second screen of the same play, as an audience screen would be: either window
// drives the play and both show it.
TEST(SharedPlay, TwoScreensShowAndDriveOnePlay)
{
    ScreenDriver operatorScreen(GameMode::Verse);
    operatorScreen.globals.verseTable[0] = {"가 나 다", "책", "1", "2"};
    GameScreen audience(operatorScreen.play(), operatorScreen.globals);
    audience.showForm();
    QSignalSpy finished(&operatorScreen.play(), &GamePlay::finished);
    EXPECT_EQ(audience.Combo1()->currentIndex(), 1);
    EXPECT_EQ(audience.Timer1(), nullptr) << "the play's timers are the operator screen's";

    // A question chosen on the audience screen is laid out on both.
    QTest::mouseClick(audience.windowHandle(), Qt::LeftButton, {},
                      audience.GBox(0)->mapTo(&audience, audience.GBox(0)->rect().center()));
    ASSERT_EQ(operatorScreen.play().state(), GameState::Ready);
    for (GameScreen *screen : {&operatorScreen.screen(), &audience}) {
        EXPECT_TRUE(screen->R_cmd(5)->isVisible());
        EXPECT_EQ(screen->R_Label(5)->text(), "2절");
        EXPECT_EQ(screen->Label1()->text(), "01:00");
    }

    // The speed chosen on one screen is the other's too.
    operatorScreen.screen().Combo1()->setCurrentIndex(2);
    EXPECT_EQ(operatorScreen.play().speed(), 2);
    EXPECT_EQ(audience.Combo1()->currentIndex(), 2);

    operatorScreen.drawTiles({0, 1, 2, 3, 4, 5});
    operatorScreen.start();
    EXPECT_TRUE(operatorScreen.screen().Timer1()->isActive());
    operatorScreen.tickTrack();
    EXPECT_TRUE(audience.G_cmd(0)->isVisible());
    EXPECT_EQ(audience.G_cmd(0)->pos(), operatorScreen.screen().G_cmd(0)->pos());

    // Answers from either screen, by click and by typed number.
    for (int tile = 0; tile < 6; ++tile) {
        if (tile % 2 == 0) {
            QTest::mouseClick(audience.windowHandle(), Qt::LeftButton, {},
                              audience.R_Label(tile)->mapTo(&audience, audience.R_Label(tile)->rect().center()));
        } else {
            operatorScreen.type(QString::number(tile + 1));
            operatorScreen.press(Qt::Key_Return);
        }
        EXPECT_EQ(audience.R_Label(tile)->text(), operatorScreen.screen().R_Label(tile)->text()) << tile;
    }
    EXPECT_EQ(operatorScreen.play().state(), GameState::Finish);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(operatorScreen.screen().Timer1()->isActive());
    QTest::mouseClick(audience.windowHandle(), Qt::LeftButton, {},
                      audience.Label7()->mapTo(&audience, audience.Label7()->rect().center()));
    EXPECT_TRUE(operatorScreen.screen().Picture3()->isVisible());
    EXPECT_TRUE(audience.Picture3()->isVisible());
    EXPECT_EQ(audience.Label()->text(), QString::number(finished.at(0).at(0).toInt()));
}
