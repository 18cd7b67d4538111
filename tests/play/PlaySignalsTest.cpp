#include "data/QuizGlobals.h"
#include "play/CueSink.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"
#include "play/PlayTimers.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <vector>

namespace {

class RecordedCues : public CueSink {
  public:
    void playCue(Cue cue) override { played.push_back(cue); }
    std::vector<Cue> played;
};

// A verse game of five tiles ("가 나" and "책 1장 2절") whose draw always lands on
// the first tile still covered, so the moving tile is known.
struct FiveTileGame {
    FiveTileGame() : play(modeRules(GameMode::Verse), globals, cues)
    {
        globals.verseTable[0] = {"가 나", "책", "1", "2"};
        play.setRandom([this] {
            int covered = 0;
            while (play.tileFound(covered))
                ++covered;
            return (covered + 0.5) / play.tileCount();
        });
        play.reset();
    }
    void chooseAndStart()
    {
        play.chooseQuestion(0);
        play.start();
    }
    void answerAll()
    {
        while (play.state() == GameState::Ing)
            play.answer(play.currentTile());
    }
    void runOutTheClock()
    {
        while (play.state() == GameState::Ing)
            play.tickClock();
    }

    QuizGlobals globals;
    RecordedCues cues;
    GamePlay play;
};

} // namespace

TEST(PlaySignals, FinishedOnceAtEitherEndWithTheFinalScore)
{
    struct Case {
        const char *name;
        void (FiveTileGame::*end)();
        Cue lastCue;
        int score;
    };
    const std::vector<Case> cases{
        {"completion before the first clock tick", &FiveTileGame::answerAll, Cue::Applause, 150},
        {"time-out with nothing answered", &FiveTileGame::runOutTheClock, Cue::TimeOut, 0},
    };
    for (const Case &c : cases) {
        FiveTileGame game;
        QSignalSpy finished(&game.play, &GamePlay::finished);
        game.chooseAndStart();
        (game.*c.end)();
        ASSERT_EQ(finished.size(), 1) << c.name;
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.score) << c.name;
        EXPECT_EQ(game.play.score(), c.score) << c.name;
        EXPECT_EQ(game.cues.played.back(), c.lastCue) << c.name;

        // Nothing after the end finishes the game again.
        for (int i = 0; i < 3; ++i) {
            game.play.tickClock();
            game.play.tickTrack();
            game.play.answer(i);
            game.play.start();
        }
        game.play.showScore();
        EXPECT_EQ(finished.size(), 1) << c.name;

        // The next game finishes once more, by the other end as well.
        game.chooseAndStart();
        game.runOutTheClock();
        EXPECT_EQ(finished.size(), 2) << c.name;
    }
}

TEST(PlaySignals, AnswersAreAnnouncedOnlyWhenTaken)
{
    FiveTileGame game;
    QSignalSpy answered(&game.play, &GamePlay::tileAnswered);
    QSignalSpy changed(&game.play, &GamePlay::changed);

    game.play.answer(0);
    EXPECT_TRUE(answered.isEmpty()) << "no game yet";
    EXPECT_FALSE(game.play.start()) << "no question chosen";
    EXPECT_TRUE(changed.isEmpty()) << "an intent not taken signals nothing";

    game.chooseAndStart();
    ASSERT_EQ(game.play.currentTile(), 0);
    game.play.answer(2);
    game.play.answer(3); // during the pause after the wrong answer
    game.play.endPause();
    game.play.answer(0);
    game.play.answer(0); // already found
    ASSERT_EQ(answered.size(), 2);
    EXPECT_EQ(answered.at(0), (QVariantList{2, false}));
    EXPECT_EQ(answered.at(1), (QVariantList{0, true}));
    EXPECT_EQ(game.play.score(), 0);
    EXPECT_EQ(game.cues.played, (std::vector<Cue>{Cue::Box, Cue::Start, Cue::Wrong, Cue::Right}));
}

TEST(PlaySignals, ABoardIsAnnouncedBeforeTheChangeThatShowsIt)
{
    FiveTileGame game;
    std::vector<QString> heard;
    QObject::connect(&game.play, &GamePlay::boardLaidOut, [&] { heard.push_back("board"); });
    QObject::connect(&game.play, &GamePlay::changed, [&] { heard.push_back("changed"); });
    game.play.chooseQuestion(0);
    EXPECT_EQ(heard, (std::vector<QString>{"board", "changed"}));
    EXPECT_EQ(game.play.caption(4), "2절");
}

TEST(PlaySignals, SpeedIsAnnouncedOnlyWhenItChanges)
{
    FiveTileGame game;
    QSignalSpy speed(&game.play, &GamePlay::speedChanged);
    game.play.setSpeed(1);
    game.play.setSpeed(2);
    game.play.setSpeed(-1);
    EXPECT_EQ(speed.size(), 2);
    EXPECT_EQ(game.play.speed(), -1);

    // A tile stands still with no speed selected, and moves by the step selected.
    game.chooseAndStart();
    const double start = game.play.movingPosition().left;
    game.play.tickTrack();
    EXPECT_EQ(game.play.movingPosition().left, start);
    game.play.setSpeed(0);
    game.play.tickTrack();
    EXPECT_EQ(game.play.movingPosition().left, start - 150);
}

TEST(PlayTimers, FollowThePlayAndStopWhenItHalts)
{
    FiveTileGame game;
    PlayTimers timers(game.play);
    EXPECT_EQ(timers.clock().interval(), 1000);
    EXPECT_EQ(timers.clock().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timers.track().interval(), 50);
    EXPECT_EQ(timers.feedback().interval(), 500);
    const auto running = [&] {
        return std::vector<bool>{timers.clock().isActive(), timers.track().isActive(), timers.feedback().isActive()};
    };
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false}));

    game.chooseAndStart();
    EXPECT_EQ(running(), (std::vector<bool>{true, true, false}));
    game.play.answer(1);
    EXPECT_EQ(running(), (std::vector<bool>{true, true, true})) << "a wrong answer starts the pause";
    game.play.endPause();
    EXPECT_EQ(running(), (std::vector<bool>{true, true, false}));
    game.answerAll();
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false})) << "a finished game";

    game.chooseAndStart();
    game.play.answer(1);
    game.play.halt();
    EXPECT_EQ(running(), (std::vector<bool>{false, false, false})) << "the program ends";
}
