/*
 * Drives the game screen by keyboard and by presenter clicker through ScreenDriver. The
 * TileNumberEntry test covers the typed tile number on its own. The KeyboardGame fixture loads a
 * fourteen-tile verse so that two-digit numbers matter, and its tests check that a typed number
 * plus Enter answers like a click, is refused during a pause, and is dropped by Esc, Backspace or
 * its three-second timer. The clicker tests walk PageDown/PageUp and Right/Left through starting a
 * game, showing the score and a ten-box lesson. The speed-list tests check that the combo box
 * keeps digits and Enter only while it has the focus.
 */
#include "QtPrinting.h"
#include "ScreenDriver.h"
#include "play/TileNumberEntry.h"
#include "toolkit/PictureBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(TileNumberEntry, TwoDigitsAtMostAndNumberOneIsTheFirstTile)
{
    struct Case {
        QString typed;
        QString shown;
        int tile;
    };
    // A number names tile number − 1: "3" is tile 2 and "07" is tile 6. A third digit starts a new
    // number, so "123" keeps only "3"; "0" and an empty entry name no tile.
    const std::vector<Case> cases{
        {"", "", TileNumberEntry::kNone},   {"3", "3", 2},   {"12", "12", 11}, {"123", "3", 2},
        {"0", "0", TileNumberEntry::kNone}, {"07", "07", 6}, {"50", "50", 49},
    };
    for (const Case &c : cases) {
        TileNumberEntry entry;
        for (const QChar digit : c.typed)
            entry.type(digit.digitValue());
        EXPECT_EQ(entry.text(), c.shown) << qPrintable(c.typed);
        EXPECT_EQ(entry.tile(), c.tile) << qPrintable(c.typed);
    }
    // Typing 4 then 2 shows "42"; erasing the last digit leaves "4", which is tile 3.
    TileNumberEntry entry;
    entry.type(4);
    entry.type(2);
    entry.erase();
    EXPECT_EQ(entry.tile(), 3);
}

namespace {

// Eleven words and the reference: fourteen tiles, so two-digit numbers name tiles.
const VerseEntry kFourteenTiles{"가 나 다 라 마 바 사 아 자 차 카", "책", "1", "2"};

class KeyboardGame : public testing::Test {
  protected:
    KeyboardGame()
    {
        // The table is set before any question is chosen. The keyboard tests then run on the
        // screen as the active window.
        driver.globals.verseTable[0] = kFourteenTiles;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen()));
    }
    GameScreen &screen() { return driver.screen(); }
    GamePlay &play() { return driver.play(); }
    // Queues `tile` as the first tile drawn and starts the game; the assertion stops the test if
    // the moving tile is any other.
    void startWithTile(int tile)
    {
        driver.chooseQuestion(0);
        driver.drawTiles({tile});
        driver.start();
        ASSERT_EQ(play().currentTile(), tile);
    }
    bool numberShown() { return screen().typedNumber()->isVisible(); }

    ScreenDriver driver{GameMode::Verse};
};

} // namespace

TEST_F(KeyboardGame, ATypedNumberAndEnterAnswerThatTileAsAClickDoes)
{
    // Tile 11 moves first and tile 4 is queued next, so after the right answer the moving tile
    // becomes 4.
    startWithTile(11);
    driver.drawTiles({4});
    // "12" names tile 11; the number is shown and its timer runs, but nothing is answered yet.
    driver.type("12");
    EXPECT_TRUE(numberShown());
    EXPECT_EQ(screen().typedNumber()->text(), "12");
    EXPECT_TRUE(screen().session().typedNumberTimer().isActive());
    EXPECT_FALSE(play().tileFound(11)) << "nothing is answered before Enter";
    driver.press(Qt::Key_Return);
    EXPECT_TRUE(play().tileFound(11));
    EXPECT_EQ(screen().board().caption(11)->text(), "책");
    EXPECT_EQ(play().score(), 1);
    EXPECT_EQ(driver.cues.played.last(), Cue::Right);
    EXPECT_FALSE(numberShown());
    EXPECT_EQ(play().currentTile(), 4);

    // A wrong number: the pause and its mark, and the keypad's Enter answers too.
    driver.type("3");
    // "3" names tile 2, not the moving tile 4. The answer is wrong, the score falls from 1 to 0
    // and tile 2 is marked wrong.
    driver.press(Qt::Key_Enter);
    EXPECT_EQ(play().score(), 0);
    EXPECT_EQ(play().wrongTile(), 2);
    EXPECT_TRUE(screen().session().timer(PlayTimer::Pause).isActive());
    // During the pause a typed answer is refused like a click.
    driver.type("5");
    // "5" names tile 4, the right tile, yet with the pause running the answer is dropped.
    driver.press(Qt::Key_Return);
    EXPECT_FALSE(play().tileFound(4));
    EXPECT_EQ(play().score(), 0);
    // Once the pause is ended by hand, the same keys answer tile 4.
    screen().play().endPause();
    driver.type("5");
    driver.press(Qt::Key_Return);
    EXPECT_TRUE(play().tileFound(4));

    // An answered tile, a number past the board and 0 answer nothing.
    const QList<Cue> cues = driver.cues.played;
    // "12" names tile 11, already found; "15" names tile 14, past tiles 0–13; "0" names no tile.
    // None of them plays a cue or changes the score.
    for (const QString number : {"12", "15", "0"}) {
        driver.type(number);
        driver.press(Qt::Key_Return);
    }
    EXPECT_EQ(driver.cues.played, cues);
    EXPECT_EQ(play().score(), 1);
}

TEST_F(KeyboardGame, ANumberIsTypedOnlyDuringAGameAndEscOrAPauseDropsIt)
{
    // With no question chosen, a digit shows no number.
    driver.type("3");
    EXPECT_FALSE(numberShown()) << "no game";
    startWithTile(2);

    driver.type("3");
    // Backspace on a single digit leaves nothing, and the number is hidden.
    driver.press(Qt::Key_Backspace);
    EXPECT_FALSE(numberShown());
    driver.type("3");
    screen().setFillScreen(true);
    // With the screen filled and a number shown, the first Esc drops only the number; the Enter
    // after it then has no number to answer.
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(numberShown());
    EXPECT_TRUE(screen().fillsScreen()) << "Esc drops the number first";
    driver.press(Qt::Key_Return);
    EXPECT_FALSE(play().tileFound(2));
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(screen().fillsScreen()) << "then leaves the full screen";

    // A pause of three seconds drops it as well (the timer comes due by hand).
    driver.type("3");
    ASSERT_TRUE(screen().session().typedNumberTimer().isActive());
    EXPECT_EQ(screen().session().typedNumberTimer().interval(), 3000);
    EXPECT_TRUE(screen().session().typedNumberTimer().isSingleShot());
    // Emitting timeout through the meta-object runs whatever is connected to it at once, without
    // waiting the 3000 ms.
    ASSERT_TRUE(QMetaObject::invokeMethod(&screen().session().typedNumberTimer(), "timeout"));
    EXPECT_FALSE(numberShown());
    driver.press(Qt::Key_Return);
    EXPECT_FALSE(play().tileFound(2));
    EXPECT_EQ(play().score(), 0);
}

TEST(Clicker, StartsAReadyGameAndShowsAFinishedScore)
{
    // The whole check runs once for each clicker key pair: PageDown/PageUp, then Right/Left.
    for (const auto &[forward, back] : {std::pair{Qt::Key_PageDown, Qt::Key_PageUp}, {Qt::Key_Right, Qt::Key_Left}}) {
        ScreenDriver driver(GameMode::Verse);
        driver.globals.verseTable[0] = kFourteenTiles;
        const GamePlay &play = driver.play();
        // With no question chosen, neither key changes the state.
        driver.press(forward);
        driver.press(back);
        EXPECT_EQ(play.state(), GameState::No) << "no question: nothing to start";

        driver.chooseQuestion(0);
        // Back on a ready game leaves it ready; forward then starts it, with the clock running.
        driver.press(back);
        EXPECT_EQ(play.state(), GameState::Ready);
        driver.press(forward);
        ASSERT_EQ(play.state(), GameState::Ing);
        EXPECT_TRUE(driver.screen().session().timer(PlayTimer::Clock).isActive());

        // Stray presses during a game change nothing.
        const QList<Cue> cues = driver.cues.played;
        for (int i = 0; i < 3; ++i) {
            driver.press(forward);
            driver.press(back);
        }
        EXPECT_EQ(play.state(), GameState::Ing);
        EXPECT_EQ(driver.cues.played, cues);

        // Ticks the clock until the game's time runs out and the game finishes.
        while (play.state() == GameState::Ing)
            driver.tickClock();
        // On a finished game, forward opens the score panel and back closes it, and the state
        // stays Finish.
        driver.press(forward);
        EXPECT_TRUE(driver.screen().scorePanel().panel()->isVisible());
        driver.press(back);
        EXPECT_FALSE(driver.screen().scorePanel().panel()->isVisible());
        EXPECT_EQ(play.state(), GameState::Finish) << "back never leaves the game";

        // Back closes the verse panel as well.
        driver.click(driver.screen().hotspots().verse());
        ASSERT_TRUE(driver.screen().versePanel().panel()->isVisible());
        driver.press(back);
        EXPECT_FALSE(driver.screen().versePanel().panel()->isVisible());
    }
}

TEST(Clicker, RunsALessonThroughTheBoxesInOrderAndStopsAfterTheLast)
{
    ScreenDriver driver(GameMode::Verse);
    // Each of the ten boxes holds a two-word verse whose chapter equals its box number, so the
    // board shows which box is laid out.
    for (int box = 0; box < 10; ++box)
        driver.globals.verseTable[box] = {"가 나", "책", QString::number(box + 1), "1"};
    const GamePlay &play = driver.play();
    // True if any board caption reads the chapter number followed by 장.
    const auto showsChapter = [&](int chapter) {
        for (int tile = 0; tile < play.tileCount(); ++tile)
            if (driver.screen().board().caption(tile)->text() == QString("%1장").arg(chapter))
                return true;
        return false;
    };
    driver.chooseQuestion(0);
    for (int box = 0; box < 10; ++box) {
        SCOPED_TRACE(box + 1);
        ASSERT_EQ(play.state(), GameState::Ready);
        ASSERT_EQ(play.question(), box);
        EXPECT_TRUE(showsChapter(box + 1)) << "the box's own question is laid out face up";
        driver.press(Qt::Key_PageDown);
        ASSERT_EQ(play.state(), GameState::Ing);
        // Answers the moving tile until every tile is found; the state check stops the loop early
        // if the game finishes first.
        for (int tile = 0; tile < play.tileCount() && play.state() == GameState::Ing; ++tile)
            driver.answerMovingTile();
        ASSERT_EQ(play.state(), GameState::Finish);
        // The score first, never skipped, then the next box.
        driver.press(box % 2 ? Qt::Key_Right : Qt::Key_PageDown);
        ASSERT_TRUE(driver.screen().scorePanel().panel()->isVisible());
        EXPECT_EQ(play.question(), box);
        // The second press leaves the score and lays out the next box, which the top of the loop
        // checks as Ready.
        driver.press(box % 2 ? Qt::Key_PageDown : Qt::Key_Right);
    }
    // After the tenth box's score the lesson is over: nothing starts over at box 1.
    EXPECT_EQ(play.state(), GameState::Finish);
    // The question stays at index 9, the tenth box.
    EXPECT_EQ(play.question(), 9);
    EXPECT_TRUE(driver.screen().scorePanel().panel()->isVisible());
}

TEST_F(KeyboardGame, TheSpeedListKeepsItsTypingAndLosesTheFocusToAnyClick)
{
    QComboBox *speed = screen().settings().speedList();
    EXPECT_FALSE(speed->hasFocus()) << "the screen opens without a text cursor";
    startWithTile(2);

    // Each control is clicked in turn to take the focus from the list. The loop checks the list's
    // typing before each click and the board's keys after it.
    const std::vector<std::pair<const char *, QWidget *>> clicks{
        {"a board tile", screen().board().caption(5)},
        {"a hotspot", screen().hotspots().verse()},
        {"the verse panel", screen().versePanel().cover()},
        {"the board panel", screen().board().panel()},
    };
    for (const auto &[name, control] : clicks) {
        driver.click(speed->lineEdit());
        ASSERT_TRUE(speed->hasFocus()) << name;
        // Digits and Enter are the list's while it has the focus; page keys are not.
        speed->lineEdit()->clear();
        driver.type("30");
        EXPECT_EQ(speed->currentText(), "30") << name;
        // Enter goes to the list: no tile number appears and tile 2 stays unanswered.
        driver.press(Qt::Key_Return);
        EXPECT_FALSE(numberShown()) << name;
        EXPECT_FALSE(play().tileFound(2)) << name;
        // Restores item 1 so every round starts from the same choice; the end of the test checks
        // it is still 1.
        speed->setCurrentIndex(1);

        driver.click(control);
        EXPECT_FALSE(speed->hasFocus()) << name;
        EXPECT_FALSE(speed->lineEdit()->hasFocus()) << name;
        driver.type("3");
        EXPECT_TRUE(numberShown()) << name << ": the keys are the board's again";
        // Esc drops the typed number before the next round.
        driver.press(Qt::Key_Escape);
    }
    // The list has the focus again while the game runs out and PageDown is pressed.
    driver.click(speed->lineEdit());
    EXPECT_EQ(play().state(), GameState::Ing);
    while (play().state() == GameState::Ing)
        driver.tickClock();
    driver.press(Qt::Key_PageDown);
    EXPECT_TRUE(screen().scorePanel().panel()->isVisible()) << "the clicker works while the list has the focus";
    EXPECT_EQ(speed->currentIndex(), 1);
}

TEST_F(KeyboardGame, AChoiceFromTheSpeedDropDownHandsTheKeysBackToTheGame)
{
    QComboBox *speed = screen().settings().speedList();
    driver.chooseQuestion(0);
    ASSERT_EQ(play().state(), GameState::Ready);
    // The list takes the focus, its drop-down opens and a click on 30Km chooses it.
    driver.click(speed->lineEdit());
    ASSERT_TRUE(speed->hasFocus());
    // Opens the drop-down by hand and clicks the centre of row 0, whose text is 30Km.
    speed->showPopup();
    QAbstractItemView *list = speed->view();
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(speed->currentText(), "30Km");
    // Choosing an item takes the focus away from the list, so the keys pressed next go to the
    // game.
    EXPECT_FALSE(speed->hasFocus());

    driver.press(Qt::Key_Right);
    EXPECT_EQ(play().state(), GameState::Ing) << "the clicker's → starts the game";
    driver.type("1");
    EXPECT_EQ(speed->currentText(), "30Km") << "digits stay out of the list";
    EXPECT_TRUE(numberShown());
}
