/*
 * Checks, without any screen, the order in which EachOnOwnShow steps through its parts: a count
 * after each word, then the podium, then the list of hardest words. It also checks the show's
 * notice, which appears once a game. The fixture wires an EachOnOwnGame, on a clock the test moves
 * by hand, to an EachOnOwnPlay that drives a DrivenSession; the show watches the game and the
 * session's play. Timers never come due, so a part changes only when a test calls partTimeUp,
 * noticeTimeUp, next or close. Two players are seated before each test, and answerWord gives the
 * right tile for both.
 */
#include "game/phone/EachOnOwnShow.h"
#include "DrivenSession.h"
#include "RecordedCues.h"
#include "SampleVerses.h"
#include "data/QuizGlobals.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"

#include <gtest/gtest.h>

namespace {

using Part = EachOnOwnShow::Part;

// A verse session of six tiles played each on their own by two players, on a fake
// clock, the words in board order; no timer comes due.
struct EachShow : ::testing::Test {
    EachShow()
    {
        // The sample verse deals the six tiles that playAllWords loops over.
        globals.verseTable[0] = sampleVerses::kThreeWords;
        neverComesDue(driver.timer());
        neverComesDue(show.partTimer());
        neverComesDue(show.noticeTimer());
        game.seat(1, -1);
        game.seat(2, -1);
    }
    void startGame()
    {
        ASSERT_TRUE(session.chooseQuestion(0));
        ASSERT_TRUE(session.start());
    }
    void answerWord()
    {
        const int word = game.word();
        // Both players give the word tile itself, so every word counts two right out of two
        // answered.
        game.answer(1, word, game.wordTile());
        game.answer(2, word, game.wordTile());
    }
    void nextWord()
    {
        // The clock moves on by the time a result is shown, and a tick lets the play go to the
        // next word.
        now += EachOnOwnGame::kResultShownMs;
        driver.tick();
    }
    void playAllWords()
    {
        // The first word is answered at once and each later one after nextWord; after six words
        // the game must have ended.
        for (int word = 0; word < 6; ++word) {
            if (word > 0)
                nextWord();
            answerWord();
        }
        ASSERT_FALSE(game.running());
    }

    QuizGlobals globals;
    RecordedCues cues;
    DrivenSession session{GameMode::Verse, globals, cues};
    // The game reads this through the lambda below, so changing now is all a test does to move
    // time.
    qint64 now = 1'000'000;
    // Members are built in declaration order, so the game exists before the driver and the show
    // that are built from it.
    EachOnOwnGame game{[this] { return now; }, [] { return 0.0; }};
    EachOnOwnPlay driver{game, session};
    EachOnOwnShow show{game, session.play()};
};

} // namespace

TEST_F(EachShow, EachWordsCountShowsForAMomentThenThePodiumAndTheList)
{
    startGame();
    answerWord();
    EXPECT_EQ(show.part(), Part::Count);
    EXPECT_EQ(show.count().right, 2);
    EXPECT_EQ(show.count().answered, 2);
    // The part timer never fires, so the test ends the count itself.
    show.partTimeUp();
    EXPECT_EQ(show.part(), Part::None) << "the track is clear for the next word";

    for (int word = 1; word < 6; ++word) {
        nextWord();
        answerWord();
    }
    ASSERT_FALSE(game.running());
    EXPECT_EQ(show.part(), Part::Count) << "the last word's count comes first";
    EXPECT_EQ(show.count().tile, 5);
    EXPECT_FALSE(show.canShowHardestAgain() && show.part() == Part::Hardest);
    show.partTimeUp();
    EXPECT_EQ(show.part(), Part::Podium);
    ASSERT_EQ(show.podium().size(), 2);
    // The hardest list has one row per tile of the board: six here.
    EXPECT_EQ(show.hardest().size(), 6);
    EXPECT_EQ(show.tileTexts().value(0), u"가"_qs) << "the texts of the board played";
    show.partTimeUp();
    EXPECT_EQ(show.part(), Part::Hardest) << "the podium gives way to the list by itself";
    // Calling next while the list is showing closes the show.
    show.next();
    EXPECT_EQ(show.part(), Part::None) << "closed";
}

TEST_F(EachShow, TheListComesBackUntilTheNextGameStarts)
{
    EXPECT_FALSE(show.showHardestAgain()) << "no game played yet";
    startGame();
    playAllWords();
    // After playAllWords the last count is showing; one partTimeUp brings the podium.
    show.partTimeUp();
    EXPECT_EQ(show.part(), Part::Podium);
    show.next();
    EXPECT_EQ(show.part(), Part::Hardest) << "a click on the podium";
    show.close();

    // Showing and closing the score, then choosing a question, does not bring the list back by
    // itself; it comes only when asked for.
    ASSERT_TRUE(session.showScore()); // 점수보기 leaves it available
    session.closeScore();
    ASSERT_TRUE(session.chooseQuestion(0));
    EXPECT_EQ(show.part(), Part::None);
    EXPECT_TRUE(show.showHardestAgain()) << "from the class menu, on the next board";
    EXPECT_EQ(show.part(), Part::Hardest);

    // Starting the next game clears the part and ends the offer of the list.
    ASSERT_TRUE(session.start());
    EXPECT_EQ(show.part(), Part::None) << "the game covers it";
    EXPECT_FALSE(show.canShowHardestAgain());
}

TEST_F(EachShow, TheBoardSaysOnceThatItsClicksAnswerForNoOne)
{
    // The play's signal is connected to the show here, in the test itself.
    QObject::connect(&driver, &EachOnOwnPlay::boardAnswerIgnored, &show, &EachOnOwnShow::tellBoardAnswerIgnored);
    int changes = 0;
    // Counts each change of the notice: once shown, once hidden.
    QObject::connect(&show, &EachOnOwnShow::noticeShownChanged, &show, [&changes] { ++changes; });
    startGame();
    // A board answer during an each-on-own game answers for no one and raises the notice.
    session.answer(3);
    EXPECT_TRUE(show.noticeShown());
    show.noticeTimeUp();
    EXPECT_FALSE(show.noticeShown());
    // A second ignored board click in the same game shows nothing, so the change count stays at 2.
    session.answer(4);
    EXPECT_FALSE(show.noticeShown()) << "once a game";
    EXPECT_EQ(changes, 2);
}
