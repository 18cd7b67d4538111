#pragma once

#include "data/ProgramExport.h"
#include "play/AnswerOutcome.h"
#include "play/Board.h"
#include "play/Cue.h"
#include "play/GameState.h"
#include "play/PlayTimer.h"
#include "play/RandomSource.h"
#include "play/TrackMotion.h"
#include "play/WordTime.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class CueSink;
struct ModeRules;
struct QuizGlobals;

// The play of one game, without any window: the play state, the question, the
// running score, the three timers as running flags, the board captions, the moving
// tile, the clock caption and the two panels. Windows, scoreboards and controllers
// drive it by its intents and follow it by its signals, each of which carries what
// changed; any number of them may share one play.
class KORVANEL_PROGRAM_EXPORT GamePlay : public QObject {
    Q_OBJECT
  public:
    static constexpr int kTileSlots = 50;
    static constexpr int kNoTile = -1;

    GamePlay(const ModeRules &rules, const QuizGlobals &globals, CueSink &cues, QObject *parent = nullptr);

    // The draw of the next moving tile; seeded from the clock unless replaced.
    void setRandom(RandomSource random) { m_random = std::move(random); }

    // Intents. Those returning bool say whether they were taken; one not taken
    // changes nothing and signals nothing.
    void reset();
    bool chooseQuestion(int index);
    bool start();
    // A taken answer is announced by tileAnswered.
    AnswerOutcome answer(int tile);
    void lengthen();
    void shorten();
    bool showScore();
    void hideScore();
    void showVerse();
    void hideVerse();
    // `index` is the selected item of the speed list, -1 for none (the tile stands still).
    void setSpeed(int index);
    // How long each word stays when words are sent from outside: one of
    // wordTime::kChoices; any other value is not taken.
    void setWordSeconds(int seconds);
    // The program ends: every timer stops where it is.
    void halt();

    // Words sent from outside, for a game in which every player answers every word on
    // their own: START sets no tile off, the outside does (launchTile), uncovers each
    // word's tile with no score (uncoverTile) and ends the game with its own score
    // (finishWith). Meanwhile a tile that runs off is not replaced, the clock that
    // has run out waits for the outside, and the board takes no answer.
    void setWordsFromOutside(bool fromOutside);
    bool wordsFromOutside() const { return m_wordsFromOutside; }
    // While such a game runs, covered `tile` sets off from the start of the track and
    // moves `step` twips a tick, whatever the speed selected.
    bool launchTile(int tile, double step);
    // While such a game runs, `tile` shows its text for good; the moving tile goes
    // when it is this one.
    bool uncoverTile(int tile);
    // Such a game ends with `score`, every word sent or the time out.
    bool finishWith(int score, bool allWordsSent);

    // The timers' ticks: the clock, the moving tile, and the end of the pause after
    // a wrong answer.
    void tickClock();
    void tickTrack();
    void endPause();

    const ModeRules &rules() const { return m_rules; }
    // The question tables the boards are laid out from.
    const QuizGlobals &globals() const { return m_globals; }
    GameState state() const { return m_state; }
    int question() const { return m_question; }
    int timeLimit() const { return m_timeLimit; }
    int timeLeft() const { return m_timeLeft; }
    int speed() const { return m_speed; }
    int wordSeconds() const { return m_wordSeconds; }
    int tileCount() const { return m_tileCount; }
    int currentTile() const { return m_currentTile; }
    int lastClicked() const { return m_lastClicked; }
    const QString &tileText(int index) const { return m_tileText.at(static_cast<std::size_t>(index)); }
    bool tileFound(int index) const { return m_tileFound.at(static_cast<std::size_t>(index)); }
    // The running score during a game, the final score once it has finished.
    std::int16_t score() const { return m_score; }

    bool isRunning(PlayTimer timer) const { return m_running.at(static_cast<std::size_t>(timer)); }

    // What the screens show.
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
    int wrongTile() const { return isRunning(PlayTimer::Pause) ? m_lastClicked : kNoTile; }
    TilePosition movingPosition() const { return m_movingPosition; }
    double movingTileHeight(int index) const;
    double movingTileWidth(int index) const;

  signals:
    void stateChanged(GameState state);
    // A question was laid out anew: the board's tiles and lines are new. Its
    // captions come first, by captionChanged.
    void boardLaidOut(const Board &board);
    void captionChanged(int tile, const QString &caption);
    void clockTextChanged(const QString &text);
    // The moving tile shown at a place in the track, and its going (answered, or a
    // new board); a tile that runs off is replaced by the next one shown.
    void movingTileMoved(int tile, TilePosition position);
    void movingTileHidden(int tile);
    // A moving tile set off from the start of the track: a new one, or the same one
    // again after it ran off. Its first place follows by movingTileMoved.
    void tileLaunched(int tile);
    // The pause after a wrong answer on `tile`, which is marked meanwhile.
    void wrongAnswerPauseStarted(int tile);
    void wrongAnswerPauseEnded(int tile);
    void scorePanelChanged(bool shown, const QString &caption);
    void versePanelChanged(bool shown);
    // A timer started from stopped (its count starts anew), or stopped.
    void timerStarted(PlayTimer timer);
    void timerStopped(PlayTimer timer);
    void speedChanged(int index);
    void wordSecondsChanged(int seconds);
    // Words began or stopped coming from outside: the settings offer what the game uses.
    void wordsFromOutsideChanged(bool fromOutside);
    void tileAnswered(int tile, bool right);
    // Once per game, as it ends by completion or by time-out.
    void finished(int score);

  private:
    void clearBoard();
    void layOutBoard();
    void launchMovingTile();
    void hideMovingTile();
    void finishIfComplete();
    void setTimeLeft(int seconds);
    void setState(GameState state);
    void setCaption(int tile, const QString &caption);
    void setScorePanel(bool shown);
    void setVersePanel(bool shown);
    void startTimer(PlayTimer timer);
    void stopTimer(PlayTimer timer);
    void endPauseEarly();
    void finish(Cue cue, int answerWeight);

    const ModeRules &m_rules;
    const QuizGlobals &m_globals;
    CueSink &m_cues;
    RandomSource m_random;

    GameState m_state = GameState::No;
    int m_question = 0;
    int m_timeLimit = 0;
    int m_timeLeft = 0;
    int m_speed = 1; // the design's first selection, "60Km"
    int m_wordSeconds = wordTime::kDefaultSeconds;
    std::int16_t m_score = 0;
    int m_tileCount = 0;
    std::array<QString, kTileSlots> m_tileText;
    std::array<bool, kTileSlots> m_tileFound{};
    int m_currentTile = 0;
    int m_lastClicked = 0;

    std::array<bool, kPlayTimerCount> m_running{};

    Board m_board;
    std::array<QString, kTileSlots> m_captions;
    std::array<double, kTileSlots> m_movingWidths{};
    QString m_clockCaption = QStringLiteral("1:00"); // the design text until the clock is first set
    QString m_scoreCaption = QStringLiteral("150");
    bool m_scorePanelShown = false;
    bool m_versePanelShown = false;
    bool m_wordsFromOutside = false;
    int m_movingTile = kNoTile;
    TilePosition m_movingPosition;
    double m_outsideStep = 0; // the step of a tile sent from outside
};
