#include "DrivenSession.h"

#include <QTimer>

DrivenSession::DrivenSession(GameMode mode, const QuizGlobals &globals, CueSink &cues, QObject *parent)
    : GameSession(mode, globals, cues, parent)
{
    for (PlayTimer timer : {PlayTimer::Clock, PlayTimer::Track, PlayTimer::Pause})
        neverComesDue(this->timer(timer));
}

void neverComesDue(QTimer &timer)
{
    // A day: no test or benchmark runs that long.
    constexpr int kADay = 24 * 60 * 60 * 1000;
    timer.setInterval(kADay);
}
