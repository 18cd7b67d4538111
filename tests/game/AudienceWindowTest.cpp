/*
 * Drives a game screen on a simulated desktop of a laptop with a projector, and checks the
 * audience window the operator can open on the second screen, once for each game mode. The fixture
 * installs both offscreen screens before building a ScreenDriver and restores the desktop screen
 * afterwards. Tests grab window pictures and inspect pixel rows to tell whether a control is drawn
 * for the room. They also click or type into either window to check that both show one shared play
 * whose input counts as the operator's. A last test, built without the fixture, checks that no
 * audience window is offered without a second screen.
 */
#include "OffscreenScreens.h"
#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "WindowClicks.h"
#include "game/ClassSwitch.h"
#include "game/FillScreenToggle.h"
#include "game/ScoreboardView.h"
#include "play/TeamBoard.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The projector begins at x = 1366, where the laptop's width ends, so the two screens touch
// without overlapping; its 1920x1080 rectangle is what the audience window must fill.
const OffscreenScreen kLaptop{QStringLiteral("laptop"), QRect(0, 0, 1366, 768)};
const OffscreenScreen kProjector{QStringLiteral("projector"), QRect(1366, 0, 1920, 1080)};

// Pixels of exactly this colour in `image`, within `area` (the whole image when empty).
int pixelsOf(const QImage &image, const QColor &colour, QRect area = {})
{
    // A default QRect is empty, so callers that omit the area count over the whole image.
    if (area.isEmpty())
        area = image.rect();
    int count = 0;
    // Bounds are inclusive because QRect's bottom() and right() are the last row and column; only
    // exact colour matches count, so blended edge pixels are left out.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Where `controls` lie in their window, together.
QRect areaOf(const QWidget &window, std::initializer_list<const QWidget *> controls)
{
    // A null QRect united with a rectangle yields that rectangle, so the first control sets the
    // area and later ones widen it to their common bounding box.
    QRect area;
    // Mapping each control's origin to the window gives its top-left in window coordinates,
    // however deeply it is nested.
    for (const QWidget *control : controls)
        area |= QRect(control->mapTo(&window, QPoint()), control->size());
    return area;
}

// Whether each row of `area` is one colour: the sky (a top-to-bottom gradient)
// shows there and nothing is drawn over it.
bool onlySky(const QImage &image, const QRect &area)
{
    // Each pixel is compared with the leftmost pixel of its row, so a vertical gradient passes
    // while any drawn text, border or fill breaks a row; an empty area returns true.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != image.pixelColor(area.left(), y))
                return false;
    return true;
}

// An operator's screen on a laptop with a projector beside it.
class AudienceWindow : public testing::TestWithParam<GameMode> {
  protected:
    // The screens are installed before the driver exists, so the operator's window is placed with
    // the projector already present; slot 0 of both tables is filled so either mode has a
    // question.
    static std::unique_ptr<ScreenDriver> driverOnLaptop(GameMode mode)
    {
        EXPECT_TRUE(setOffscreenScreens({kLaptop, kProjector}));
        auto driver = std::make_unique<ScreenDriver>(mode);
        driver->globals.verseTable[0] = sampleVerses::kThreeWords;
        driver->globals.nameTable[0] = "아브라함;이삭;야곱;요셉;모세;아론;";
        return driver;
    }
    // Building in the constructor lets GetParam pick the mode before any window is created.
    AudienceWindow() : driver(driverOnLaptop(GetParam())) {}
    ~AudienceWindow() override
    {
        // Windows are destroyed and pending deferred deletes flushed before the screen list is
        // replaced, so no window from this test is left for the next.
        driver.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setOffscreenScreens({desktopScreen()});
    }
    GameScreen &operatorScreen() { return driver->screen(); }

    std::unique_ptr<ScreenDriver> driver;
};

} // namespace

TEST_P(AudienceWindow, OpensFullScreenOnTheOtherScreenWithoutOperatorControls)
{
    // The operator starts on the laptop, which leaves the projector as the only other screen.
    ASSERT_EQ(operatorScreen().screen()->name(), "laptop");
    ASSERT_TRUE(operatorScreen().canOpenAudience());
    const QRect operatorGeometry = operatorScreen().geometry();
    GameScreen *audience = operatorScreen().openAudience();
    ASSERT_NE(audience, nullptr);
    EXPECT_EQ(operatorScreen().openAudience(), audience) << "one audience window at most";
    EXPECT_EQ(audience->role(), ScreenRole::Audience);
    EXPECT_EQ(audience->screen()->name(), "projector");
    EXPECT_TRUE(audience->fillsScreen());
    // A stage of 1440x1080 means a 1024x768 design scaled by 1080/768, leaving (1920 − 1440) / 2 =
    // 240 pixels on each side.
    EXPECT_EQ(audience->geometry(), kProjector.geometry);
    // Scaled as in projector mode: 1080 / 768 of the design, centred across the width.
    EXPECT_EQ(audience->stage()->size(), QSize(1440, 1080));
    EXPECT_EQ(operatorScreen().geometry(), operatorGeometry) << "the operator's window stays where it is";
    EXPECT_FALSE(operatorScreen().fillsScreen());

    // The room's copy hides every operator control, END included; the second loop checks that the
    // operator's copy still shows the same controls, END left out of that list.
    for (QWidget *control : std::initializer_list<QWidget *>{
             audience->settings().longer(), audience->settings().shorter(), audience->settings().speedList(),
             audience->projector().toggle(), audience->classControls().classSwitch(), audience->hotspots().end()})
        EXPECT_FALSE(control->isVisible()) << control->metaObject()->className();
    for (QWidget *control : std::initializer_list<QWidget *>{
             operatorScreen().settings().longer(), operatorScreen().settings().shorter(),
             operatorScreen().settings().speedList(), operatorScreen().projector().toggle(),
             operatorScreen().classControls().classSwitch()})
        EXPECT_TRUE(control->isVisible()) << control->metaObject()->className();

    // The menu offers to close it now.
    QMenu *menu = operatorScreen().classControls().menu();
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->text());
    EXPECT_TRUE(texts.contains("관객 화면 닫기"));
}

TEST_P(AudienceWindow, TheRoomSeesNeitherEndNorTheSpeedBox)
{
    GameScreen *audience = operatorScreen().openAudience();
    ASSERT_NE(audience, nullptr);
    // Returns the END area and the joint area of the speed caption and list, so the same
    // rectangles are taken from both windows.
    const auto areas = [](GameScreen &window) {
        return std::pair{areaOf(window, {window.hotspots().end()}),
                         areaOf(window, {window.settings().speedCaption(), window.settings().speedList()})};
    };
    const QImage room = audience->grab().toImage();
    const auto [roomEnd, roomSpeed] = areas(*audience);
    EXPECT_TRUE(onlySky(room, roomEnd)) << "END is drawn for the room";
    EXPECT_TRUE(onlySky(room, roomSpeed)) << "the speed box is drawn for the room";
    // A contrast check: START must be drawn, which shows that the grab holds drawn controls and
    // that passing for END is not just an empty picture.
    EXPECT_FALSE(onlySky(room, areaOf(*audience, {audience->hotspots().start()}))) << "START is the room's too";
    EXPECT_FALSE(audience->settings().speedCaption()->isVisible());

    // The operator's window is as ever.
    const QImage own = operatorScreen().grab().toImage();
    const auto [ownEnd, ownSpeed] = areas(operatorScreen());
    EXPECT_FALSE(onlySky(own, ownEnd));
    EXPECT_FALSE(onlySky(own, ownSpeed));
    EXPECT_TRUE(operatorScreen().settings().speedCaption()->isVisible());
}

TEST_P(AudienceWindow, BothWindowsShowOnePlayAndClicksInEitherAnswer)
{
    GameScreen *audience = operatorScreen().openAudience();
    ASSERT_NE(audience, nullptr);
    // Teams are set through the operator's session, and the audience's turn label must follow at
    // once.
    operatorScreen().session().teams().setTeams({"사자", "독수리"});
    EXPECT_EQ(audience->classControls().teamTurn()->text(), "사자 차례");
    EXPECT_TRUE(audience->classControls().teamTurn()->isVisible());

    // Question box 0 is picked from the audience window; drawTiles fixes the tile order so the
    // later tile indices are known.
    clickWindowOn(*audience, audience->hotspots().questionBox(0));
    ASSERT_EQ(driver->play().state(), GameState::Ready);
    driver->drawTiles({0, 1, 2, 3, 4, 5});
    clickWindowOn(*audience, audience->hotspots().start());
    ASSERT_EQ(driver->play().state(), GameState::Ing);
    driver->tickTrack(3);
    EXPECT_TRUE(audience->track().tile(0)->isVisible());
    EXPECT_EQ(audience->settings().clock()->text(), operatorScreen().settings().clock()->text());

    // A wrong answer from the audience window marks the tile in both.
    clickWindowOn(*audience, audience->board().caption(1));
    EXPECT_EQ(driver->play().wrongTile(), 1);
    // Tile 1's border matches across windows and differs from untouched tile 2, so the wrong mark
    // is drawn in both.
    EXPECT_EQ(audience->board().frame(1)->borderColour(), operatorScreen().board().frame(1)->borderColour());
    EXPECT_NE(audience->board().frame(1)->borderColour(), audience->board().frame(2)->borderColour());
    driver->play().endPause();

    // Keys that reach the audience window all the same are the operator's.
    QTest::keyClick(audience->windowHandle(), Qt::Key_1);
    // The digit lands in the operator's number box and is mirrored to the room's, which hides it
    // again once Return answers tile 0.
    EXPECT_EQ(operatorScreen().typedNumber()->text(), "1");
    EXPECT_TRUE(audience->typedNumber()->isVisible()) << "the number typed shows to the room";
    EXPECT_EQ(audience->typedNumber()->text(), "1");
    QTest::keyClick(audience->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(driver->play().tileFound(0));
    EXPECT_FALSE(audience->typedNumber()->isVisible());
    // Odd tiles are clicked in the audience window and even ones in the operator's, so both
    // windows' clicks reach the one play.
    for (int tile = 1; tile < 6; ++tile) {
        clickWindowOn(tile % 2 ? *audience : operatorScreen(),
                      (tile % 2 ? audience : &operatorScreen())->board().caption(tile));
        EXPECT_EQ(audience->board().caption(tile)->text(), operatorScreen().board().caption(tile)->text()) << tile;
    }
    ASSERT_EQ(driver->play().state(), GameState::Finish);
    EXPECT_EQ(operatorScreen().session().teams().teams().total(0), driver->play().score())
        << "credited once, not per window";
    EXPECT_TRUE(audience->classControls().teamTurn()->text().endsWith("다음 차례: 독수리</small>"))
        << audience->classControls().teamTurn()->text().toStdString();

    // Showing the scoreboard in one window shows it in both, and a click on the room's copy must
    // hide both copies.
    ASSERT_TRUE(operatorScreen().session().teams().showScoreboard());
    EXPECT_TRUE(audience->classControls().scoreboard()->isVisible());
    EXPECT_EQ(audience->classControls().scoreboard()->standings()[0].name, "사자");
    // Either window closes it for both.
    clickWindowOn(*audience, audience->classControls().scoreboard());
    EXPECT_FALSE(operatorScreen().classControls().scoreboard()->isVisible());
    EXPECT_FALSE(audience->classControls().scoreboard()->isVisible());
}

TEST_P(AudienceWindow, NeverTakesTheKeyboardFromTheOperator)
{
    // Focus is given to the operator first, so the later check sees focus the audience window
    // failed to take, not focus never given.
    operatorScreen().activateWindow();
    QCoreApplication::processEvents();
    GameScreen *audience = operatorScreen().openAudience();
    ASSERT_NE(audience, nullptr);
    // The flag covers window systems that honour it; the activateWindow call below covers window
    // managers that activate a window on a click anyway.
    EXPECT_TRUE(audience->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) << "the window system is told";
    EXPECT_EQ(QGuiApplication::focusWindow(), operatorScreen().windowHandle());

    // A click on the projector's picture, then digits: they answer as ever.
    driver->chooseQuestion(0);
    driver->drawTiles({0, 1, 2, 3, 4, 5});
    driver->start();
    clickWindowOn(*audience, audience->board().panel());
    audience->activateWindow(); // what a window manager may do on a click
    QCoreApplication::processEvents();
    ASSERT_NE(QGuiApplication::focusWindow(), nullptr);
    EXPECT_EQ(QGuiApplication::focusWindow(), operatorScreen().windowHandle());
    // Qt's digit key codes are consecutive, so Key_1 + tile gives keys 1 to 6, each typed into
    // whichever window has focus.
    for (int tile = 0; tile < 6; ++tile) {
        QTest::keyClick(QGuiApplication::focusWindow(), static_cast<Qt::Key>(Qt::Key_1 + tile));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    }
    ASSERT_EQ(driver->play().state(), GameState::Finish);

    // Page Down after the game shows its score, whichever window the key reached.
    QTest::keyClick(audience->windowHandle(), Qt::Key_PageDown);
    EXPECT_TRUE(driver->play().scorePanelShown());
    EXPECT_TRUE(audience->scorePanel().panel()->isVisible());
}

TEST_P(AudienceWindow, TheOperatorsMarkOfTheMatchingTileNeverReachesTheRoom)
{
    // The mark's colour is read first; counting pixels of exactly that colour then shows where the
    // mark is drawn.
    const QColor mark = operatorScreen().operatorMark()->frame()->borderColour();
    GameScreen *audience = operatorScreen().openAudience();
    ASSERT_NE(audience, nullptr);
    driver->chooseQuestion(0);
    // Tile 3 is drawn first, so it is the first to move.
    driver->drawTiles({3, 1, 2, 0, 4, 5});
    EXPECT_EQ(pixelsOf(operatorScreen().grab().toImage(), mark), 0) << "no mark before the game";
    driver->start();
    driver->tickTrack();
    ASSERT_EQ(driver->play().movingTile(), 3);

    // The operator sees the covered tile 3 marked; the room sees it covered like any other.
    RoundedFrame *shown = operatorScreen().operatorMark()->frame();
    ASSERT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->geometry(), operatorScreen().board().tile(3)->geometry());
    EXPECT_EQ(audience->operatorMark(), nullptr) << "the room's window has no mark at all";
    const QImage operatorPixels = operatorScreen().grab().toImage();
    const QRect tile(operatorScreen().board().tile(3)->mapTo(&operatorScreen(), QPoint()),
                     operatorScreen().board().tile(3)->size());
    // More than 20 pixels on tile 3 shows the border is there, and equal counts for the whole grab
    // and the tile show it is nowhere else.
    EXPECT_GT(pixelsOf(operatorPixels, mark, tile), 20);
    EXPECT_EQ(pixelsOf(operatorPixels, mark), pixelsOf(operatorPixels, mark, tile)) << "on that tile only";
    EXPECT_EQ(pixelsOf(audience->grab().toImage(), mark), 0);

    // It follows the moving tile, and goes with the audience window.
    driver->answer(3);
    driver->tickTrack();
    ASSERT_EQ(driver->play().movingTile(), 1);
    EXPECT_EQ(shown->geometry(), operatorScreen().board().tile(1)->geometry());
    operatorScreen().closeAudience();
    EXPECT_FALSE(shown->isVisible()) << "with no audience window the operator's screen may be the room's";
}

TEST_P(AudienceWindow, ClosingItOrUnpluggingItsScreenLeavesTheGameAlone)
{
    GameScreen *audience = operatorScreen().openAudience();
    ASSERT_NE(audience, nullptr);
    driver->chooseQuestion(0);
    driver->start();
    // QPointer becomes null when the window is deleted, which tells a real deletion from a mere
    // hide.
    QPointer<GameScreen> watched = audience;

    audience->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_EQ(operatorScreen().audience(), nullptr);
    EXPECT_TRUE(operatorScreen().isVisible());
    EXPECT_EQ(driver->play().state(), GameState::Ing);
    EXPECT_TRUE(operatorScreen().session().timer(PlayTimer::Clock).isActive());
    // One tick leaving 59 seconds shows the game's clock kept running after the window closed.
    driver->tickClock();
    EXPECT_EQ(driver->play().timeLeft(), 59);

    // Opened again, then the projector is unplugged.
    watched = operatorScreen().openAudience();
    ASSERT_FALSE(watched.isNull());
    // Removing the projector from the screen list must delete the audience window while the
    // operator's window and the game go on.
    ASSERT_TRUE(setOffscreenScreens({kLaptop}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    EXPECT_TRUE(operatorScreen().isVisible());
    EXPECT_EQ(driver->play().state(), GameState::Ing);
    EXPECT_FALSE(operatorScreen().canOpenAudience());
    EXPECT_EQ(operatorScreen().openAudience(), nullptr);
}

TEST_P(AudienceWindow, ClosingTheOperatorsWindowClosesBoth)
{
    QPointer<GameScreen> audience = operatorScreen().openAudience();
    ASSERT_FALSE(audience.isNull());
    operatorScreen().close();
    EXPECT_FALSE(operatorScreen().isVisible());
    // A window that is deleted or merely hidden both count as closed.
    EXPECT_TRUE(audience.isNull() || !audience->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothScreens, AudienceWindow, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });

TEST(AudienceWindowOneScreen, ThereIsNoOtherScreenToOpenItOn)
{
    ScreenDriver driver(GameMode::Verse);
    EXPECT_FALSE(driver.screen().canOpenAudience());
    EXPECT_EQ(driver.screen().openAudience(), nullptr);
    QMenu *menu = driver.screen().classControls().menu();
    // The open entry must appear exactly once, disabled rather than removed.
    int offered = 0;
    for (QAction *action : menu->actions()) {
        if (action->text() == "관객 화면 열기") {
            ++offered;
            EXPECT_FALSE(action->isEnabled());
        }
    }
    EXPECT_EQ(offered, 1);
}
