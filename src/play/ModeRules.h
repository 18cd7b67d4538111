#pragma once

#include "play/AnswerRule.h"
#include "play/Board.h"
#include "play/GameMode.h"
#include "play/TrackMotion.h"

struct QuizGlobals;
struct ScreenGeometry;
struct ScreenLook;

// Everything in which the verse screen and the name screen differ, as data and
// small rules; the screen design itself is the same for both.
struct ModeRules {
    GameMode mode = GameMode::Verse;
    const ScreenLook *look = nullptr;
    const ScreenGeometry *geometry = nullptr; // the look's
    TrackMotion motion;
    AnswerRule answerRule = AnswerRule::OwnIndex;
    int timeOutAnswerWeight = 100; // the answer part's constant in the time-out score
    int answerLines = 7;           // labels of the verse panel
    bool answerLinesFitText = false;
    // Lays out question `question` of the mode's table.
    Board (*buildBoard)(const QuizGlobals &globals, int question) = nullptr;
};

// Every mode is handled here by name, so a new mode does not build until it has
// its rules.
const ModeRules &modeRules(GameMode mode);
