/*
 * Checks what GamePlay tells its listeners through Qt signals as a game goes from a chosen
 * question through start, answers, the pause after a wrong answer and either end. FiveTileGame
 * holds a verse play whose draw is fixed with firstCoveredDraw, and its helpers start a game and
 * drive it to completion or to time-out. Tests listen with QSignalSpy, or with connected lambdas
 * that record each signal as text. This lets them check the order of signals as well as their
 * contents.
 */
#include "FirstCoveredDraw.h"
#include "RecordedCues.h"
#include "SampleVerses.h"
#include "data/QuizGlobals.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A verse game of five tiles ("가 나" and "책 1장 2절") whose draw always lands on
// the first tile still covered, so the moving tile is known.
struct FiveTileGame {
    FiveTileGame() : play(modeRules(GameMode::Verse), globals, cues)
    {
        globals.verseTable[0] = sampleVerses::kTwoWords;
        play.setRandom(firstCoveredDraw(play));
        play.reset();
    }
    void chooseAndStart()
    {
        play.chooseQuestion(0);
        play.start();
    }
    void answerAll()
    {
        // Each pass answers the moving tile, which is always right, so the loop makes one pass per
        // tile and stops once Finish changes the state.
        while (play.state() == GameState::Ing)
            play.answer(play.currentTile());
    }
    void runOutTheClock()
    {
        // Runs until the time-out changes the state; at the default 60-second limit, with one
        // second per tick, that is sixty ticks.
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
        // A pointer to the FiveTileGame helper that ends the game, called with .* on a fresh game
        // for each case.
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
        // The second game always ends by time-out, so across its two games each case sees finished
        // emitted by both ends.
        game.runOutTheClock();
        EXPECT_EQ(finished.size(), 2) << c.name;
    }
}

TEST(PlaySignals, AnswersAreAnnouncedOnlyWhenTaken)
{
    FiveTileGame game;
    QSignalSpy answered(&game.play, &GamePlay::tileAnswered);
    QSignalSpy state(&game.play, &GamePlay::stateChanged);
    QSignalSpy timers(&game.play, &GamePlay::timerStarted);

    EXPECT_EQ(game.play.answer(0), AnswerOutcome::NotTaken);
    EXPECT_TRUE(answered.isEmpty()) << "no game yet";
    // start returns false when no question has been chosen.
    EXPECT_FALSE(game.play.start()) << "no question chosen";
    EXPECT_TRUE(state.isEmpty() && timers.isEmpty()) << "an intent not taken signals nothing";

    game.chooseAndStart();
    ASSERT_EQ(game.play.currentTile(), 0);
    EXPECT_EQ(game.play.answer(2), AnswerOutcome::Wrong);
    EXPECT_EQ(game.play.answer(3), AnswerOutcome::NotTaken) << "during the pause after the wrong answer";
    game.play.endPause();
    EXPECT_EQ(game.play.answer(0), AnswerOutcome::Right);
    EXPECT_EQ(game.play.answer(0), AnswerOutcome::NotTaken) << "already found";
    ASSERT_EQ(answered.size(), 2);
    // Each tileAnswered carries the answered tile and whether the answer was right.
    EXPECT_EQ(answered.at(0), (QVariantList{2, false}));
    EXPECT_EQ(answered.at(1), (QVariantList{0, true}));
    // One wrong and one right answer leave the running score back at 0.
    EXPECT_EQ(game.play.score(), 0);
    // The two cues before the answers come from choosing and starting, then there is one cue per
    // answer taken; refused answers play none.
    EXPECT_EQ(game.cues.played, (QList<Cue>{Cue::Box, Cue::Start, Cue::Wrong, Cue::Right}));
}

TEST(PlaySignals, ABoardIsAnnouncedWithItsCaptionsFirst)
{
    FiveTileGame game;
    std::vector<QString> heard;
    QObject::connect(&game.play, &GamePlay::captionChanged,
                     [&](int tile, const QString &caption) { heard.push_back(QString::number(tile) + caption); });
    QObject::connect(&game.play, &GamePlay::boardLaidOut, [&](const Board &board) {
        heard.push_back("board of " + QString::number(board.tiles.size()));
        // By the time boardLaidOut is heard, the play's own board already holds the tiles it
        // carries.
        EXPECT_EQ(board.tiles, game.play.board().tiles);
    });
    game.play.chooseQuestion(0);
    EXPECT_EQ(heard, (std::vector<QString>{"0가", "1나", "2책", "31장", "42절", "board of 5"}));

    // Started, the captions turn into numbers; chosen again, into words once more.
    heard.clear();
    game.play.start();
    // Once the game starts, tile n shows the number n + 1.
    EXPECT_EQ(heard, (std::vector<QString>{"01", "12", "23", "34", "45"}));
    game.runOutTheClock();
    heard.clear();
    game.play.chooseQuestion(0);
    // Choosing again gives five captions back as words and one board.
    EXPECT_EQ(heard.size(), 6);
}

// What a window needs to follow a game comes with the signals: the clock's text,
// the moving tile's place, the pause after a wrong answer, the panels, the timers.
TEST(PlaySignals, EachChangeCarriesWhatChanged)
{
    FiveTileGame game;
    // Speed item 0 gives a verse step of 150 per track tick.
    game.play.setSpeed(0);
    std::vector<QString> heard;
    const auto hear = [&](const QString &what) { heard.push_back(what); };
    QObject::connect(&game.play, &GamePlay::clockTextChanged, [&](const QString &text) { hear("clock " + text); });
    QObject::connect(&game.play, &GamePlay::movingTileMoved,
                     [&](int tile, TilePosition at) { hear(QStringLiteral("tile %1 at %2").arg(tile).arg(at.left)); });
    QObject::connect(&game.play, &GamePlay::movingTileHidden,
                     [&](int tile) { hear(QStringLiteral("tile %1 gone").arg(tile)); });
    QObject::connect(&game.play, &GamePlay::wrongAnswerPauseStarted,
                     [&](int tile) { hear(QStringLiteral("pause on %1").arg(tile)); });
    QObject::connect(&game.play, &GamePlay::wrongAnswerPauseEnded,
                     [&](int tile) { hear(QStringLiteral("pause off %1").arg(tile)); });
    QObject::connect(&game.play, &GamePlay::timerStarted,
                     [&](PlayTimer t) { hear(QStringLiteral("start %1").arg(int(t))); });
    QObject::connect(&game.play, &GamePlay::timerStopped,
                     [&](PlayTimer t) { hear(QStringLiteral("stop %1").arg(int(t))); });
    QObject::connect(&game.play, &GamePlay::stateChanged,
                     [&](GameState s) { hear(QStringLiteral("state %1").arg(int(s))); });
    QObject::connect(&game.play, &GamePlay::scorePanelChanged, [&](bool shown, const QString &caption) {
        hear(QStringLiteral("score %1 %2").arg(int(shown)).arg(caption));
    });

    game.play.chooseQuestion(0);
    // Choosing the question shows the full 60-second clock and moves the play to state 1.
    EXPECT_EQ(heard, (std::vector<QString>{"clock 01:00", "state 1"}));
    heard.clear();
    game.play.start();
    const double start = game.play.movingPosition().left;
    // Starting emits state 2, then timer 1 starting, then the first tile placed at its launch
    // point, then timer 0 starting; the expected text uses the position read right after start.
    EXPECT_EQ(heard,
              (std::vector<QString>{"state 2", "start 1", QStringLiteral("tile 0 at %1").arg(start), "start 0"}));
    heard.clear();
    game.play.tickTrack();
    game.play.tickClock();
    // One track tick moves the tile 150 to the left; one clock tick takes a second off.
    EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("tile 0 at %1").arg(start - 150), "clock 00:59"}));
    heard.clear();
    game.play.answer(3);
    game.play.endPause();
    game.play.answer(0);
    // A wrong answer on tile 3 starts timer 2 and the pause, and ending the pause stops timer 2
    // before announcing that the pause is over. The right answer then stops timer 1, hides tile 0,
    // restarts timer 1 and places tile 1, the next covered tile.
    EXPECT_EQ(heard,
              (std::vector<QString>{"start 2", "pause on 3", "stop 2", "pause off 3", "stop 1", "tile 0 gone",
                                    "start 1", QStringLiteral("tile 1 at %1").arg(game.play.movingPosition().left)}));
    heard.clear();
    game.answerAll();
    ASSERT_EQ(game.play.state(), GameState::Finish);
    EXPECT_EQ(heard.back(), "state 3");
    // Timer 0 stops exactly once on the way to Finish.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "stop 0"), 1);
    heard.clear();
    game.play.showScore();
    // A second showScore while the panel is already shown emits nothing. Each emission carries the
    // shown flag and the score as its caption.
    game.play.showScore();
    game.play.hideScore();
    EXPECT_EQ(heard, (std::vector<QString>{QStringLiteral("score 1 %1").arg(game.play.score()),
                                           QStringLiteral("score 0 %1").arg(game.play.score())}));
}

TEST(PlaySignals, SpeedIsAnnouncedOnlyWhenItChanges)
{
    FiveTileGame game;
    QSignalSpy speed(&game.play, &GamePlay::speedChanged);
    game.play.setSpeed(1);
    game.play.setSpeed(2);
    game.play.setSpeed(-1);
    // Three calls give two signals, so one of the calls left the speed where it was.
    EXPECT_EQ(speed.size(), 2);
    // -1, meaning no item selected, is kept as the speed.
    EXPECT_EQ(game.play.speed(), -1);

    // A tile stands still with no speed selected, and moves by the step selected.
    game.chooseAndStart();
    const double start = game.play.movingPosition().left;
    game.play.tickTrack();
    // With no item selected the step is 0, so this tick does not move the tile.
    EXPECT_EQ(game.play.movingPosition().left, start);
    game.play.setSpeed(0);
    game.play.tickTrack();
    EXPECT_EQ(game.play.movingPosition().left, start - 150);
}

// Each game's track announces a launch for the first tile, for the next one after a
// right answer, and for the same tile again when it runs off; moves alone are none.
TEST(PlaySignals, LaunchesAreAnnouncedOnBothTracksIncludingTheSameTileAfterItRunsOff)
{
    // The same flow runs on both tracks; nameTable holds two names for the name game.
    for (const GameMode mode : {GameMode::Verse, GameMode::Name}) {
        QuizGlobals globals;
        globals.verseTable[0] = sampleVerses::kTwoWords;
        globals.nameTable[0] = QStringLiteral("아담;하와;");
        RecordedCues cues;
        GamePlay play(modeRules(mode), globals, cues);
        play.setRandom(firstCoveredDraw(play));
        play.reset();
        QSignalSpy launched(&play, &GamePlay::tileLaunched);
        QSignalSpy moved(&play, &GamePlay::movingTileMoved);
        play.chooseQuestion(0);
        ASSERT_TRUE(play.start()) << int(mode);
        ASSERT_EQ(launched.size(), 1) << int(mode);
        EXPECT_EQ(launched.at(0).at(0).toInt(), 0) << int(mode);
        play.tickTrack();
        EXPECT_EQ(launched.size(), 1) << int(mode) << ": a move is no launch";

        ASSERT_EQ(play.answer(0), AnswerOutcome::Right) << int(mode);
        ASSERT_EQ(launched.size(), 2) << int(mode);
        EXPECT_EQ(launched.at(1).at(0).toInt(), 1) << int(mode);

        const qsizetype movesBefore = moved.size();
        // Ticks until the third launch, capped at 10 000 ticks so that a tile which never runs off
        // fails the assert instead of looping forever.
        for (int i = 0; i < 10'000 && launched.size() == 2; ++i)
            play.tickTrack();
        ASSERT_EQ(launched.size(), 3) << int(mode) << ": the tile never ran off";
        EXPECT_EQ(launched.at(2).at(0).toInt(), 1) << int(mode);
        // More than one move since the second launch shows that the tile crossed the track before
        // it was launched again.
        EXPECT_GT(moved.size() - movesBefore, 1) << int(mode) << ": it travelled the track first";
        // With tile 0 found, the draw lands on tile 1 again after the run-off.
        EXPECT_EQ(play.movingTile(), 1) << int(mode);
    }
}
