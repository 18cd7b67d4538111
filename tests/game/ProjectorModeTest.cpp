/*
 * Tests the game screen enlarged for a projector. Each case runs in both game modes and with both
 * ways of enlarging: a window scaled by 1.40625 to a 1440 × 1080 stage, or full screen on whatever
 * screen runs the tests. The px helper turns design twips into rounded pixels at a scale, and the
 * fixture's windowPoint and boardTileCentre add the stage's offset, so clicks land where a person
 * would aim from the design tables. The tests cover uniform scaling and centring, clicks reaching
 * every control, tile and text sizes, and switching during a game; further suites cover F11, Esc,
 * the corner switch and tile frames at several scales.
 */
#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "game/FillScreenToggle.h"
#include "geometry/ScreenGeometry.h"
#include "play/TileLaying.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

const ScreenGeometry &geometryOf(GameMode mode)
{
    return mode == GameMode::Verse ? verseScreenGeometry() : nameScreenGeometry();
}

// How the screen is made larger: a window scaled to a 1440 × 1080 stage, or full
// screen on whatever screen the tests run on.
enum class Enlarged { Stage1440, FullScreen };

struct ProjectorCase {
    GameMode mode;
    Enlarged enlarged;
};

std::string caseName(const testing::TestParamInfo<ProjectorCase> &info)
{
    return std::string(info.param.mode == GameMode::Verse ? "Verse" : "Name") +
           (info.param.enlarged == Enlarged::Stage1440 ? "Stage1440" : "FullScreen");
}

void enlarge(GameScreen &screen, Enlarged how)
{
    if (how == Enlarged::Stage1440)
        screen.layout().setScale(1.40625);
    else
        screen.setFillScreen(true);
    // Runs pending events so that the change of size or window state has been handled before the
    // test measures anything.
    QCoreApplication::processEvents();
}

// Pixels of a twips value at `scale`, on the nearest pixel, as a person would work
// them out from the design tables.
int px(double twipsValue, double scale)
{
    // Worked: 15360 twips at scale 1.40625 give 15360 × 1.40625 / 15 = 1440 px. lround rounds
    // halves away from zero, so 457.5 twips at scale 1 (30.5) gives 31.
    return static_cast<int>(std::lround(twipsValue * scale / 15.0));
}

class ProjectorMode : public testing::TestWithParam<ProjectorCase> {
  protected:
    ProjectorMode() : driver(GetParam().mode), g(geometryOf(GetParam().mode))
    {
        driver.globals.verseTable[0] = sampleVerses::kGenesisOneOne;
        // The name table is filled as well, so question 0 exists in either mode.
        driver.globals.nameTable[0] = "아브라함;이삭;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;";
    }

    GameScreen &screen() { return driver.screen(); }
    double scale() { return driver.screen().layout().scale(); }
    // The window point of a design point of the stage.
    QPoint windowPoint(double left, double top)
    {
        const QPoint stage = screen().stage()->pos();
        // Each coordinate is rounded on its own and shifted by the stage's position, which is
        // nonzero when dark bands surround a centred stage.
        return stage + QPoint(px(left, scale()), px(top, scale()));
    }
    QPoint centreOf(const twips::Rect &rect)
    {
        return windowPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
    }
    // The centre of board tile `index` as the board lays it out, inside the board panel.
    QPoint boardTileCentre(int index)
    {
        const BoardTile &tile = driver.play().board().tiles.at(static_cast<std::size_t>(index));
        const QPoint board = windowPoint(g.board.left, g.board.top);
        // Tile offsets are measured inside the panel border, so the border is added on both axes
        // before the tile's own offset and half its size.
        const int inner = px(kPanelBorder, scale());
        return board + QPoint(inner + px(tile.left, scale()) + px(tile.width, scale()) / 2,
                              inner + px(tile.top, scale()) + px(tileLaying::kTileHeight, scale()) / 2);
    }

    // Every answer line shows its whole text at the scale (name labels follow their text).
    void expectWholeAnswerLines()
    {
        for (int j = 0; j < screen().versePanel().lineCount(); ++j) {
            const QLabel *line = screen().versePanel().line(j);
            // Every line gets the 21.75-point font at the scale. Only lines with text must be at
            // least as large as their size hint, so that none of their text is clipped.
            EXPECT_EQ(line->font().pixelSize(), twips::pointsToPixelSize(21.75, scale()));
            if (!line->text().isEmpty()) {
                EXPECT_GE(line->width(), line->sizeHint().width()) << line->text().toStdString();
                EXPECT_GE(line->height(), line->sizeHint().height()) << line->text().toStdString();
            }
        }
    }

    ScreenDriver driver;
    const ScreenGeometry &g;
};

} // namespace

TEST_P(ProjectorMode, TheStageIsScaledUniformlyAndCentred)
{
    enlarge(screen(), GetParam().enlarged);
    QSize area(1440, 1080);
    if (GetParam().enlarged == Enlarged::FullScreen) {
        // In full screen the area is the test machine's screen and the scale is the smaller of the
        // two ratios. For example, a 1920 × 1080 screen gives min(1.875, 1.40625) = 1.40625, with
        // bands at the sides.
        area = screen().screen()->geometry().size();
        EXPECT_EQ(screen().size(), area);
        EXPECT_DOUBLE_EQ(scale(), std::min(area.width() / 1024.0, area.height() / 768.0));
    } else {
        EXPECT_DOUBLE_EQ(scale(), 1.40625);
        EXPECT_EQ(screen().size(), area) << "outside full screen the window is as large as the scaled design";
    }
    // Worked: at 1.40625 the 15360 × 11520 twips stage is 1440 × 1080 px; at Stage1440 the window
    // has the same size, so the offset is (0, 0).
    const QSize stage(px(15360, scale()), px(11520, scale()));
    EXPECT_EQ(screen().stage()->geometry(),
              QRect(QPoint((area.width() - stage.width()) / 2, (area.height() - stage.height()) / 2), stage));
    // The spare bands are dark.
    EXPECT_EQ(screen().palette().color(QPalette::Window), FormWindow::bandColour());
    // The panels are still centred in the design, in twips.
    EXPECT_EQ(screen().layout().rectOf(screen().scorePanel().panel()).left, (15360 - g.scorePanelWidth) / 2);
}

TEST_P(ProjectorMode, ClicksAtScaledPointsReachHotspotsTilesAndPanels)
{
    enlarge(screen(), GetParam().enlarged);
    ASSERT_NE(scale(), 1.0);
    // Every hotspot, box and button lies under the scaled centre of its design rectangle.
    const std::vector<std::pair<const QWidget *, twips::Rect>> hotspots{
        {screen().hotspots().start(), g.start},
        {screen().hotspots().end(), g.end},
        {screen().hotspots().verse(), g.showVerse},
        {screen().hotspots().score(), g.showScore},
        {screen().hotspots().makerLink(), g.maker},
        {screen().settings().longer(), g.lengthUp},
        {screen().settings().shorter(), g.lengthDown},
        {screen().projector().toggle(), g.fillScreenToggle},
        {screen().hotspots().questionBox(0), g.questionBoxes[0]},
        {screen().hotspots().questionBox(4), g.questionBoxes[4]},
        {screen().hotspots().questionBox(9), g.questionBoxes[9]},
    };
    for (const auto &[control, rect] : hotspots) {
        // Checks the control under the rectangle's centre, then a point 60 twips in from its far
        // corner (4 px at scale 1, 6 px at 1.40625), so a rectangle shrunk by rounding would fail.
        EXPECT_EQ(driver.widgetAt(centreOf(rect)), control) << control->metaObject()->className();
        // The far corner just inside the rectangle still reaches it.
        EXPECT_EQ(driver.widgetAt(windowPoint(rect.left + rect.width - 60, rect.top + rect.height - 60)), control);
    }
    const QWidget *speed = driver.widgetAt(centreOf(g.speedList));
    // The point may hit a child of the combo box such as its line edit, so either the list or a
    // widget inside it passes.
    EXPECT_TRUE(speed == screen().settings().speedList() || screen().settings().speedList()->isAncestorOf(speed));

    // A question box chooses its question; the board's tiles lie where the board puts them.
    driver.clickAt(centreOf(g.questionBoxes[0]));
    ASSERT_EQ(driver.play().state(), GameState::Ready);
    for (int i = 0; i < driver.play().tileCount(); ++i)
        EXPECT_EQ(driver.widgetAt(boardTileCentre(i)), screen().board().caption(i)) << "tile " << i;

    // START, then the answer at the scaled place of the moving tile's own board tile.
    driver.drawTiles({2, 0});
    driver.clickAt(centreOf(g.start));
    ASSERT_EQ(driver.play().state(), GameState::Ing);
    driver.tickTrack(3);
    driver.clickAt(boardTileCentre(2));
    EXPECT_TRUE(driver.play().tileFound(2));
    EXPECT_EQ(driver.cues.played.last(), Cue::Right);

    // The verse panel opens at 성경보기 / 보기 and closes at a click in its middle.
    driver.clickAt(centreOf(g.showVerse));
    ASSERT_TRUE(screen().versePanel().panel()->isVisible());
    // The design point 1000 twips right of and 2000 below the stage's centre lies inside the open
    // verse panel.
    driver.clickAt(windowPoint(15360 / 2.0 + 1000, 11520 / 2.0 + 2000));
    EXPECT_FALSE(screen().versePanel().panel()->isVisible());

    // After the time-out the score panel opens at 점수보기 and closes at a click on it.
    driver.tickClock(61);
    ASSERT_EQ(driver.play().state(), GameState::Finish);
    driver.clickAt(centreOf(g.showScore));
    ASSERT_TRUE(screen().scorePanel().panel()->isVisible());
    // The point 3000 twips left of and 3000 below the centre lies on the score panel.
    driver.clickAt(windowPoint(15360 / 2.0 - 3000, 11520 / 2.0 + 3000));
    EXPECT_FALSE(screen().scorePanel().panel()->isVisible());
}

TEST_P(ProjectorMode, TilesAndTextsAreLaidOutAtTheScale)
{
    enlarge(screen(), GetParam().enlarged);
    driver.chooseQuestion(0);
    const double s = scale();
    // The tiles come from the game's own laying, so the expected rectangles follow whatever widths
    // it chose.
    const std::vector<BoardTile> &tiles = driver.play().board().tiles;
    ASSERT_FALSE(tiles.empty());
    for (const BoardTile &tile : tiles) {
        // Position, width and height are each rounded through px on their own, and the board must
        // place tiles the same way.
        const QRect expected(px(tile.left, s), px(tile.top, s), px(tile.width, s), px(tileLaying::kTileHeight, s));
        EXPECT_EQ(screen().board().tile(tile.index)->geometry(), expected) << "tile " << tile.index;
        EXPECT_EQ(screen().board().caption(tile.index)->font().pixelSize(), twips::pointsToPixelSize(28, s));
    }
    EXPECT_EQ(screen().settings().clock()->font().pixelSize(), twips::pointsToPixelSize(36, s));
    EXPECT_EQ(screen().settings().speedList()->font().pixelSize(), twips::pointsToPixelSize(14.25, s));
    EXPECT_EQ(screen().settings().speedList()->geometry(), QRect(px(g.speedList.left, s), px(g.speedList.top, s),
                                                                 px(g.speedList.width, s), px(g.speedList.height, s)));

    // The moving tile: its width from the board, its place from the track's twips.
    driver.start();
    driver.tickTrack(4);
    const int moving = driver.play().currentTile();
    const TilePosition at = driver.play().movingPosition();
    // The moving tile's height comes from the geometry's per-tile heights, not from the board's
    // tile height.
    const QRect expected(px(at.left, s), px(at.top, s), px(tiles[static_cast<std::size_t>(moving)].width, s),
                         px(g.movingTileHeights[static_cast<std::size_t>(moving)], s));
    EXPECT_EQ(screen().track().tile(moving)->geometry(), expected);

    driver.click(screen().hotspots().verse());
    expectWholeAnswerLines();
}

TEST_P(ProjectorMode, SwitchingDuringAGameKeepsTheClockAndTheMovingTile)
{
    // The game state is recorded at scale 1 before enlarging. Positions are held in twips, so none
    // of it should change.
    driver.chooseQuestion(0);
    driver.start();
    driver.tickClock(5);
    driver.tickTrack(7);
    GamePlay &play = driver.play();
    const int timeLeft = play.timeLeft();
    const int tile = play.currentTile();
    const TilePosition at = play.movingPosition();

    enlarge(screen(), GetParam().enlarged);
    EXPECT_EQ(play.state(), GameState::Ing);
    EXPECT_EQ(play.timeLeft(), timeLeft);
    EXPECT_EQ(play.currentTile(), tile);
    EXPECT_EQ(play.movingPosition(), at);
    EXPECT_TRUE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_TRUE(screen().session().timer(PlayTimer::Track).isActive());
    EXPECT_TRUE(screen().track().tile(tile)->isVisible());
    // Only the pixel position changes, worked out from the same twips at the new scale.
    EXPECT_EQ(screen().track().tile(tile)->pos(), QPoint(px(at.left, scale()), px(at.top, scale())));
    expectWholeAnswerLines();

    // The tile goes on by the same twips step at the new scale, and the clock on.
    driver.tickTrack();
    const TilePosition next = play.movingPosition();
    EXPECT_NE(next, at);
    EXPECT_EQ(screen().track().tile(tile)->pos(), QPoint(px(next.left, scale()), px(next.top, scale())));
    driver.tickClock();
    EXPECT_EQ(play.timeLeft(), timeLeft - 1);

    // And back.
    if (GetParam().enlarged == Enlarged::FullScreen)
        screen().setFillScreen(false);
    else
        screen().layout().setScale(1.0);
    EXPECT_EQ(scale(), 1.0);
    // Both ways back return to a 1024 × 768 window at scale 1.
    EXPECT_EQ(screen().size(), QSize(1024, 768));
    EXPECT_EQ(play.movingPosition(), next);
    EXPECT_EQ(play.currentTile(), tile);
    EXPECT_EQ(screen().track().tile(tile)->pos(), QPoint(px(next.left, 1), px(next.top, 1)));
    EXPECT_TRUE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_TRUE(screen().session().timer(PlayTimer::Track).isActive());
}

// Four cases: each mode with each way of enlarging, named by caseName, for example VerseStage1440.
INSTANTIATE_TEST_SUITE_P(BothScreens, ProjectorMode,
                         testing::Values(ProjectorCase{GameMode::Verse, Enlarged::Stage1440},
                                         ProjectorCase{GameMode::Verse, Enlarged::FullScreen},
                                         ProjectorCase{GameMode::Name, Enlarged::Stage1440},
                                         ProjectorCase{GameMode::Name, Enlarged::FullScreen}),
                         caseName);

namespace {
class ProjectorCornerSwitch : public testing::TestWithParam<GameMode> {};
} // namespace

TEST_P(ProjectorCornerSwitch, F11AndTheCornerSwitchFillTheScreenAndEscLeavesIt)
{
    ScreenDriver driver(GetParam());
    GameScreen &screen = driver.screen();
    // F11 and Esc are tested on the window while it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));

    // F11 switches full screen on and off, and the corner switch's own filling state follows.
    QTest::keyClick(&screen, Qt::Key_F11);
    EXPECT_TRUE(screen.fillsScreen());
    EXPECT_TRUE(screen.projector().toggle()->filling());
    EXPECT_TRUE(screen.isFullScreen());
    QTest::keyClick(&screen, Qt::Key_F11);
    EXPECT_FALSE(screen.fillsScreen());

    // The corner switch, clicked where it lies, in both directions.
    driver.click(screen.projector().toggle());
    EXPECT_TRUE(screen.fillsScreen());
    // Runs pending events between the two clicks, so the switch into full screen has been handled
    // before the click back.
    QCoreApplication::processEvents();
    driver.click(screen.projector().toggle());
    EXPECT_FALSE(screen.fillsScreen());
    EXPECT_FALSE(screen.projector().toggle()->filling());

    // Esc leaves full screen and does nothing in a window.
    driver.click(screen.projector().toggle());
    ASSERT_TRUE(screen.fillsScreen());
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.fillsScreen());
    // A second Esc in a window changes nothing: the window stays shown at 1024 × 768 with the
    // stage filling it.
    QTest::keyClick(&screen, Qt::Key_Escape);
    EXPECT_FALSE(screen.fillsScreen());
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.size(), QSize(1024, 768));
    EXPECT_EQ(screen.stage()->geometry(), QRect(0, 0, 1024, 768));
}

TEST_P(ProjectorCornerSwitch, TheCornerSwitchCoversNothingOfTheDesign)
{
    const ScreenGeometry &g = geometryOf(GetParam());
    const twips::Rect toggle = g.fillScreenToggle;
    // Uses strict comparisons on both axes, so rectangles that only share an edge do not overlap;
    // for example, a toggle at left 100 and 50 wide does not overlap a rectangle starting at left
    // 150.
    const auto overlaps = [&toggle](const twips::Rect &r) {
        return toggle.left < r.left + r.width && r.left < toggle.left + toggle.width && toggle.top < r.top + r.height &&
               r.top < toggle.top + toggle.height;
    };
    std::vector<twips::Rect> design{g.start, g.end,      g.showVerse,  g.showScore, g.clock, g.speedCaption,
                                    g.maker, g.lengthUp, g.lengthDown, g.speedList, g.board, g.track};
    design.insert(design.end(), g.questionBoxes.begin(), g.questionBoxes.end());
    // The two panels are centred in the client area and have no rectangle of their own in the
    // geometry, so their places are worked out here.
    design.push_back({(g.clientWidth - g.scorePanelWidth) / 2, (g.clientHeight - g.scorePanelHeight) / 2,
                      g.scorePanelWidth, g.scorePanelHeight});
    design.push_back({(g.clientWidth - g.versePanelWidth) / 2, (g.clientHeight - g.versePanelHeight) / 2,
                      g.versePanelWidth, g.versePanelHeight});
    for (const twips::Rect &rect : design)
        EXPECT_FALSE(overlaps(rect)) << rect.left << ", " << rect.top;
    // The toggle must also lie within the client area's right edge and below its top.
    EXPECT_LE(toggle.left + toggle.width, g.clientWidth);
    EXPECT_GE(toggle.top, 0);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ProjectorCornerSwitch, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });

TEST(ProjectorFrames, BoardTileFramesStayWholeAtEveryScale)
{
    for (const GameMode mode : {GameMode::Verse, GameMode::Name}) {
        ScreenDriver driver(mode);
        driver.globals.verseTable[0] = {"주의 말씀은 내 발에 등이요 내 길에 빛이니이다", "시편", "119", "105"};
        driver.globals.nameTable[0] = "아브라함;이삭;야곱;요셉;모세;아론;여호수아;갈렙;사무엘;다윗;솔로몬;엘리야;";
        driver.chooseQuestion(0);
        // Scales run from 800 × 600 (0.78125) to 2880 × 2160 (2.8125). At 1.3 the twips land off
        // whole pixels: 720 × 1.3 / 15 = 62.4.
        for (const double scale : {1.0, 0.78125, 1.25, 1.3, 1.40625, 1.875, 2.8125}) {
            driver.screen().layout().setScale(scale);
            for (int i = 0; i < driver.play().tileCount(); ++i) {
                // The frame reaches the tile's right and bottom edges but not past them.
                const QRect frame = driver.screen().board().frame(i)->geometry();
                const QSize tile = driver.screen().board().tile(i)->size();
                // QRect::right() is left + width − 1, so a value of the tile's width − 1 means the
                // frame ends on the tile's last pixel column.
                EXPECT_EQ(frame.right(), tile.width() - 1) << "tile " << i << " at " << scale;
                EXPECT_EQ(frame.bottom(), tile.height() - 1) << "tile " << i << " at " << scale;
            }
        }
    }
}
