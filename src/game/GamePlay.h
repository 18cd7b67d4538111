#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/RandomSource.h"
#include "game/TrackMotion.h"

#include <QString>
#include <array>
#include <cstdint>

class CueSink;
struct ModeRules;
struct QuizGlobals;

// A timer of the play as a flag, and how many times it was started from stopped, so
// that a window can restart its own timer exactly when the play starts it anew.
struct TimerRun {
    bool running = false;
    unsigned starts = 0;

    void start()
    {
        if (!running)
            ++starts;
        running = true;
    }
    void stop() { running = false; }
};

// The play of one game screen, without any window: the play state and variables,
// the three timers as running flags, the board captions, the moving tile, the clock
// caption and the two panels. The screen forwards its events here under the same
// handler names and then shows what this holds.
class GamePlay {
  public:
    static constexpr int kTileSlots = 50;
    static constexpr int kNoTile = -1;

    GamePlay(const ModeRules &rules, QuizGlobals &globals, CueSink &cues);

    // The draw of the next moving tile; seeded from the clock unless replaced.
    void setRandom(RandomSource random) { m_random = std::move(random); }

    void Form_Load();
    // Each returns whether the event was taken.
    bool GBox_Click(int index);
    bool Command1_Click();
    bool Label7_Click();
    void R_Label_Click(int index);
    void Timer1_Timer();
    // `speedIndex` is the selected item of the speed list, -1 for none.
    void Timer2_Timer(int speedIndex);
    void Timer3_Timer();
    void Command3_Click();
    void Command4_Click();
    void Label4_Click() { m_versePanelShown = true; }
    void Label8_Click() { m_versePanelShown = false; }
    void Picture3_Click() { m_scorePanelShown = false; }
    void Label_Click() { m_scorePanelShown = false; }

    const ModeRules &rules() const { return m_rules; }
    GameState state() const { return m_state; }
    int timeLimit() const { return m_timeLimit; }
    int timeLeft() const { return m_timeLeft; }
    int tileCount() const { return m_tileCount; }
    int currentTile() const { return m_currentTile; }
    int lastClicked() const { return m_lastClicked; }
    const QString &tileText(int index) const { return m_tileText.at(static_cast<std::size_t>(index)); }
    bool tileFound(int index) const { return m_tileFound.at(static_cast<std::size_t>(index)); }
    std::int16_t score() const;

    // Timer1 (clock), Timer2 (moving tile), Timer3 (pause after a wrong answer).
    const TimerRun &clock() const { return m_clock; }
    const TimerRun &track() const { return m_track; }
    const TimerRun &feedback() const { return m_feedback; }

    // What the screen shows.
    const Board &board() const { return m_board; }
    const QString &caption(int index) const { return m_captions.at(static_cast<std::size_t>(index)); }
    const QString &clockCaption() const { return m_clockCaption; }
    const QString &scoreCaption() const { return m_scoreCaption; }
    bool scorePanelShown() const { return m_scorePanelShown; }
    bool versePanelShown() const { return m_versePanelShown; }
    // The visible moving tile (kNoTile when none) and where it is in the track.
    int movingTile() const { return m_movingTile; }
    // The board tile marked as a wrong answer: the clicked tile, for as long as the
    // pause after the wrong answer lasts (kNoTile otherwise).
    int wrongTile() const { return m_feedback.running ? m_lastClicked : kNoTile; }
    TilePosition movingPosition() const { return m_movingPosition; }
    double movingTileHeight(int index) const;
    double movingTileWidth(int index) const;

  private:
    void Clear_CMD();
    void Display_CMD();
    void Display_CMD2();
    void Complete_All();
    void Display_Time();
    void setScore(std::int16_t score);

    const ModeRules &m_rules;
    QuizGlobals &m_globals;
    CueSink &m_cues;
    RandomSource m_random;

    GameState m_state = GameState::No;
    int m_timeLimit = 0;
    int m_timeLeft = 0;
    int m_tileCount = 0;
    std::array<QString, kTileSlots> m_tileText;
    std::array<bool, kTileSlots> m_tileFound{};
    int m_currentTile = 0;
    int m_lastClicked = 0;

    TimerRun m_clock;
    TimerRun m_track;
    TimerRun m_feedback;

    Board m_board;
    std::array<QString, kTileSlots> m_captions;
    std::array<double, kTileSlots> m_movingWidths{};
    QString m_clockCaption = QStringLiteral("1:00"); // the design text until the clock is first set
    QString m_scoreCaption = QStringLiteral("150");
    bool m_scorePanelShown = false;
    bool m_versePanelShown = false;
    int m_movingTile = kNoTile;
    TilePosition m_movingPosition;
};
