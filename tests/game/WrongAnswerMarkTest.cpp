/*
 * Checks the red frame and sideways shake that a wrong answer puts on a board tile, on both the
 * verse and name screens. WrongMark is first stepped alone to see its shake die away. The screen
 * tests grab tile images and read the frame along each tile's middle row with frameOf, step the
 * board's shake by hand, then end the pause or choose a new question and check that the mark is
 * gone and the tile is back at its laid-out place.
 */
#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "game/WrongMark.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The frame as seen along the middle row of a board tile, from its left edge in.
struct FrameSeen {
    int thickness = 0; // pixels that are not the tile's white
    int red = 0;       // of those, clearly red
};

FrameSeen frameOf(PictureBox *tile)
{
    // Scans the grabbed tile's middle row from the left until it meets white or half the width; a
    // pixel counts as red when its red is over 150 and its green and blue are under 90.
    const QImage image = tile->grab().toImage();
    const int y = image.height() / 2;
    FrameSeen seen;
    // At some scales the frame's inset of 6 twips puts it a pixel in from the edge.
    int x = 0;
    while (x < 2 && image.pixelColor(x, y) == QColor(Qt::white))
        ++x;
    for (; x < image.width() / 2; ++x) {
        const QColor colour = image.pixelColor(x, y);
        if (colour == QColor(Qt::white))
            break;
        ++seen.thickness;
        if (colour.red() > 150 && colour.green() < 90 && colour.blue() < 90)
            ++seen.red;
    }
    return seen;
}

class WrongAnswerMark : public testing::TestWithParam<GameMode> {
  protected:
    WrongAnswerMark() : driver(GetParam())
    {
        driver.globals.verseTable[0] = sampleVerses::kGenesisOneOne;
        driver.globals.nameTable[0] = "아브라함;이삭;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;";
    }

    GameScreen &screen() { return driver.screen(); }
    GamePlay &play() { return driver.play(); }
    // A covered tile that is a wrong answer on either screen.
    int wrongTile()
    {
        // Also passes over tiles whose text matches the moving tile's, so a repeated word is never
        // the pick.
        const QString &moving = play().tileText(play().currentTile());
        for (int i = 0; i < play().tileCount(); ++i)
            if (i != play().currentTile() && !play().tileFound(i) && play().tileText(i) != moving)
                return i;
        return -1;
    }
    void startGame()
    {
        // Starts question 0 and ticks the track twice so a tile is moving when the answer comes.
        driver.chooseQuestion(0);
        driver.start();
        driver.tickTrack(2);
    }

    ScreenDriver driver;
};

} // namespace

TEST(WrongMark, TheShakeDiesAwayAndEndsWhereTheTileBelongs)
{
    // Steps a WrongMark on tile 3 until its shake ends or 100 steps pass; while shaking, the
    // offset is never 0, stays within 90 (6 pixels at 15 twips a pixel) and changes sign each
    // step, and it ends at 0 with tile 3 still marked.
    WrongMark mark;
    EXPECT_FALSE(mark.shaking());
    mark.setTile(3);
    EXPECT_EQ(mark.offset(), 0);
    int steps = 0;
    double previous = 0;
    while (mark.shaking() && steps < 100) {
        mark.advance();
        ++steps;
        if (mark.shaking()) {
            EXPECT_NE(mark.offset(), 0);
            EXPECT_LE(std::abs(mark.offset()), 90) << "at most 6 pixels at scale 1";
            if (previous != 0) {
                EXPECT_LT(mark.offset() * previous, 0) << "each step goes the other way";
            }
        }
        previous = mark.offset();
    }
    EXPECT_LT(steps * WrongMark::kShakeInterval, 500) << "the shake is over well within the pause";
    EXPECT_EQ(mark.offset(), 0);
    EXPECT_EQ(mark.tile(), 3) << "the mark stays after the shake";
    // Marking tile 3 again starts no new shake, and kNone leaves the offset at 0.
    mark.setTile(3);
    EXPECT_FALSE(mark.shaking()) << "marking the same tile again does not start another shake";
    mark.setTile(WrongMark::kNone);
    EXPECT_EQ(mark.offset(), 0);
}

TEST_P(WrongAnswerMark, TheClickedTileIsMarkedForThePauseWithItsCaptionUntouched)
{
    startGame();
    const int wrong = wrongTile();
    ASSERT_GE(wrong, 0);
    PictureBox *tile = screen().board().tile(wrong);
    const QRect placed = tile->geometry();
    const QRect captionPlace = screen().board().caption(wrong)->geometry();
    const QFont captionFont = screen().board().caption(wrong)->font();
    // Before the answer the tile shows at most a one-pixel edge and no red.
    const FrameSeen before = frameOf(tile);
    EXPECT_LE(before.thickness, 1);
    EXPECT_EQ(before.red, 0);

    driver.answer(wrong);
    ASSERT_EQ(driver.cues.played.last(), Cue::Wrong);
    ASSERT_TRUE(screen().session().timer(PlayTimer::Pause).isActive());
    // A thick frame (seen without its colour too) in red; the caption as it was.
    const FrameSeen marked = frameOf(tile);
    EXPECT_GE(marked.thickness, 4);
    EXPECT_GE(marked.red, 4);
    EXPECT_EQ(screen().board().caption(wrong)->text(), QString::number(wrong + 1));
    EXPECT_EQ(screen().board().caption(wrong)->geometry(), captionPlace);
    EXPECT_EQ(screen().board().caption(wrong)->font(), captionFont);
    // No other tile is marked.
    for (int i = 0; i < play().tileCount(); ++i) {
        if (i != wrong) {
            EXPECT_EQ(frameOf(screen().board().tile(i)).red, 0) << "tile " << i;
        }
    }

    // The shake: the tile moves sideways on its own timer's ticks and comes back.
    ASSERT_TRUE(screen().board().shakeTimer().isActive());
    // Collects the x positions seen over at most 50 steps: more than two distinct, some left and
    // some right of the placed x, with y unchanged, and the tile back at its place once the timer
    // stops.
    std::set<int> lefts;
    for (int step = 0; step < 50 && screen().board().shakeTimer().isActive(); ++step) {
        screen().board().shakeStep();
        lefts.insert(tile->x());
        EXPECT_EQ(tile->y(), placed.y());
    }
    EXPECT_FALSE(screen().board().shakeTimer().isActive());
    EXPECT_GT(lefts.size(), 2u);
    EXPECT_LT(*lefts.begin(), placed.x());
    EXPECT_GT(*lefts.rbegin(), placed.x());
    EXPECT_EQ(tile->geometry(), placed);
    EXPECT_GE(frameOf(tile).red, 4) << "the mark lasts as long as the pause";

    // The pause's end takes the mark away, and the tile takes answers again.
    screen().play().endPause();
    EXPECT_EQ(frameOf(tile).red, 0);
    EXPECT_LE(frameOf(tile).thickness, 1);
    EXPECT_EQ(tile->geometry(), placed);
    EXPECT_EQ(screen().board().caption(wrong)->text(), QString::number(wrong + 1));
    driver.answerMovingTile();
    EXPECT_EQ(driver.cues.played.last(), Cue::Right);
    EXPECT_EQ(frameOf(screen().board().tile(play().lastClicked())).red, 0);
}

TEST_P(WrongAnswerMark, ANewQuestionDuringThePauseClearsTheMark)
{
    // A wrong answer at 00:00, one shake step, then the time out inside the pause: in Finish the
    // red frame stays. Choosing a question then stops the shake timer, clears every frame and puts
    // the tile's laid-out left back to the board's value.
    startGame();
    driver.tickClock(60);
    const int wrong = wrongTile();
    driver.answer(wrong);
    screen().board().shakeStep(); // caught mid-shake
    driver.tickClock();           // the time runs out within the pause: the mark stays
    ASSERT_EQ(play().state(), GameState::Finish);
    EXPECT_GE(frameOf(screen().board().tile(wrong)).red, 4);

    driver.chooseQuestion(0);
    EXPECT_FALSE(screen().board().shakeTimer().isActive());
    const BoardTile &laid = play().board().tiles.at(static_cast<std::size_t>(wrong));
    EXPECT_EQ(screen().layout().rectOf(screen().board().tile(wrong)).left, laid.left) << "no shake offset is left over";
    for (int i = 0; i < play().tileCount(); ++i) {
        EXPECT_EQ(frameOf(screen().board().tile(i)).red, 0) << "tile " << i;
    }
}

TEST_P(WrongAnswerMark, TheMarkScalesWithTheWindow)
{
    // Rescaling to 1.40625 while the tile is marked redraws the frame thicker: 4 × 1.40625 = 5.625
    // pixels, so at least 5 red ones.
    startGame();
    const int wrong = wrongTile();
    driver.answer(wrong);
    screen().layout().setScale(1.40625);
    const FrameSeen marked = frameOf(screen().board().tile(wrong));
    EXPECT_GE(marked.red, 5) << "4 pixels at scale 1 are about 6 at 1.40625";
    screen().play().endPause();
    EXPECT_EQ(frameOf(screen().board().tile(wrong)).red, 0);
}

// Runs each screen test once for Verse and once for Name, naming each instance after its mode.
INSTANTIATE_TEST_SUITE_P(BothScreens, WrongAnswerMark, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });
