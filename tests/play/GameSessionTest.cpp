/*
 * Checks how GameSession drives a GamePlay and the QTimers it owns. Each session is built on a
 * QuizGlobals table and a RecordedCues sink, and the play's draw is fixed with firstCoveredDraw so
 * the moving tile is known. One test follows the clock, track and pause timers through a start, a
 * wrong answer and its pause, completion, and an end by the program. Another checks the outcome
 * that each answer by tile reports, with refusals going to answerNotTaken. The last types, erases,
 * drops and answers a tile number. Each test chooses question 0 before starting, because answers
 * and typed numbers are refused without a running game.
 */
#include "play/GameSession.h"
#include "FirstCoveredDraw.h"
#include "RecordedCues.h"
#include "SampleVerses.h"
#include "data/QuizGlobals.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

TEST(GameSession, TimersFollowThePlayAndStopWhenItEnds)
{
    QuizGlobals globals;
    globals.verseTable[0] = sampleVerses::kTwoWords;
    RecordedCues cues;
    GameSession session(GameMode::Verse, globals, cues);
    GamePlay &play = session.play();
    // With the draw landing on the first covered tile, tile 0 moves first, so answering tile 1
    // below is wrong.
    play.setRandom(firstCoveredDraw(play));
    QTimer &clock = session.timer(PlayTimer::Clock);
    EXPECT_EQ(clock.interval(), 1000);
    EXPECT_EQ(clock.timerType(), Qt::PreciseTimer);
    EXPECT_EQ(session.timer(PlayTimer::Track).interval(), 50);
    EXPECT_EQ(session.timer(PlayTimer::Pause).interval(), 500);
    const auto running = [&] {
        return std::vector<bool>{clock.isActive(), session.timer(PlayTimer::Track).isActive(),
                                 session.timer(PlayTimer::Pause).isActive()};
    };
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false}));

    session.chooseQuestion(0);
    session.start();
    EXPECT_EQ(running(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(session.answer(1), AnswerOutcome::Wrong);
    EXPECT_EQ(running(), (std::vector<bool>{true, true, true})) << "a wrong answer starts the pause";
    play.endPause();
    EXPECT_EQ(running(), (std::vector<bool>{true, true, false}));
    // Answering the moving tile each time clears the board, and the loop ends once the state
    // leaves Ing.
    while (play.state() == GameState::Ing)
        session.answer(play.currentTile());
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false})) << "a finished game";

    // A second game is ended by the program mid-play, after a wrong answer has started the pause,
    // and end still stops all three timers.
    session.chooseQuestion(0);
    session.start();
    session.answer(1);
    session.end();
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false})) << "the program ends";
}

// Any input that is not a window (players' phones, say) answers by tile and hears
// the outcome, taken or not.
TEST(GameSession, AnswersFromOutsideAWindowReportTheirOutcome)
{
    QuizGlobals globals;
    globals.verseTable[0] = sampleVerses::kTwoWords;
    RecordedCues cues;
    GameSession session(GameMode::Verse, globals, cues);
    session.play().setRandom(firstCoveredDraw(session.play()));
    QSignalSpy answered(&session.play(), &GamePlay::tileAnswered);
    QSignalSpy notTaken(&session, &GameSession::answerNotTaken);

    EXPECT_EQ(session.answer(0), AnswerOutcome::NotTaken) << "no game";
    session.chooseQuestion(0);
    session.start();
    EXPECT_EQ(session.answer(4), AnswerOutcome::Wrong);
    EXPECT_EQ(session.answer(0), AnswerOutcome::NotTaken) << "the pause after a wrong answer";
    session.play().endPause();
    EXPECT_EQ(session.answer(0), AnswerOutcome::Right);
    // The kTwoWords board has five tiles, 0 to 4, so tile 7 is refused.
    EXPECT_EQ(session.answer(7), AnswerOutcome::NotTaken) << "past the board";
    // Only the wrong and the right answers reach tileAnswered. The three refusals go to
    // answerNotTaken instead, and the last of them carries the tile 7 it named.
    EXPECT_EQ(answered.size(), 2);
    ASSERT_EQ(notTaken.size(), 3);
    EXPECT_EQ(notTaken.at(2).at(0).toInt(), 7);
}

TEST(GameSession, ATypedNumberIsKeptDroppedAndAnswered)
{
    QuizGlobals globals;
    // Eleven words plus three reference tiles make fourteen tiles, numbered from 1 once the game
    // starts, so the two-digit "12" names a tile.
    globals.verseTable[0] = {"가 나 다 라 마 바 사 아 자 차 카", "책", "1", "2"};
    RecordedCues cues;
    GameSession session(GameMode::Verse, globals, cues);
    session.play().setRandom(firstCoveredDraw(session.play()));
    QSignalSpy typed(&session, &GameSession::typedNumberChanged);

    session.typeDigit(3);
    EXPECT_TRUE(typed.isEmpty()) << "a number names a tile only during a game";
    session.chooseQuestion(0);
    session.start();
    session.typeDigit(1);
    session.typeDigit(2);
    EXPECT_EQ(session.typedNumber(), "12");
    EXPECT_TRUE(session.typedNumberTimer().isActive());
    session.eraseDigit();
    EXPECT_EQ(typed.last().at(0).toString(), "1");
    // "1" names tile 0, the moving tile, so the answer is right and the tile is found; the typed
    // number and its timer are then cleared.
    session.answerTypedNumber();
    EXPECT_EQ(session.typedNumber(), "");
    EXPECT_FALSE(session.typedNumberTimer().isActive());
    EXPECT_TRUE(session.play().tileFound(0));

    session.typeDigit(5);
    // dropTypedNumber returns whether there was anything to drop.
    EXPECT_TRUE(session.dropTypedNumber());
    EXPECT_FALSE(session.dropTypedNumber()) << "nothing left to drop";
    EXPECT_EQ(typed.last().at(0).toString(), "");
}
