/*
 * Builds a game session whose clock, track and pause timers get a one-day interval, so none ever
 * fires during a test.
 */
#include "DrivenSession.h"

namespace {
constexpr int kNever = 24 * 60 * 60 * 1000;
} // namespace

DrivenSession::DrivenSession(GameMode mode, const QuizGlobals &globals, CueSink &cues, QObject *parent)
    : GameSession(mode, globals, cues, parent)
{
    for (PlayTimer timer : {PlayTimer::Clock, PlayTimer::Track, PlayTimer::Pause})
        this->timer(timer).setInterval(kNever);
}
