#pragma once

#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "game/GameScreen.h"
#include "play/GameSession.h"

#include <memory>

// A shown verse screen with a game at 100Km on a verse of ordinary length. With
// driven timers the session's timers never come due and secondOfPlay() gives the
// ticks of one second by hand; with real timers the event loop runs them.
class VerseGameRun {
  public:
    enum class Timers { Driven, Real };

    VerseGameRun(Timers timers, int seconds);
    ~VerseGameRun();

    GameScreen &screen() { return *m_screen; }
    GameSession &session() { return *m_session; }
    // Picks question box 1 and 100Km (each on their own: 5 seconds a word), then presses START.
    void start();
    // 20 moving-tile ticks and one clock tick, each followed by the repaints it causes.
    void secondOfPlay();
    void trackTick();
    void clockTick();
    // Where the moving tile is on the window (empty when none is shown).
    QRect movingTileRect() const;

    static constexpr int kTrackTicksPerSecond = 20;

  private:
    void clickOn(const QWidget *control);

    QuizGlobals m_globals;
    RecordedCues m_cues;
    std::unique_ptr<GameSession> m_session;
    std::unique_ptr<GameScreen> m_screen;
};
