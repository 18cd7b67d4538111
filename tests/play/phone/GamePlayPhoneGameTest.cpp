/*
 * Drives a real GamePlay in verse mode through GamePlayPhoneGame and checks that the wrapper turns
 * the play's changes into PhoneGame signals. These are one start, a launch each time a tile sets
 * off or sets off again, the pause a wrong answer brings and its end, the tile going once found,
 * and the finish. It also checks that a click during the pause is ignored and that a turn team is
 * announced only when it changes.
 */
#include "play/phone/GamePlayPhoneGame.h"
#include "data/QuizGlobals.h"
#include "play/CueSink.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Plays no sound, so the play runs without cues.
class SilentCues : public CueSink {
  public:
    void playCue(Cue) override {}
};

// A verse game of five tiles whose draw always lands on the first covered tile.
struct FiveTiles {
    // Members are built in declaration order: globals and cues before play, which takes them, and
    // play before game, which wraps it.
    FiveTiles() : play(modeRules(GameMode::Verse), globals, cues), game(play)
    {
        globals.verseTable[0] = {"가 나", "책", "1", "2"};
        // The draw is the middle of the first uncovered tile's share of the range: with tile 0
        // found, covered is 1 and the draw is 1.5 / 5 = 0.3.
        play.setRandom([this] {
            int covered = 0;
            while (play.tileFound(covered))
                ++covered;
            return (covered + 0.5) / play.tileCount();
        });
        // The play is reset and question 0, the verse just stored, is chosen before any test
        // starts it.
        play.reset();
        play.chooseQuestion(0);
    }

    QuizGlobals globals;
    SilentCues cues;
    GamePlay play;
    GamePlayPhoneGame game;
};

} // namespace

TEST(GamePlayPhoneGame, TellsLaunchesAnswersAndThePauseFromThePlaysSignals)
{
    FiveTiles t;
    QSignalSpy started(&t.game, &PhoneGame::started);
    QSignalSpy launched(&t.game, &PhoneGame::movingTileLaunched);
    QSignalSpy gone(&t.game, &PhoneGame::movingTileGone);
    QSignalSpy pauses(&t.game, &PhoneGame::pauseStarted);
    QSignalSpy pauseEnds(&t.game, &PhoneGame::pauseEnded);
    QSignalSpy finished(&t.game, &PhoneGame::finished);

    EXPECT_FALSE(t.game.running());
    ASSERT_TRUE(t.play.start());
    EXPECT_EQ(started.size(), 1);
    ASSERT_EQ(launched.size(), 1);
    EXPECT_EQ(launched.at(0).at(0).toInt(), 0);
    EXPECT_EQ(t.game.coveredTiles(), (QList<int>{0, 1, 2, 3, 4}));

    // Ticks that only move the tile are no launch.
    for (int i = 0; i < 5; ++i)
        t.play.tickTrack();
    EXPECT_EQ(launched.size(), 1);

    // Tile 0 is moving, so tile 3 is wrong and brings the pause.
    EXPECT_FALSE(t.game.wouldBeRight(3));
    EXPECT_EQ(t.game.answer(3), PhoneGame::Outcome::Wrong);
    EXPECT_EQ(pauses.size(), 1);
    EXPECT_TRUE(t.game.paused());
    EXPECT_EQ(t.game.answer(0), PhoneGame::Outcome::Ignored) << "a click in the pause is ignored too";
    t.play.endPause();
    EXPECT_EQ(pauseEnds.size(), 1);

    EXPECT_TRUE(t.game.wouldBeRight(0));
    EXPECT_EQ(t.game.answer(0), PhoneGame::Outcome::Right);
    EXPECT_EQ(gone.size(), 1);
    ASSERT_EQ(launched.size(), 2);
    EXPECT_EQ(launched.at(1).at(0).toInt(), 1);
    EXPECT_EQ(t.game.coveredTiles(), (QList<int>{1, 2, 3, 4}));

    // The tile runs off the end of the track and sets off again: a launch of the same tile.
    while (launched.size() == 2)
        t.play.tickTrack();
    EXPECT_EQ(launched.at(2).at(0).toInt(), 1);

    // Answering whatever tile is moving while the play is in progress uncovers the rest one by one
    // until it finishes.
    while (t.play.state() == GameState::Ing)
        t.game.answer(t.play.currentTile());
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(t.game.movingTile(), PhoneGame::kNoTile);
    EXPECT_TRUE(t.game.coveredTiles().isEmpty());
}

TEST(GamePlayPhoneGame, TurnTeamIsAnnouncedOnlyWhenItChanges)
{
    FiveTiles t;
    QSignalSpy turns(&t.game, &PhoneGame::turnChanged);
    EXPECT_EQ(t.game.turnTeam(), PhoneGame::kNoTeam);
    t.game.setTurnTeam(1);
    t.game.setTurnTeam(1);
    EXPECT_EQ(turns.size(), 1);
    EXPECT_EQ(t.game.turnTeam(), 1);
}
