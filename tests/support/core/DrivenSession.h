#pragma once

#include "play/GameSession.h"

class QTimer;

// A game session whose timers never come due: they keep running or stopped as the
// play says, and the tests or the benchmarks tick the play by hand.
class DrivenSession : public GameSession {
  public:
    DrivenSession(GameMode mode, const QuizGlobals &globals, CueSink &cues, QObject *parent = nullptr);
};

// Any other timer kept the same way: running or not as its owner says, never firing.
void neverComesDue(QTimer &timer);
