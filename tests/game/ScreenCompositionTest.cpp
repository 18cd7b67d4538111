#include "QtPrinting.h"
#include "ScreenDriver.h"
#include "assets/HandCursor.h"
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

const ScreenGeometry &geometryOf(GameMode mode)
{
    return mode == GameMode::Verse ? verseScreenGeometry() : nameScreenGeometry();
}

class ScreenComposition : public testing::TestWithParam<GameMode> {};

} // namespace

TEST_P(ScreenComposition, WindowTimersAndListAsDesigned)
{
    QuizGlobals globals;
    RecordingCues cues;
    GameScreen screen(GetParam(), globals, cues);
    const bool verse = GetParam() == GameMode::Verse;
    EXPECT_EQ(screen.windowTitle(), verse ? "Korvanel - 성경구절" : "Korvanel - 인명지명");
    EXPECT_EQ(screen.size(), QSize(1024, 768));
    EXPECT_EQ(screen.windowIcon().isNull(), !verse) << "only the verse screen carries the icon";

    EXPECT_EQ(screen.Timer1()->interval(), 1000);
    EXPECT_EQ(screen.Timer1()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(screen.Timer2()->interval(), 50);
    EXPECT_EQ(screen.Timer3()->interval(), 500);
    for (QTimer *timer : {screen.Timer1(), screen.Timer2(), screen.Timer3()})
        EXPECT_FALSE(timer->isActive());

    QComboBox *speed = screen.Combo1();
    EXPECT_TRUE(speed->isEditable());
    ASSERT_EQ(speed->count(), 3);
    EXPECT_EQ(speed->itemText(0), "30Km");
    EXPECT_EQ(speed->itemText(1), "60Km");
    EXPECT_EQ(speed->itemText(2), "100Km");
    EXPECT_EQ(speed->currentIndex(), 1);
    EXPECT_EQ(screen.Label1()->text(), "1:00");
    EXPECT_EQ(screen.Label3()->text(), verse ? "이동속도" : "속도");
    EXPECT_EQ(screen.Command3()->text(), "▲");
    EXPECT_EQ(screen.Command4()->text(), "▼");
    EXPECT_EQ(screen.Label2Count(), verse ? 7 : 12);
    EXPECT_FALSE(screen.Label9()->text().isEmpty());
}

TEST_P(ScreenComposition, ControlsLieWhereTheGeometrySays)
{
    ScreenDriver driver(GetParam());
    GameScreen &screen = driver.screen();
    const ScreenGeometry &g = geometryOf(GetParam());
    const auto windowRect = [&](const QWidget *w) { return QRect(w->mapTo(&screen, QPoint(0, 0)), w->size()); };
    const std::vector<std::pair<const QWidget *, twips::Rect>> placed{
        {screen.Command1(), g.start},         {screen.Command2(), g.end},           {screen.Label4(), g.showVerse},
        {screen.Label7(), g.showScore},       {screen.Label1(), g.clock},           {screen.Label3(), g.speedCaption},
        {screen.Label9(), g.maker},           {screen.Command3(), g.lengthUp},      {screen.Command4(), g.lengthDown},
        {screen.Combo1(), g.speedList},       {screen.Picture1(), g.board},         {screen.Picture2(), g.track},
        {screen.GBox(0), g.questionBoxes[0]}, {screen.GBox(9), g.questionBoxes[9]},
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
    EXPECT_EQ(screen.Picture3()->geometry(), QRect(237, verse ? 134 : 135, 551, verse ? 501 : 499));
    EXPECT_EQ(screen.Picture4()->geometry(), QRect(192, verse ? 143 : 144, 641, verse ? 483 : 481));
}

TEST_P(ScreenComposition, HandCursorOverExactlyTheListedControls)
{
    ScreenDriver driver(GetParam());
    GameScreen &screen = driver.screen();
    std::set<const QWidget *> expected{screen.Command1(),    screen.Command2(),  screen.Label4(),
                                       screen.Label7(),      screen.Label9(),    screen.Picture3(),
                                       screen.Label(),       screen.Label8(),    screen.fillScreenToggle(),
                                       screen.classSwitch(), screen.scoreboard()};
    for (int i = 0; i < 10; ++i)
        expected.insert(screen.GBox(i));
    for (int i = 0; i < 50; ++i)
        expected.insert(screen.R_Label(i));
    std::set<const QWidget *> withCursor;
    for (const QWidget *widget : screen.findChildren<QWidget *>()) {
        if (widget->testAttribute(Qt::WA_SetCursor) && !widget->isWindow() &&
            widget->parentWidget() != screen.Combo1() && !screen.Combo1()->isAncestorOf(widget)) {
            withCursor.insert(widget);
            EXPECT_EQ(widget->cursor().shape(), handCursor().shape());
        }
    }
    EXPECT_EQ(withCursor, expected);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, ScreenComposition, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });

namespace {

// Plays question box 1 on the screen until the time runs out.
void finishByTimeOut(ScreenDriver &driver)
{
    driver.chooseQuestion(0);
    driver.start();
    driver.tickClock(61);
    ASSERT_EQ(driver.play().state(), GameState::Finish);
}

} // namespace

TEST(ScreenStacking, VerseScreenPanelsCoverTheirPartsOfTheHotspots)
{
    ScreenDriver driver(GameMode::Verse);
    driver.globals.verseTable[0] = {"가 나", "책", "1", "2"};
    GameScreen &screen = driver.screen();
    finishByTimeOut(driver);

    driver.click(screen.Label4());
    ASSERT_TRUE(screen.Picture4()->isVisible());
    // The verse panel covers the left parts of START, 성경보기, 점수보기 and END.
    for (const twips::Rect &hotspot : {verseScreenGeometry().start, verseScreenGeometry().showVerse,
                                       verseScreenGeometry().showScore, verseScreenGeometry().end}) {
        const double middle = hotspot.top + hotspot.height / 2;
        EXPECT_EQ(driver.widgetAt(driver.pointAt(hotspot.left + 150, middle)), screen.Label8());
        EXPECT_NE(driver.widgetAt(driver.pointAt(hotspot.left + hotspot.width - 150, middle)), screen.Label8());
    }
    // Its cover leaves a margin of two pixels on the right: a click there does nothing.
    const QRect panel = screen.Picture4()->geometry();
    driver.clickAt(QPoint(panel.right(), panel.center().y()));
    EXPECT_TRUE(screen.Picture4()->isVisible());
    // A click on the covered part of START closes the panel and starts nothing.
    const twips::Rect &start = verseScreenGeometry().start;
    driver.clickAt(driver.pointAt(start.left + 150, start.top + start.height / 2));
    EXPECT_FALSE(screen.Picture4()->isVisible());

    // Both panels shown: the verse panel is in front.
    driver.click(screen.Label7());
    ASSERT_TRUE(screen.Picture3()->isVisible());
    const twips::Rect &showVerse = verseScreenGeometry().showVerse;
    driver.clickAt(driver.pointAt(showVerse.left + showVerse.width - 150, showVerse.top + 150));
    ASSERT_TRUE(screen.Picture4()->isVisible());
    EXPECT_EQ(driver.widgetAt(QPoint(512, 384)), screen.Label8());
    // The question boxes lie below both panels.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(driver.widgetAt(driver.centreOf(screen.GBox(i))), screen.GBox(i));
}

TEST(ScreenStacking, NameScreenPanelsCoverTheirPartsOfTheHotspots)
{
    ScreenDriver driver(GameMode::Name);
    driver.globals.nameTable[0] = "다윗;요셉;";
    GameScreen &screen = driver.screen();
    finishByTimeOut(driver);
    const ScreenGeometry &g = nameScreenGeometry();

    // The score panel covers 보기 and 점수보기.
    driver.click(screen.Label7());
    ASSERT_TRUE(screen.Picture3()->isVisible());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.Label4())), screen.Label4());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.Label7())), screen.Label7());
    driver.click(screen.Picture3());
    ASSERT_FALSE(screen.Picture3()->isVisible());

    // The verse panel covers 보기, ▲ and ▼, and the left edge of END.
    driver.click(screen.Label4());
    ASSERT_TRUE(screen.Picture4()->isVisible());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.Label4())), screen.Label4());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.Command3())), screen.Command3());
    EXPECT_NE(driver.widgetAt(driver.centreOf(screen.Command4())), screen.Command4());
    EXPECT_NE(driver.widgetAt(driver.pointAt(g.end.left + 30, g.end.top + 300)), screen.Command2());
    EXPECT_EQ(driver.widgetAt(driver.pointAt(g.end.left + g.end.width - 150, g.end.top + 300)), screen.Command2());
    // A click on ▲ under the panel closes the panel and leaves the length alone.
    driver.click(screen.Command3());
    EXPECT_FALSE(screen.Picture4()->isVisible());
    EXPECT_EQ(driver.play().timeLimit(), 60);

    // Both panels shown: the score panel is in front. 점수보기 shows a strip below
    // the verse panel's lower edge.
    driver.click(screen.Label4());
    driver.clickAt(driver.pointAt(g.showScore.left + g.showScore.width / 2, 9400));
    ASSERT_TRUE(screen.Picture4()->isVisible());
    ASSERT_TRUE(screen.Picture3()->isVisible());
    const QWidget *front = driver.widgetAt(QPoint(512, 384));
    EXPECT_TRUE(front == screen.Picture3() || front == screen.Label()) << front->metaObject()->className();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(driver.widgetAt(driver.centreOf(screen.GBox(i))), screen.GBox(i));
}
