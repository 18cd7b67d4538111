/*
 * Drives the verse game through a ScreenDriver, which feeds clicks and timer ticks to a GameScreen
 * and records the cues played. The tests check the play's states, score, clock text, moving tile
 * position and panels against worked numbers. The fixture loads two questions into the globals.
 * Each test then chooses a question, may fix the order of drawn tiles with drawTiles, starts, and
 * steps the clock and track timers by hand so each tick is exact. Positions are in twips, 15 to a
 * pixel at the scale these tests run at, as the pixel checks show.
 */
#include "QtPrinting.h"
#include "ScreenDriver.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Seven words and the reference: ten tiles.
const VerseEntry kTenTiles{"가 나 다 라 마 바 사", "책", "1", "2"};
// Captions the board shows once every tile is uncovered, in tile order: the seven words, the book,
// then chapter and verse with 장 and 절 added.
const QStringList kTenWords{"가", "나", "다", "라", "마", "바", "사", "책", "1장", "2절"};

class VerseGame : public testing::Test {
  protected:
    VerseGame()
    {
        // Question 0 gives ten tiles; question 1 repeats 주 so a test can tell a tile by its index
        // rather than by its word.
        driver.globals.verseTable[0] = kTenTiles;
        driver.globals.verseTable[1] = {"주 주 나", "책", "3", "4"};
    }

    GameScreen &screen() { return driver.screen(); }
    GamePlay &play() { return driver.play(); }
    // Counts the track tiles shown, over all 50 the loop checks; more than one means a tile was
    // left visible.
    int visibleMovingTiles()
    {
        int count = 0;
        for (int i = 0; i < 50; ++i)
            count += screen().track().tile(i)->isVisible() ? 1 : 0;
        return count;
    }
    // Where the moving tile is, in pixels inside the track's inner area.
    QPoint movingPixels() { return screen().track().tile(play().currentTile())->pos(); }
    // A covered tile that is not the moving tile's.
    int otherCoveredTile()
    {
        // Returns -1 when every tile other than the moving one is already found.
        for (int i = 0; i < play().tileCount(); ++i)
            if (i != play().currentTile() && !play().tileFound(i))
                return i;
        return -1;
    }
    // Clicks a wrong tile and then ends the pause at once, so that the next answer is taken rather
    // than ignored.
    void answerWrongly()
    {
        driver.answer(otherCoveredTile());
        screen().play().endPause();
    }

    // Built before the constructor body runs, so the tables it fills are the driver's own globals.
    ScreenDriver driver{GameMode::Verse};
};

} // namespace

// Walks the states No, Ready, Ing and Finish in order, checking at each that only the events it
// allows change anything; ▲ and ▼ move the limit by 30 seconds from 01:00.
TEST_F(VerseGame, EachStateTakesOnlyItsEvents)
{
    QSignalSpy editor(&screen(), &GameScreen::editorRequested);
    // "no": START and 점수보기 do nothing; ▲ ▼ set the length.
    driver.start();
    driver.click(screen().hotspots().score());
    EXPECT_EQ(play().state(), GameState::No);
    EXPECT_TRUE(driver.cues.played.isEmpty());
    EXPECT_FALSE(screen().scorePanel().panel()->isVisible());
    driver.click(screen().settings().longer());
    EXPECT_EQ(screen().settings().clock()->text(), "01:30");
    driver.click(screen().settings().shorter());
    EXPECT_EQ(screen().settings().clock()->text(), "01:00");

    // "ready": the board face up; 점수보기 and the tiles do nothing; another box relays.
    driver.chooseQuestion(1);
    // Choosing a box plays Cue::Box and lays question 1's words face up.
    EXPECT_EQ(play().state(), GameState::Ready);
    EXPECT_EQ(driver.cues.played, QList<Cue>{Cue::Box});
    EXPECT_EQ(screen().board().caption(0)->text(), "주");
    // A tile click and 점수보기 in Ready play nothing, so the cue list stays at one.
    driver.answer(0);
    driver.click(screen().hotspots().score());
    EXPECT_EQ(driver.cues.played.size(), 1);
    driver.click(screen().settings().longer());
    EXPECT_EQ(screen().settings().clock()->text(), "01:30");
    // Another box replaces the board but keeps the 01:30 limit; ten tiles are shown, so index 10
    // is hidden, and the clock is not running before START.
    driver.chooseQuestion(0);
    EXPECT_EQ(screen().board().caption(0)->text(), "가");
    EXPECT_EQ(screen().settings().clock()->text(), "01:30");
    EXPECT_TRUE(screen().board().tile(9)->isVisible());
    EXPECT_FALSE(screen().board().tile(10)->isVisible());
    EXPECT_FALSE(screen().session().timer(PlayTimer::Clock).isActive());

    // "ing": numbers on the tiles, clock and track running, one moving tile.
    driver.start();
    EXPECT_EQ(play().state(), GameState::Ing);
    EXPECT_EQ(driver.cues.played.last(), Cue::Start);
    // Each covered tile shows its number counted from 1.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(screen().board().caption(i)->text(), QString::number(i + 1));
    EXPECT_TRUE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_TRUE(screen().session().timer(PlayTimer::Track).isActive());
    EXPECT_EQ(visibleMovingTiles(), 1);
    // Every later click in Ing must leave the cue count, the state, the 90-second limit and the
    // question as they were.
    const int cuesAtStart = static_cast<int>(driver.cues.played.size());
    driver.chooseQuestion(3);
    driver.start();
    driver.click(screen().hotspots().score());
    driver.click(screen().settings().longer());
    driver.click(screen().settings().shorter());
    EXPECT_EQ(play().state(), GameState::Ing);
    EXPECT_EQ(driver.cues.played.size(), cuesAtStart);
    EXPECT_EQ(play().timeLimit(), 90);
    EXPECT_EQ(screen().board().caption(0)->text(), "1");
    // The editor can be asked for in every state; a left click asks nothing.
    driver.click(screen().hotspots().questionBox(4), Qt::RightButton);
    ASSERT_EQ(editor.size(), 1);
    EXPECT_EQ(editor.at(0).at(0).toInt(), 4);
    EXPECT_EQ(play().state(), GameState::Ing) << "a right button press chooses no question";
    EXPECT_TRUE(screen().session().timer(PlayTimer::Clock).isActive());

    // "finish": START does nothing; ▲ and 점수보기 work; a box starts over at score 0.
    driver.tickClock(91);
    ASSERT_EQ(play().state(), GameState::Finish);
    driver.start();
    EXPECT_EQ(play().state(), GameState::Finish);
    driver.click(screen().settings().longer());
    EXPECT_EQ(screen().settings().clock()->text(), "02:00");
    driver.click(screen().hotspots().score());
    EXPECT_TRUE(screen().scorePanel().panel()->isVisible());
    // A box in Finish resets the score to 0 and hides the score panel and the moving tile; 점수보기 in
    // Ready then stays shut.
    driver.chooseQuestion(0);
    EXPECT_EQ(play().state(), GameState::Ready);
    EXPECT_EQ(driver.play().score(), 0);
    EXPECT_FALSE(screen().scorePanel().panel()->isVisible());
    EXPECT_EQ(visibleMovingTiles(), 0);
    driver.click(screen().hotspots().score());
    EXPECT_FALSE(screen().scorePanel().panel()->isVisible());
    EXPECT_EQ(editor.size(), 1);
}

// Tile 3 (라) is drawn first; at 13155 twips and 15 twips a pixel its x is 877, and its 600 by 720
// twips give 40 by 48 pixels.
TEST_F(VerseGame, MovingTileStartsAtTheRightEdgeAndStepsBySpeedItem)
{
    driver.chooseQuestion(0);
    driver.drawTiles({3});
    driver.start();
    ASSERT_EQ(play().currentTile(), 3);
    // One character: 600 twips wide, flush with the right edge of the 13755 inner width.
    EXPECT_EQ(play().movingPosition().left, 13155);
    EXPECT_EQ(movingPixels(), QPoint(877, 0));
    EXPECT_EQ(screen().track().tile(3)->size(), QSize(40, 48));
    EXPECT_EQ(screen().track().caption(3)->text(), "라");

    // Each tick moves the tile left by the chosen item's step, 150, 200 and 300 twips for items 0,
    // 1 and 2; after all three it is at 13155 - 650 = 12505 twips, which rounds to pixel 834.
    const std::vector<std::pair<int, double>> steps{{0, 150}, {1, 200}, {2, 300}};
    for (const auto &[item, step] : steps) {
        screen().settings().speedList()->setCurrentIndex(item);
        const double before = play().movingPosition().left;
        driver.tickTrack();
        EXPECT_EQ(play().movingPosition().left, before - step) << "item " << item;
    }
    EXPECT_EQ(movingPixels().x(), qRound((13155.0 - 650) / 15));

    // Typed text that is no item selects nothing: the tile stands still.
    QLineEdit *field = screen().settings().speedList()->lineEdit();
    field->selectAll();
    // "200Km" matches no item, so the index becomes -1 and five ticks leave the tile still; typing
    // "30Km" picks item 0 again and the next tick moves it 150.
    QTest::keyClicks(field, "200Km");
    EXPECT_EQ(screen().settings().speedList()->currentIndex(), -1);
    EXPECT_EQ(field->text(), "200Km");
    const TilePosition still = play().movingPosition();
    driver.tickTrack(5);
    EXPECT_EQ(play().movingPosition(), still);
    field->selectAll();
    QTest::keyClicks(field, "30Km");
    EXPECT_EQ(screen().settings().speedList()->currentIndex(), 0);
    driver.tickTrack();
    EXPECT_EQ(play().movingPosition().left, still.left - 150);
}

// At 300 twips a tick, 44 ticks take 13155 to 13155 - 13200 = -45, still shown. The 45th tick
// finds the tile off the track before moving it, draws the next one (4 again, from the order 4, 4,
// 6), places it at 13155 and moves it to 12855.
TEST_F(VerseGame, TileThatRunsOffReturnsAnotherAfterOneMoreStep)
{
    driver.chooseQuestion(0);
    screen().settings().speedList()->setCurrentIndex(2);
    driver.drawTiles({4, 4, 6});
    driver.start();
    // From 13155 by 300: 44 moves reach -45, still drawn; the next tick tests first.
    driver.tickTrack(44);
    EXPECT_EQ(play().movingPosition().left, -45);
    EXPECT_TRUE(screen().track().tile(4)->isVisible());
    driver.tickTrack();
    EXPECT_EQ(play().currentTile(), 4) << "a tile that ran off can come back at once";
    EXPECT_EQ(play().movingPosition().left, 13155 - 300);
    // From 12855, 43 more ticks reach -45 again and the 45th brings tile 6, leaving one tile shown
    // and the track timer running.
    driver.tickTrack(45);
    EXPECT_EQ(play().currentTile(), 6);
    EXPECT_FALSE(screen().track().tile(4)->isVisible());
    EXPECT_TRUE(screen().track().tile(6)->isVisible());
    EXPECT_EQ(visibleMovingTiles(), 1);
    EXPECT_TRUE(screen().session().timer(PlayTimer::Track).isActive());
}

TEST_F(VerseGame, RightAndWrongAnswersAndThePause)
{
    driver.chooseQuestion(0);
    // Draw order 2, 2, 5: once tile 2 is answered, the second 2 is passed over as found, so 5
    // comes next.
    driver.drawTiles({2, 2, 5});
    driver.start();
    driver.tickTrack(3);
    const TilePosition moving = play().movingPosition();

    // Wrong: a point off, the pause; the moving tile, clock and board stay.
    driver.answer(7);
    EXPECT_EQ(driver.cues.played.last(), Cue::Wrong);
    EXPECT_EQ(driver.play().score(), -1);
    EXPECT_TRUE(screen().session().timer(PlayTimer::Pause).isActive());
    EXPECT_EQ(play().movingPosition(), moving);
    EXPECT_TRUE(screen().session().timer(PlayTimer::Track).isActive());
    EXPECT_TRUE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_EQ(screen().board().caption(7)->text(), "8");
    // During the pause even the right tile is ignored: no sound, no score, no longer pause.
    const int cues = static_cast<int>(driver.cues.played.size());
    driver.answer(2);
    EXPECT_EQ(driver.cues.played.size(), cues);
    EXPECT_EQ(driver.play().score(), -1);
    EXPECT_FALSE(play().tileFound(2));
    // Ends the pause directly rather than waiting for the pause timer to fire.
    screen().play().endPause();
    EXPECT_FALSE(screen().session().timer(PlayTimer::Pause).isActive());
    EXPECT_EQ(screen().board().caption(7)->text(), "8");

    // Right: the tile shows its word, the moving tile goes, the next one comes (the
    // answered tile is drawn and passed over).
    driver.answer(2);
    EXPECT_EQ(driver.cues.played.last(), Cue::Right);
    EXPECT_EQ(screen().board().caption(2)->text(), "다");
    EXPECT_TRUE(play().tileFound(2));
    EXPECT_EQ(driver.play().score(), 0);
    EXPECT_FALSE(screen().track().tile(2)->isVisible());
    EXPECT_EQ(play().currentTile(), 5);
    EXPECT_TRUE(screen().track().tile(5)->isVisible());
    EXPECT_EQ(play().movingPosition().left, 13155) << "a new tile first moves at the next tick";

    // An uncovered tile takes no click.
    driver.answer(2);
    EXPECT_EQ(driver.cues.played.last(), Cue::Right);
    EXPECT_EQ(driver.play().score(), 0);
    EXPECT_FALSE(screen().session().timer(PlayTimer::Pause).isActive());

    // The moving tile itself is no answer.
    driver.click(screen().track().tile(5));
    EXPECT_EQ(driver.play().score(), 0);
    EXPECT_EQ(play().currentTile(), 5);
}

TEST_F(VerseGame, OnlyTheMovingTilesOwnIndexIsRightForARepeatedWord)
{
    // Tiles 0 and 1 both read 주; with tile 0 moving, tile 1 is wrong although its word matches,
    // and only tile 0 becomes found.
    driver.chooseQuestion(1); // 주 주 나
    driver.drawTiles({0});
    driver.start();
    driver.answer(1);
    EXPECT_EQ(driver.cues.played.last(), Cue::Wrong);
    EXPECT_FALSE(play().tileFound(1));
    screen().play().endPause();
    driver.answer(0);
    EXPECT_TRUE(play().tileFound(0));
}

TEST_F(VerseGame, CompletionScoresTheWorkedValueAndShowsItOnRequest)
{
    // With 15 of 60 seconds left, two wrong answers and all ten tiles answered, the game ends at
    // 92; after nine answers it is still Ing, so the tenth is what finishes it.
    driver.chooseQuestion(0);
    driver.start();
    driver.tickClock(45); // 15 of 60 seconds left
    EXPECT_EQ(screen().settings().clock()->text(), "00:15");
    answerWrongly();
    answerWrongly();
    for (int answered = 0; answered < 9; ++answered)
        driver.answerMovingTile();
    ASSERT_EQ(play().state(), GameState::Ing);
    driver.answerMovingTile();

    // Completion stops the clock and track, hides the moving tile, keeps the clock at 00:15 and
    // turns every tile face up.
    EXPECT_EQ(play().state(), GameState::Finish);
    EXPECT_EQ(driver.play().score(), 92);
    EXPECT_EQ(driver.cues.played.last(), Cue::Applause);
    EXPECT_FALSE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_FALSE(screen().session().timer(PlayTimer::Track).isActive());
    EXPECT_EQ(visibleMovingTiles(), 0);
    EXPECT_EQ(screen().settings().clock()->text(), "00:15");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(screen().board().caption(i)->text(), kTenWords[i]);

    // The score panel opens on 점수보기 and closes on a click on its caption or on any point inside
    // it, here (20, 20).
    driver.click(screen().hotspots().score());
    EXPECT_TRUE(screen().scorePanel().panel()->isVisible());
    EXPECT_EQ(screen().scorePanel().caption()->text(), "92");
    driver.click(screen().scorePanel().caption());
    EXPECT_FALSE(screen().scorePanel().panel()->isVisible());
    driver.click(screen().hotspots().score());
    EXPECT_TRUE(screen().scorePanel().panel()->isVisible());
    driver.clickAt(screen().scorePanel().panel()->mapTo(&screen(), QPoint(20, 20)));
    EXPECT_FALSE(screen().scorePanel().panel()->isVisible());
}

TEST_F(VerseGame, ClockCountsDownAndTimesOutAfterSixtyOneTicks)
{
    driver.chooseQuestion(0);
    driver.start();
    for (int answered = 0; answered < 8; ++answered)
        driver.answerMovingTile();
    // Eight of ten tiles are answered and the cue list is cleared; 60 ticks then bring 01:00 to
    // 00:00 with the game still Ing.
    driver.cues.played.clear();
    driver.tickClock(60);
    EXPECT_EQ(screen().settings().clock()->text(), "00:00");
    EXPECT_EQ(play().state(), GameState::Ing);
    // "\timer.wav" down to 00:10, then "\clock2.wav" from 00:09 down to 00:00.
    ASSERT_EQ(driver.cues.played.size(), 60);
    EXPECT_EQ(driver.cues.played.count(Cue::Tick), 50);
    EXPECT_EQ(driver.cues.played.at(49), Cue::Tick);
    EXPECT_EQ(driver.cues.played.at(50), Cue::LastTick);
    EXPECT_EQ(driver.cues.played.count(Cue::LastTick), 10);
    EXPECT_TRUE(screen().session().timer(PlayTimer::Clock).isActive());

    driver.tickTrack(2);
    const int moving = play().currentTile();
    const QPoint stopped = movingPixels();
    // The 61st tick plays TimeOut and ends at 80 with eight tiles found; the moving tile stays
    // shown where the track stopped.
    driver.tickClock();
    EXPECT_EQ(driver.cues.played.last(), Cue::TimeOut);
    EXPECT_EQ(play().state(), GameState::Finish);
    EXPECT_EQ(driver.play().score(), 80);
    EXPECT_FALSE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_FALSE(screen().session().timer(PlayTimer::Track).isActive());
    // The moving tile stays where it stopped; unanswered tiles keep their numbers.
    EXPECT_TRUE(screen().track().tile(moving)->isVisible());
    EXPECT_EQ(movingPixels(), stopped);
    EXPECT_EQ(screen().board().caption(moving)->text(), QString::number(moving + 1));
    // After the time out, more clock ticks and a tile click play no cue.
    const int cues = static_cast<int>(driver.cues.played.size());
    driver.tickClock(3);
    driver.answer(otherCoveredTile());
    EXPECT_EQ(driver.cues.played.size(), cues);
}

TEST_F(VerseGame, AnAnswerAtZeroStillCountsAndCompletesWithoutTimePart)
{
    // At 00:00 the game is still Ing, so all ten answers count and complete it at 100, with no
    // time part to add.
    driver.chooseQuestion(0);
    driver.start();
    driver.tickClock(60);
    for (int answered = 0; answered < 10; ++answered)
        driver.answerMovingTile();
    EXPECT_EQ(play().state(), GameState::Finish);
    EXPECT_EQ(driver.play().score(), 100);
    driver.tickClock();
    EXPECT_EQ(driver.play().score(), 100) << "the clock stopped with the last answer";
}

TEST_F(VerseGame, WrongAnswersCanMakeTheFinalScoreNegative)
{
    // Three wrong answers on the two-tile question give -3, and timing out with no tile found
    // leaves -150, which the score panel shows as "-150".
    driver.globals.verseTable[2] = {"", "", "", ""}; // 장 and 절: two tiles
    driver.chooseQuestion(2);
    driver.start();
    for (int i = 0; i < 3; ++i)
        answerWrongly();
    EXPECT_EQ(driver.play().score(), -3);
    driver.tickClock(61);
    EXPECT_EQ(driver.play().score(), -150);
    driver.click(screen().hotspots().score());
    EXPECT_EQ(screen().scorePanel().caption()->text(), "-150");
}

TEST_F(VerseGame, ChoosingAQuestionEndsThePauseOfTheLastGame)
{
    // A wrong answer at 00:00 starts the pause and the 61st tick times out inside it; choosing the
    // question again stops the pause timer, so a late endPause leaves the board face up with the
    // wrong tile showing its word.
    driver.chooseQuestion(0);
    driver.start();
    driver.tickClock(60);
    driver.answer(otherCoveredTile());
    const int wrong = play().lastClicked();
    ASSERT_TRUE(screen().session().timer(PlayTimer::Pause).isActive());
    driver.tickClock(); // time out within the pause
    ASSERT_EQ(play().state(), GameState::Finish);
    driver.chooseQuestion(0);
    EXPECT_FALSE(screen().session().timer(PlayTimer::Pause).isActive());
    screen().play().endPause();
    EXPECT_EQ(screen().board().caption(wrong)->text(), kTenWords[wrong]);
}

TEST_F(VerseGame, PanelsAndHotspots)
{
    // The verse panel before any question: empty lines.
    driver.click(screen().hotspots().verse());
    EXPECT_TRUE(screen().versePanel().panel()->isVisible());
    EXPECT_TRUE(screen().versePanel().line(0)->text().isEmpty());
    driver.click(screen().versePanel().cover());
    EXPECT_FALSE(screen().versePanel().panel()->isVisible());

    // During a game the panel shows the answers while the game goes on behind it.
    driver.chooseQuestion(0);
    driver.start();
    driver.click(screen().hotspots().verse());
    EXPECT_EQ(screen().versePanel().line(0)->text(), "가 나 다 라 마 바 사 ");
    EXPECT_EQ(screen().versePanel().line(6)->text(), "(책 1장 2절)");
    // Clock and track still tick behind the open panel; one clock tick leaves 59 seconds.
    driver.tickClock();
    driver.tickTrack();
    EXPECT_EQ(play().timeLeft(), 59);

    // The maker's label opens the fixed https address; a browser that fails is ignored.
    std::vector<QUrl> opened;
    // The opener returns false each time, as a failing browser would; both clicks still reach it
    // and the game stays Ing.
    screen().hotspots().setUrlOpener([&opened](const QUrl &url) {
        opened.push_back(url);
        return false;
    });
    driver.click(screen().hotspots().makerLink());
    driver.click(screen().hotspots().makerLink());
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].scheme(), "https");
    EXPECT_EQ(opened[0], Hotspots::makerAddress());
    EXPECT_EQ(play().state(), GameState::Ing);

    // END ends the program at once: every timer stops, no sound.
    QSignalSpy end(&screen(), &GameScreen::endRequested);
    const int cues = static_cast<int>(driver.cues.played.size());
    driver.click(screen().versePanel().cover());
    driver.click(screen().hotspots().end());
    EXPECT_EQ(end.size(), 1);
    EXPECT_FALSE(screen().session().timer(PlayTimer::Clock).isActive());
    EXPECT_FALSE(screen().session().timer(PlayTimer::Track).isActive());
    EXPECT_EQ(driver.cues.played.size(), cues);
}
