/*
 * Test fixture that loads a sample verse into the first verse slot, seeds the play's random source
 * with 7 and resets the play. Its helpers start a game on question box 0, finish it by right
 * answers, or let the clock run out after a wrong answer, while a team board follows the same
 * play.
 */
#pragma once

#include "RecordedCues.h"
#include "SampleVerses.h"
#include "data/QuizGlobals.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"
#include "play/RandomSource.h"
#include "play/TeamBoard.h"

#include <gtest/gtest.h>

// A verse play of six tiles, with a team board following it.
struct TeamPlay : testing::Test {
    TeamPlay()
    {
        globals.verseTable[0] = sampleVerses::kThreeWords;
        play.setRandom(seededRandom(7));
        play.reset();
    }
    void startGame()
    {
        ASSERT_TRUE(play.chooseQuestion(0));
        ASSERT_TRUE(play.start());
    }
    void completeGame()
    {
        // At most six answers, one per tile; the loop stops early once the play leaves the Ing
        // state.
        for (int i = 0; i < 6 && play.state() == GameState::Ing; ++i)
            play.answer(play.currentTile());
        ASSERT_EQ(play.state(), GameState::Finish);
    }
    void runOutOfTime()
    {
        play.answer((play.currentTile() + 1) % 6); // a wrong answer: the score goes below 0
        play.endPause();
        while (play.state() == GameState::Ing)
            play.tickClock();
    }

    QuizGlobals globals;
    RecordedCues cues;
    GamePlay play{modeRules(GameMode::Verse), globals, cues};
    TeamBoard board{play};
};
