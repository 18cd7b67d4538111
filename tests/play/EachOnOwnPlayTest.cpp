#include "play/EachOnOwnPlay.h"
#include "DrivenSession.h"
#include "RecordedCues.h"
#include "SampleVerses.h"
#include "data/QuizGlobals.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnRules.h"
#include "play/ModeRules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A verse session of six tiles played each on its own, on a fake clock, whose words
// set off in board order (word k is tile k). Players 1 and 2 are seated; no timer
// ever comes due: the test ticks the track, the clock and the game by hand.
class EachOnOwnPlayTest : public ::testing::Test {
  protected:
    EachOnOwnPlayTest()
    {
        globals.verseTable[0] = sampleVerses::kThreeWords;
        neverComesDue(driver->timer());
        QObject::connect(&game, &EachOnOwnGame::wordSetOff, &game,
                         [this](int, int, const QList<int> &, qint64 passage) { passages.append(passage); });
        game.seat(1, -1);
        game.seat(2, -1);
    }

    void startGame()
    {
        ASSERT_TRUE(session.chooseQuestion(0));
        ASSERT_TRUE(session.start());
    }
    // Another covered tile than the word's own; its own when it is the last covered.
    int wrongTile() const
    {
        for (int tile : game.coveredTiles()) {
            if (tile != game.wordTile())
                return tile;
        }
        return game.wordTile();
    }
    // Both seated players answer the word in flight, both right or both wrong.
    void everyoneAnswers(bool right = true)
    {
        const int word = game.word();
        const int answer = right ? game.wordTile() : wrongTile();
        game.answer(1, word, answer);
        game.answer(2, word, answer);
    }
    // The clock moves on by `ms`, and the track and then the game hear one tick.
    void wait(qint64 ms)
    {
        now += ms;
        play().tickTrack();
        driver->tick();
    }
    // Every word is answered by everyone at once until the game ends.
    void playToTheEnd(bool right = true)
    {
        for (int ticks = 0; game.running() && ticks < 10'000; ++ticks) {
            if (game.word() != EachOnOwnGame::kNoWord)
                everyoneAnswers(right);
            else
                wait(GameSession::kTrackIntervalMs);
        }
        ASSERT_FALSE(game.running());
    }
    GamePlay &play() { return session.play(); }

    QuizGlobals globals;
    RecordedCues cues;
    DrivenSession session{GameMode::Verse, globals, cues};
    qint64 now = 5'000'000;
    EachOnOwnGame game{[this] { return now; }, [] { return 0.0; }};
    std::optional<EachOnOwnPlay> driver{std::in_place, game, session};
    QList<qint64> passages;
};

} // namespace

TEST_F(EachOnOwnPlayTest, EachWordSetsOffOnTheTrackAndItsTileUncoversWithoutScore)
{
    QSignalSpy answered(&play(), &GamePlay::tileAnswered);
    startGame();
    ASSERT_TRUE(game.running()) << "START starts the game";
    EXPECT_EQ(play().state(), GameState::Ing);
    EXPECT_EQ(play().movingTile(), 0) << "the first word is the moving tile";
    EXPECT_EQ(play().movingPosition(), play().rules().motion.start(play().movingTileWidth(0)));
    EXPECT_EQ(play().caption(0), QStringLiteral("1")) << "the board is numbered";

    everyoneAnswers(false); // a wrong answer from both: the word closes early all the same
    EXPECT_EQ(game.word(), EachOnOwnGame::kNoWord);
    EXPECT_TRUE(play().tileFound(0));
    EXPECT_EQ(play().caption(0), QStringLiteral("가")) << "uncovered for everyone, though nobody was right";
    EXPECT_EQ(play().movingTile(), GamePlay::kNoTile);
    EXPECT_FALSE(play().isRunning(PlayTimer::Pause)) << "no pause after a wrong answer";
    EXPECT_FALSE(play().isRunning(PlayTimer::Track));
    EXPECT_EQ(play().score(), 0) << "the board keeps no score";
    EXPECT_EQ(answered.size(), 0);

    wait(EachOnOwnGame::kResultShownMs - 50);
    EXPECT_EQ(play().movingTile(), GamePlay::kNoTile) << "the result is shown for two seconds";
    wait(50);
    EXPECT_EQ(play().movingTile(), 1) << "then the next word sets off";
    EXPECT_TRUE(play().isRunning(PlayTimer::Track));
}

// A word stays the time the teacher chose, whatever the speed selected: its tile runs
// the whole track in that time, one step each tick of the track timer, and a right
// answer earns its share by that time (three quarters of it halfway through).
TEST_F(EachOnOwnPlayTest, AWordStaysTheTimeChosenAndItsTileRunsTheWholeTrackInIt)
{
    bool wordInFlightAsTheTileWent = false;
    QObject::connect(&play(), &GamePlay::movingTileHidden, &game,
                     [&] { wordInFlightAsTheTileWent = game.word() != EachOnOwnGame::kNoWord; });
    QList<EachWordResult> closed;
    QObject::connect(&game, &EachOnOwnGame::wordClosed, &game,
                     [&](const EachWordResult &result) { closed.append(result); });
    struct Case {
        int seconds;
        int speed;
    };
    for (const Case c : {Case{5, 2}, Case{8, 1}, Case{12, 0}, Case{20, -1}}) {
        SCOPED_TRACE(c.seconds);
        passages.clear();
        closed.clear();
        session.setWordSeconds(c.seconds);
        play().setSpeed(c.speed);
        startGame();
        const qint64 chosen = qint64{c.seconds} * 1000;
        ASSERT_EQ(passages.size(), 1);
        EXPECT_EQ(passages[0], chosen);
        const int tile = play().movingTile();
        const TrackMotion &motion = play().rules().motion;
        const double length = motion.runLength(play().movingTileWidth(tile), play().movingTileHeight(tile));

        qint64 ran = 0;
        for (; ran < chosen / 2; ran += GameSession::kTrackIntervalMs)
            wait(GameSession::kTrackIntervalMs);
        const double travelled = motion.start(play().movingTileWidth(tile)).left - play().movingPosition().left;
        EXPECT_NEAR(travelled / length, 0.5, 0.02) << "halfway through the time, halfway along";
        ASSERT_EQ(game.answer(1, game.word(), tile), EachOnOwnGame::AnswerOutcome::Taken);

        while (play().movingTile() == tile && ran < 100'000) {
            ran += GameSession::kTrackIntervalMs;
            wait(GameSession::kTrackIntervalMs);
        }
        EXPECT_EQ(ran, chosen) << "the tile runs off as the time ends";
        EXPECT_TRUE(wordInFlightAsTheTileWent) << "it ran off the track, not taken off as the word closed";
        EXPECT_EQ(game.word(), EachOnOwnGame::kNoWord) << "the word closed with it";
        ASSERT_EQ(closed.size(), 1);
        ASSERT_EQ(closed[0].verdicts.size(), 2);
        EXPECT_TRUE(closed[0].verdicts[0].right);
        EXPECT_EQ(closed[0].verdicts[0].points, eachOnOwn::wholePoints(100 * 0.75 / 6))
            << "answered halfway through the chosen time";
        wait(EachOnOwnGame::kResultShownMs);
        EXPECT_NE(play().movingTile(), tile) << "the next word comes from the game";
        playToTheEnd();
    }
}

TEST_F(EachOnOwnPlayTest, TheGameEndsThePlayWithTheClasssScore)
{
    struct Case {
        const char *name;
        bool outOfTime;
        bool right;
        Cue cue;
        int score;
    };
    // Six words two seconds apart: 50 of 60 seconds left when the last one closes.
    const Case cases[] = {
        {"every word right at once", false, true, Cue::Applause, 100 + 41},
        {"every word wrong but the last, the only one left", false, false, Cue::Applause, 17 + 41},
        {"the clock ran out after one word right", true, true, Cue::TimeOut, 17},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSignalSpy finished(&play(), &GamePlay::finished);
        startGame();
        if (c.outOfTime) {
            everyoneAnswers();
            now += qint64{play().timeLimit()} * 1000;
            driver->tick();
        } else {
            playToTheEnd(c.right);
        }
        ASSERT_FALSE(game.running());
        EXPECT_EQ(play().state(), GameState::Finish);
        ASSERT_EQ(finished.size(), 1);
        EXPECT_EQ(game.classScore(), c.score);
        EXPECT_EQ(finished[0][0].toInt(), c.score);
        EXPECT_EQ(play().score(), c.score);
        EXPECT_EQ(cues.played.last(), c.cue);
        EXPECT_FALSE(play().isRunning(PlayTimer::Clock));
        EXPECT_TRUE(session.showScore());
        EXPECT_EQ(play().scoreCaption(), QString::number(c.score)) << "점수보기 shows the class's score";
        session.closeScore();
    }
}

// Each team is credited with its players' average, whatever its size; a team nobody
// played in gets nothing, and no turn passes.
TEST_F(EachOnOwnPlayTest, TeamsAreCreditedWithTheirPlayersAverage)
{
    session.teams().setTeams({QStringLiteral("사랑"), QStringLiteral("믿음"), QStringLiteral("소망")});
    game.seat(1, 0);
    game.seat(2, 0);
    game.seat(3, 1);
    startGame();
    for (int ticks = 0; game.running() && ticks < 10'000; ++ticks) {
        if (game.word() == EachOnOwnGame::kNoWord) {
            wait(GameSession::kTrackIntervalMs);
            continue;
        }
        const int word = game.word();
        game.answer(1, word, game.wordTile()); // right at once: 100
        game.answer(3, word, game.wordTile()); // right at once: 100
        game.answer(2, word, wrongTile());     // right only for the last word: 17
    }
    const Teams &teams = session.teams().teams();
    EXPECT_EQ(teams.totals(), (std::vector<int>{59, 100, 0})) << "100 and 17 as shown make 58.5, credited as 59";
    EXPECT_TRUE(teams.playedLast(2));
    EXPECT_EQ(teams.turn(), 0) << "no team had the turn";
    EXPECT_EQ(play().score(), game.classScore());
    EXPECT_EQ(game.classScore(), 72 + 41) << "the class's score is the players' average, not the teams'";
}

TEST_F(EachOnOwnPlayTest, ClicksAndTypedNumbersAnswerForNoOneAndAreToldOncePerGame)
{
    QSignalSpy told(&*driver, &EachOnOwnPlay::boardAnswerIgnored);
    EXPECT_EQ(session.answer(0), AnswerOutcome::NotTaken);
    EXPECT_EQ(told.size(), 0) << "before the game nothing is told";
    startGame();
    EXPECT_EQ(session.answer(play().movingTile()), AnswerOutcome::NotTaken);
    session.typeDigit(2);
    session.answerTypedNumber();
    EXPECT_FALSE(play().tileFound(0));
    EXPECT_FALSE(play().tileFound(1));
    EXPECT_EQ(told.size(), 1);
    playToTheEnd();
    startGame();
    session.answer(0);
    EXPECT_EQ(told.size(), 2) << "told again in the next game";
}

TEST_F(EachOnOwnPlayTest, TheGameGoesWithTheBoardAndThePlayComesBackWithoutIt)
{
    startGame();
    everyoneAnswers();
    ASSERT_TRUE(game.running());
    play().halt();
    play().reset();
    EXPECT_FALSE(game.running()) << "the board it was played on has gone";

    // The play's own words again: START sets a drawn tile off and a click answers.
    driver.reset();
    EXPECT_FALSE(play().wordsFromOutside());
    startGame();
    EXPECT_FALSE(game.running());
    EXPECT_NE(play().movingTile(), GamePlay::kNoTile);
    EXPECT_EQ(session.answer(play().currentTile()), AnswerOutcome::Right);
}

TEST_F(EachOnOwnPlayTest, ADriverLeavingMidGameStopsTheGameAndThePlayGoesOnByItself)
{
    startGame();
    driver.reset();
    EXPECT_FALSE(game.running());
    // The tile that runs off is replaced by a drawn one, and the clock ends the game.
    for (int ticks = 0; play().state() == GameState::Ing && ticks < 1'000; ++ticks)
        play().tickClock();
    EXPECT_EQ(play().state(), GameState::Finish);
}
