/*
 * Plays the name game through ScreenDriver with four fixture entries: twelve names; three names,
 * two of them equal; an empty entry; and names with a blank slot. The tests check the board and
 * name-list layout in pixels against twips, at 15 twips to a pixel at scale 1, and the moving
 * tile's fall and return. They also check that either of two equal names answers, the time-out
 * score, and that empty and blank slots are skipped. answerByText answers by matching text, so it
 * works whichever of two equal tiles is moving.
 */
#include "QtPrinting.h"
#include "ScreenDriver.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kTwelveNames = "아브라함;이삭;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;";

class NameGame : public testing::Test {
  protected:
    NameGame()
    {
        // Names are separated by ';'. An empty slot between separators holds no name, and an empty
        // string is an entry with no names at all.
        driver.globals.nameTable[0] = kTwelveNames;
        driver.globals.nameTable[1] = "다윗;요셉;다윗;;;;;;;;;;";
        driver.globals.nameTable[2] = "";
        driver.globals.nameTable[3] = "가;;다;라;;;;;;;;;";
    }

    GameScreen &screen() { return driver.screen(); }
    GamePlay &play() { return driver.play(); }
    // Answers the moving tile rightly by the first covered tile with its text.
    void answerByText()
    {
        const QString &text = play().tileText(play().currentTile());
        // Picks the first covered tile with the same text, so with equal names it may answer a
        // tile other than the moving one, which the game counts as right.
        for (int i = 0; i < play().tileCount(); ++i) {
            if (!play().tileFound(i) && play().tileText(i) == text) {
                driver.answer(i);
                return;
            }
        }
    }

    ScreenDriver driver{GameMode::Name};
};

// Where a control lies inside its container, in pixels.
QRect placed(const QWidget *widget)
{
    // geometry() is relative to the parent widget, so these are positions inside the board or the
    // panel.
    return widget->geometry();
}

} // namespace

TEST_F(NameGame, WorkedExampleIsLaidOutOnTheBoardAndTheNameList)
{
    driver.chooseQuestion(0);
    EXPECT_EQ(play().tileCount(), 12);
    // Tiles 0, 4 and 10 (twips 0,0,2400 / 0,780,1200 / 0,2340,1800) and one inside a row.
    EXPECT_EQ(placed(screen().board().tile(0)), QRect(0, 0, 160, 48));
    // Tile 3 is 1200 twips wide at left 6600, still on the first row.
    EXPECT_EQ(placed(screen().board().tile(3)), QRect(440, 0, 80, 48));
    EXPECT_EQ(placed(screen().board().tile(4)), QRect(0, 52, 80, 48));
    // Worked: 2340 / 15 = 156 down and 1800 / 15 = 120 wide; every tile is 720 twips, 48 px, high.
    EXPECT_EQ(placed(screen().board().tile(10)), QRect(0, 156, 120, 48));
    EXPECT_EQ(screen().board().caption(10)->text(), "솔로몬");
    // Tile 12 exists, but past the twelve names it stays hidden.
    EXPECT_FALSE(screen().board().tile(12)->isVisible());
    // The name list: two columns from 1230, 1230, 720 apart, each label as large as its name.
    driver.click(screen().hotspots().verse());
    ASSERT_TRUE(screen().versePanel().panel()->isVisible());
    EXPECT_EQ(screen().versePanel().line(0)->text(), "아브라함");
    EXPECT_EQ(placed(screen().versePanel().line(0)).topLeft(), QPoint(82, 82));
    EXPECT_EQ(screen().versePanel().line(11)->text(), "엘리야");
    EXPECT_EQ(placed(screen().versePanel().line(11)).topLeft(), QPoint(287, 322));
    // Name labels take the size of their sizeHint rather than a fixed width.
    EXPECT_EQ(placed(screen().versePanel().line(11)).size(), screen().versePanel().line(11)->sizeHint());
    // A click on a name lies above the panel's cover and does nothing; beside it, it closes.
    driver.click(screen().versePanel().line(0));
    EXPECT_TRUE(screen().versePanel().panel()->isVisible());
    // Panel point (320, 460) lies on the cover, off the names, so this click closes the panel.
    driver.clickAt(screen().versePanel().panel()->mapTo(&screen(), QPoint(320, 460)));
    EXPECT_FALSE(screen().versePanel().panel()->isVisible());
}

TEST_F(NameGame, MovingTileFallsCentredDownTheColumnAndReturnsFromTheBottom)
{
    driver.chooseQuestion(0);
    driver.drawTiles({0, 3});
    driver.start();
    // 아브라함: 2400 wide in a column of 3315 inside its border, centred.
    EXPECT_EQ(play().movingPosition(), (TilePosition{457.5, 0}));
    EXPECT_EQ(screen().track().tile(0)->pos(), QPoint(31, 0));
    // Speed items 0, 1 and 2 move the tile 30, 80 and 150 twips per track tick, which brings the
    // top to 260.
    const std::vector<std::pair<int, double>> steps{{0, 30}, {1, 80}, {2, 150}};
    double top = 0;
    for (const auto &[item, step] : steps) {
        screen().settings().speedList()->setCurrentIndex(item);
        driver.tickTrack();
        top += step;
        EXPECT_EQ(play().movingPosition().top, top) << "item " << item;
    }
    // Falling by 150 from 260: the tile passes 6645 - 720 = 5925 at 5960, is drawn
    // there once, and the next tick sends the next tile one step down.
    driver.tickTrack(37);
    // 37 ticks of 150 from 260 give 260 + 5550 = 5810.
    EXPECT_EQ(play().movingPosition().top, 5810);
    driver.tickTrack();
    EXPECT_EQ(play().movingPosition().top, 5960);
    EXPECT_EQ(play().currentTile(), 0);
    EXPECT_TRUE(screen().track().tile(0)->isVisible());
    // One tick after the tile passes the bottom, the next drawn tile, 3, starts one step down at
    // 150, centred at (3315 − 1200) / 2 = 1057.5. Tile 0's track label is then hidden.
    driver.tickTrack();
    EXPECT_EQ(play().currentTile(), 3);
    EXPECT_EQ(play().movingPosition(), (TilePosition{1057.5, 150}));
    EXPECT_FALSE(screen().track().tile(0)->isVisible());
    EXPECT_TRUE(screen().track().tile(3)->isVisible());
}

TEST_F(NameGame, EitherTileWithTheMovingNameIsRightAndTheOtherComesBack)
{
    driver.chooseQuestion(1); // 다윗, 요셉, 다윗
    ASSERT_EQ(play().tileCount(), 3);
    // The game takes moving tiles in this drawn order whenever it needs one.
    driver.drawTiles({0, 0, 1, 0, 2});
    driver.start();
    ASSERT_EQ(play().currentTile(), 0);
    driver.answer(2); // the other 다윗
    EXPECT_EQ(driver.cues.played.last(), Cue::Right);
    EXPECT_TRUE(play().tileFound(2));
    EXPECT_FALSE(play().tileFound(0));
    EXPECT_EQ(screen().board().caption(2)->text(), "다윗");
    // Tile 0 stays covered and comes again.
    EXPECT_EQ(play().currentTile(), 0);
    driver.answer(1);
    // Tile 1 holds the other name, so the answer is wrong and starts the pause, which is ended by
    // hand before the next answer.
    EXPECT_EQ(driver.cues.played.last(), Cue::Wrong);
    screen().play().endPause();
    driver.answer(0);
    EXPECT_TRUE(play().tileFound(0));
    EXPECT_EQ(play().currentTile(), 1);
    driver.answer(1);
    EXPECT_EQ(play().state(), GameState::Finish);
    EXPECT_EQ(driver.play().score(), 66 + 50); // Int(2 / 3 × 100) + all the time left
}

TEST_F(NameGame, TimeOutScoresWithTenSoAtMostNine)
{
    driver.chooseQuestion(0);
    driver.start();
    // Answers eleven of the twelve tiles and leaves one covered, so the game runs on until the
    // clock ends it.
    for (int answered = 0; answered < 11; ++answered)
        answerByText();
    ASSERT_EQ(play().state(), GameState::Ing);
    // Sixty-one clock ticks run the time out.
    driver.tickClock(61);
    EXPECT_EQ(play().state(), GameState::Finish);
    EXPECT_EQ(driver.cues.played.last(), Cue::TimeOut);
    EXPECT_EQ(driver.play().score(), 9); // Int(11 / 12 × 10)
    driver.click(screen().hotspots().score());
    EXPECT_EQ(screen().scorePanel().caption()->text(), "9");
}

TEST_F(NameGame, AnEmptyEntryHasNoTilesAndCannotBeStarted)
{
    // Entry 2 is the empty string: no tiles, none of the fifty board tiles shown, and all twelve
    // name lines empty.
    driver.chooseQuestion(2);
    EXPECT_EQ(play().tileCount(), 0);
    EXPECT_EQ(play().state(), GameState::Ready);
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(screen().board().tile(i)->isVisible());
    for (int j = 0; j < 12; ++j)
        EXPECT_TRUE(screen().versePanel().line(j)->text().isEmpty());
    // Start is refused: the state stays Ready and neither the clock nor the track timer runs.
    driver.start();
    EXPECT_EQ(play().state(), GameState::Ready);
    EXPECT_EQ(driver.cues.played, QList<Cue>{Cue::Box});
    EXPECT_FALSE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_FALSE(screen().session().timer(PlayTimer::Track).isActive());
}

TEST_F(NameGame, ABlankMiddleSlotIsClosedUpAndTheGameCompletes)
{
    driver.chooseQuestion(3); // 가, (blank), 다, 라
    // The blank slot is dropped from the board, so there are three tiles and 다 moves up to tile 1,
    // 80 px from the left.
    ASSERT_EQ(play().tileCount(), 3);
    EXPECT_EQ(screen().board().caption(1)->text(), "다");
    EXPECT_EQ(placed(screen().board().tile(1)), QRect(80, 0, 40, 48));
    EXPECT_EQ(screen().versePanel().line(1)->text(), "") << "the blank slot keeps its empty label";
    EXPECT_EQ(screen().versePanel().line(2)->text(), "다");
    driver.start();
    for (int answered = 0; answered < 3; ++answered)
        answerByText();
    EXPECT_EQ(play().state(), GameState::Finish);
    // The clock never ticks here, so by the rule of the earlier score test this is 3 / 3 × 100
    // plus the 50 of time left.
    EXPECT_EQ(driver.play().score(), 150);
    EXPECT_EQ(driver.cues.played.last(), Cue::Applause);
}
