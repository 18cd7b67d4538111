#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "toolkit/PictureBox.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct DoubleClickCase {
    const char *name;
    GameMode mode;
    // Brings the screen to where the double-click happens.
    std::function<void(ScreenDriver &)> before;
    std::function<QWidget *(GameScreen &)> control;
    // What one click does, seen afterwards.
    std::function<bool(ScreenDriver &)> clickedOnce;
};

void finishGame(ScreenDriver &driver)
{
    driver.chooseQuestion(0);
    driver.start();
    while (driver.play().state() == GameState::Ing)
        driver.tickClock();
}

} // namespace

// Each case acts once on a double-click, where the second press used to act again.
// On the name screen the panels open over the hotspot that opens them, so the second
// press lands on the panel.
TEST(DoubleClick, ActsAsOneClickOnHotspotsBoxesPanelsAndTiles)
{
    const std::vector<DoubleClickCase> cases{
        {"보기 opens the verse panel and leaves it open", GameMode::Name, [](ScreenDriver &d) { d.chooseQuestion(0); },
         [](GameScreen &s) { return s.hotspots().verse(); },
         [](ScreenDriver &d) { return d.screen().versePanel().panel()->isVisible(); }},
        {"점수보기 shows the score and leaves it shown", GameMode::Name, finishGame,
         [](GameScreen &s) { return s.hotspots().score(); },
         [](ScreenDriver &d) { return d.screen().scorePanel().panel()->isVisible(); }},
        {"a question box is chosen once", GameMode::Verse, [](ScreenDriver &) {},
         [](GameScreen &s) { return s.hotspots().questionBox(0); },
         [](ScreenDriver &d) { return d.cues.played == QList<Cue>{Cue::Box}; }},
        {"a wrong tile costs one point", GameMode::Verse,
         [](ScreenDriver &d) {
             d.chooseQuestion(0);
             d.drawTiles({0});
             d.start();
         },
         [](GameScreen &s) { return s.board().caption(1); },
         [](ScreenDriver &d) { return d.play().score() == -1 && d.cues.played.count(Cue::Wrong) == 1; }},
    };
    for (const DoubleClickCase &c : cases) {
        ScreenDriver driver(c.mode);
        driver.globals.verseTable[0] = sampleVerses::kThreeWords;
        driver.globals.nameTable[0] = "가;나;다;;;;;;;;;;";
        c.before(driver);
        driver.cues.played.clear();
        // The pause after a wrong answer ends before the second press, so that only
        // the double-click itself can refuse it.
        QObject::connect(&driver.play(), &GamePlay::tileAnswered, [&driver] { driver.screen().play().endPause(); });
        driver.doubleClick(c.control(driver.screen()));
        EXPECT_TRUE(c.clickedOnce(driver)) << c.name;
    }
}
