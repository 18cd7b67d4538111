/*
 * Checks how a game screen is built for each game mode: its window, timers and settings list,
 * where each control sits against the twip geometry, how the panels are centred, which widgets
 * carry the hand cursor, and how the verse and score panels stack over the hotspots. The
 * parameterised tests run once for the verse mode and once for the name mode. The stacking tests
 * first finish a play by letting the clock run out, then open the panels and probe which widget
 * lies under chosen points.
 */
#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "assets/HandCursor.h"
#include "assets/ProgramIcon.h"
#include "game/ClassSwitch.h"
#include "game/FillScreenToggle.h"
#include "game/ScoreboardView.h"
#include "geometry/ScreenGeometry.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <set>

namespace {

// Each mode has its own geometry table; any mode other than Verse gets the name table.
const ScreenGeometry &geometryOf(GameMode mode)
{
    return mode == GameMode::Verse ? verseScreenGeometry() : nameScreenGeometry();
}

// The parameter is the game mode; the instantiation below names the two runs Verse and Name.
class ScreenComposition : public testing::TestWithParam<GameMode> {};

} // namespace

TEST_P(ScreenComposition, WindowTimersAndListAsDesigned)
{
    QuizGlobals globals;
    RecordedCues cues;
    // The screen is built on this session and reaches its timers through session().
    GameSession session(GetParam(), globals, cues);
    GameScreen screen(session, ScreenRole::Operator);
    const bool verse = GetParam() == GameMode::Verse;
    EXPECT_EQ(screen.windowTitle(), verse ? "Korvanel - 성경구절" : "Korvanel - 인명지명");
    EXPECT_EQ(screen.size(), QSize(1024, 768));
    EXPECT_FALSE(screen.windowIcon().isNull()) << "the title bar and the taskbar show the program's icon";
    // Comparing 32 by 32 renderings checks that the icon is the program's own, not merely some
    // non-null icon.
    EXPECT_EQ(screen.windowIcon().pixmap(32, 32).toImage(), programIcon().pixmap(32, 32).toImage());

    EXPECT_EQ(screen.session().timer(PlayTimer::Clock).interval(), 1000);
    // The clock ticks once a second and must be a precise timer; the 50 ms track and 500 ms pause
    // timers are checked for their interval only.
    EXPECT_EQ(screen.session().timer(PlayTimer::Clock).timerType(), Qt::PreciseTimer);
    EXPECT_EQ(screen.session().timer(PlayTimer::Track).interval(), 50);
    EXPECT_EQ(screen.session().timer(PlayTimer::Pause).interval(), 500);
    // No timer runs before a play is started.
    for (PlayTimer timer : {PlayTimer::Clock, PlayTimer::Track, PlayTimer::Pause})
        EXPECT_FALSE(screen.session().timer(timer).isActive());

    QComboBox *speed = screen.settings().speedList();
    EXPECT_TRUE(speed->isEditable());
    ASSERT_EQ(speed->count(), 3);
    EXPECT_EQ(speed->itemText(0), "30Km");
    EXPECT_EQ(speed->itemText(1), "60Km");
    EXPECT_EQ(speed->itemText(2), "100Km");
    // Index 1, the 60Km entry, is the starting speed.
    EXPECT_EQ(speed->currentIndex(), 1);
    EXPECT_EQ(screen.settings().clock()->text(), "1:00");
    EXPECT_EQ(screen.settings().speedCaption()->text(), verse ? "이동속도" : "속도");
    EXPECT_EQ(screen.settings().longer()->text(), "▲");
    EXPECT_EQ(screen.settings().shorter()->text(), "▼");
    // The verse screen's panel shows 7 lines and the name screen's 12.
    EXPECT_EQ(screen.versePanel().lineCount(), verse ? 7 : 12);
    EXPECT_FALSE(screen.hotspots().makerLink()->text().isEmpty());
}

TEST_P(ScreenComposition, ControlsLieWhereTheGeometrySays)
{
    ScreenDriver driver(GetParam());
    GameScreen &screen = driver.screen();
    const ScreenGeometry &g = geometryOf(GetParam());
    // Maps a widget's own origin into window coordinates, so nested controls can be compared with
    // geometry measured from the window.
    const auto windowRect = [&](const QWidget *w) { return QRect(w->mapTo(&screen, QPoint(0, 0)), w->size()); };
    // Only the first and the last of the ten question boxes are checked here.
    const std::vector<std::pair<const QWidget *, twips::Rect>> placed{
        {screen.hotspots().start(), g.start},
        {screen.hotspots().end(), g.end},
        {screen.hotspots().verse(), g.showVerse},
        {screen.hotspots().score(), g.showScore},
        {screen.settings().clock(), g.clock},
        {screen.settings().speedCaption(), g.speedCaption},
        {screen.hotspots().makerLink(), g.maker},
        {screen.settings().longer(), g.lengthUp},
        {screen.settings().shorter(), g.lengthDown},
        {screen.settings().speedList(), g.speedList},
        {screen.board().panel(), g.board},
        {screen.track().panel(), g.track},
        {screen.hotspots().questionBox(0), g.questionBoxes[0]},
        {screen.hotspots().questionBox(9), g.questionBoxes[9]},
    };
    for (const auto &[widget, rect] : placed)
        EXPECT_EQ(windowRect(widget), twips::toPixelRect(rect)) << widget->metaObject()->className();
}

TEST_P(ScreenComposition, PanelsAreCentredInTheWindowOnTheNearestPixel)
{
    ScreenDriver driver(GetParam());
    GameScreen &screen = driver.screen();
    // Verse: 3547.5, 2002.5 and 2872.5, 2137.5 twips; name: 3547.5, 2017.5 and 2872.5, 2152.5.
    const bool verse = GetParam() == GameMode::Verse;
    // At 15 twips a pixel, 3547.5 twips is 236.5 pixels and rounds up to 237; the verse screen's
    // 2002.5 is 133.5 and gives 134, while the name screen's 2017.5 is 134.5 and gives 135.
    EXPECT_EQ(screen.scorePanel().panel()->geometry(), QRect(237, verse ? 134 : 135, 551, verse ? 501 : 499));
    EXPECT_EQ(screen.versePanel().panel()->geometry(), QRect(192, verse ? 143 : 144, 641, verse ? 483 : 481));
}

TEST_P(ScreenComposition, HandCursorOverExactlyTheListedControls)
{
    ScreenDriver driver(GetParam());
    GameScreen &screen = driver.screen();
    // The whole set must match, so a control given the hand cursor by mistake fails just as one
    // left without it does.
    std::set<const QWidget *> expected{screen.hotspots().start(),          screen.hotspots().end(),
                                       screen.hotspots().verse(),          screen.hotspots().score(),
                                       screen.hotspots().makerLink(),      screen.scorePanel().panel(),
                                       screen.scorePanel().caption(),      screen.versePanel().cover(),
                                       screen.projector().toggle(),        screen.classControls().classSwitch(),
                                       screen.classControls().scoreboard()};
    for (int i = 0; i < 10; ++i)
        expected.insert(screen.hotspots().questionBox(i));
    // All 50 board captions carry the cursor, not only the ones that are shown.
    for (int i = 0; i < 50; ++i)
        expected.insert(screen.board().caption(i));
    std::set<const QWidget *> withCursor;
    // findChildren walks every descendant; only widgets whose cursor was set explicitly count.
    for (const QWidget *widget : screen.findChildren<QWidget *>()) {
        // Top-level windows and the speed list's own child widgets are left out, since the
        // editable list's parts may set cursors of their own.
        if (widget->testAttribute(Qt::WA_SetCursor) && !widget->isWindow() &&
            widget->parentWidget() != screen.settings().speedList() &&
            !screen.settings().speedList()->isAncestorOf(widget)) {
            withCursor.insert(widget);
            // Every widget found must use the hand cursor's shape.
            EXPECT_EQ(widget->cursor().shape(), handCursor().shape());
        }
    }
    EXPECT_EQ(withCursor, expected);
}

// The name generator gives the suffixes Verse and Name instead of the default 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothScreens, ScreenComposition, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });

namespace {

// Plays question box 1 on the screen until the time runs out.
void finishByTimeOut(ScreenDriver &driver)
{
    driver.chooseQuestion(0);
    driver.start();
    // The limit starts at 1:00, so 61 ticks of the one-second clock carry the time past zero.
    driver.tickClock(61);
    ASSERT_EQ(driver.play().state(), GameState::Finish);
}

} // namespace

TEST(ScreenStacking, VerseScreenPanelsCoverTheirPartsOfTheHotspots)
{
    ScreenDriver driver(GameMode::Verse);
    // A two-word verse in table slot 0 gives question box 1 something to play.
    driver.globals.verseTable[0] = sampleVerses::kTwoWords;
    GameScreen &screen = driver.screen();
    finishByTimeOut(driver);

    driver.click(screen.hotspots().verse());
    ASSERT_TRUE(screen.versePanel().panel()->isVisible());
    // The verse panel covers the left parts of START, 성경보기, 점수보기 and END.
    for (const twips::Rect &hotspot : {verseScreenGeometry().start, verseScreenGeometry().showVerse,
                                       verseScreenGeometry().showScore, verseScreenGeometry().end}) {
        // Probes sit 150 twips, 10 pixels, in from each end of the hotspot at its vertical middle:
        // the left probe must hit the cover and the right probe anything else.
        const double middle = hotspot.top + hotspot.height / 2;
        EXPECT_EQ(driver.widgetAt(driver.pointAt(hotspot.left + 150, middle)), screen.versePanel().cover());
        EXPECT_NE(driver.widgetAt(driver.pointAt(hotspot.left + hotspot.width - 150, middle)),
                  screen.versePanel().cover());
    }
    // Its cover leaves a margin of two pixels on the right: a click there does nothing.
    const QRect panel = screen.versePanel().panel()->geometry();
    // panel.right() is the panel's last pixel column, inside the two-pixel strip the cover leaves
    // open.
    driver.clickAt(QPoint(panel.right(), panel.center().y()));
    EXPECT_TRUE(screen.versePanel().panel()->isVisible());
    // A click on the covered part of START closes the panel and starts nothing.
    const twips::Rect &start = verseScreenGeometry().start;
    // The same point as the covered left part of START probed above.
    driver.clickAt(driver.pointAt(start.left + 150, start.top + start.height / 2));
    EXPECT_FALSE(screen.versePanel().panel()->isVisible());

    // Both panels shown: the verse panel is in front.
    driver.click(screen.hotspots().score());
    ASSERT_TRUE(screen.scorePanel().panel()->isVisible());
    const twips::Rect &showVerse = verseScreenGeometry().showVerse;
    // The right end of the show-verse hotspot is not under the score panel, so this reopens the
    // verse panel while the score panel stays up.
    driver.clickAt(driver.pointAt(showVerse.left + showVerse.width - 150, showVerse.top + 150));
    ASSERT_TRUE(screen.versePanel().panel()->isVisible());
    // The window's centre, 512 by 384, lies inside both panels, so the widget found there shows
    // which one is in front.
    EXPECT_EQ(driver.widgetAt(QPoint(512, 384)), screen.versePanel().cover());
    // The question boxes lie below both panels.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(driver.widgetAt(driver.centreOf(screen.hotspots().questionBox(i))), screen.hotspots().questionBox(i));
}

TEST(ScreenStacking, NameScreenPanelsCoverTheirPartsOfTheHotspots)
{
    ScreenDriver driver(GameMode::Name);
    // Two names, each ending in a semicolon, for question slot 0.
    driver.globals.nameTable[0] = "다윗;요셉;";
    GameScreen &screen = driver.screen();
    finishByTimeOut(driver);
    const ScreenGeometry &g = nameScreenGeometry();

    // The score panel covers 보기 and 점수보기.
    driver.click(screen.hotspots().score());
    ASSERT_TRUE(screen.scorePanel().panel()->isVisible());
    // On this screen the score panel covers the centres of both show hotspots.
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.hotspots().verse())), screen.hotspots().verse());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.hotspots().score())), screen.hotspots().score());
    // A click on the score panel itself closes it.
    driver.click(screen.scorePanel().panel());
    ASSERT_FALSE(screen.scorePanel().panel()->isVisible());

    // The verse panel covers 보기, ▲ and ▼, and the left edge of END.
    driver.click(screen.hotspots().verse());
    ASSERT_TRUE(screen.versePanel().panel()->isVisible());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.hotspots().verse())), screen.hotspots().verse());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.settings().longer())), screen.settings().longer());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.settings().shorter())), screen.settings().shorter());
    // A point 30 twips in from END's left edge lies under the verse panel; one 150 twips in from
    // its right edge does not.
    EXPECT_NE(driver.widgetAt(driver.pointAt(g.end.left + 30, g.end.top + 300)), screen.hotspots().end());
    EXPECT_EQ(driver.widgetAt(driver.pointAt(g.end.left + g.end.width - 150, g.end.top + 300)),
              screen.hotspots().end());
    // A click on ▲ under the panel closes the panel and leaves the length alone.
    driver.click(screen.settings().longer());
    EXPECT_FALSE(screen.versePanel().panel()->isVisible());
    // The limit stays at 60 seconds, since the click went to the panel and not to ▲.
    EXPECT_EQ(driver.play().timeLimit(), 60);

    // Both panels shown: the score panel is in front. 점수보기 shows a strip below
    // the verse panel's lower edge.
    driver.click(screen.hotspots().verse());
    // 9400 twips down, about 627 pixels, lies below the verse panel, whose rows end at 624 on this
    // screen, yet still on the show-score hotspot.
    driver.clickAt(driver.pointAt(g.showScore.left + g.showScore.width / 2, 9400));
    ASSERT_TRUE(screen.versePanel().panel()->isVisible());
    ASSERT_TRUE(screen.scorePanel().panel()->isVisible());
    // The front widget may be either the panel or its caption, which fills part of it.
    const QWidget *front = driver.widgetAt(QPoint(512, 384));
    EXPECT_TRUE(front == screen.scorePanel().panel() || front == screen.scorePanel().caption())
        << front->metaObject()->className();
    // The question boxes stay reachable with both panels open.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(driver.widgetAt(driver.centreOf(screen.hotspots().questionBox(i))), screen.hotspots().questionBox(i));
}
