#pragma once

#include "play/AnswerOutcome.h"
#include "play/GameMode.h"
#include "play/GamePlay.h"
#include "play/PlayTimer.h"
#include "play/TeamBoard.h"
#include "play/TileNumberEntry.h"

#include <QObject>
#include <QTimer>
#include <array>

class CueSink;
struct QuizGlobals;

// One game as it is played, whatever shows it: the play, its three timers, the
// teams and the tile number being typed. The program makes one session for each
// game screen it opens; every window that shows the game, the operator's and the
// audience's, is handed the same session and drives it by the intents below, as
// any other input (keys, a presenter clicker, players' phones) does too.
class GameSession : public QObject {
    Q_OBJECT
  public:
    // How often the moving tile steps along the track.
    static constexpr int kTrackIntervalMs = 50;

    GameSession(GameMode mode, const QuizGlobals &globals, CueSink &cues, QObject *parent = nullptr);

    GameMode mode() const;
    GamePlay &play() { return m_play; }
    const GamePlay &play() const { return m_play; }
    TeamBoard &teams() { return m_teams; }
    const TeamBoard &teams() const { return m_teams; }

    // The real timers that tick the play, and the one that drops a typed number
    // after a few seconds without a key. Tests keep them from coming due and tick
    // the play by hand.
    QTimer &timer(PlayTimer which) { return m_timers.at(static_cast<std::size_t>(which)); }
    QTimer &typedNumberTimer() { return m_numberTimer; }

    // Intents. Those returning bool say whether they were taken.
    bool chooseQuestion(int box) { return m_play.chooseQuestion(box); }
    bool start() { return m_play.start(); }
    // An answer for a tile, from a click, a typed number or a player elsewhere.
    AnswerOutcome answer(int tile) { return answerFor(tile, Teams::kNone); }
    // The same from a player of `team`, so that a shared game counts it for that team.
    AnswerOutcome answerFor(int tile, int team);
    void lengthen() { m_play.lengthen(); }
    void shorten() { m_play.shorten(); }
    void setSpeed(int index) { m_play.setSpeed(index); }
    void setWordSeconds(int seconds) { m_play.setWordSeconds(seconds); }
    bool showScore() { return m_play.showScore(); }
    void closeScore() { m_play.hideScore(); }
    void showVerse() { m_play.showVerse(); }
    void closeVerse() { m_play.hideVerse(); }
    // The program ends: every timer stops where it is.
    void end() { m_play.halt(); }

    // The tile number typed on the keyboard: digits while a game runs, erased one
    // at a time, answered with Enter, dropped after a pause or on request.
    const QString &typedNumber() const { return m_entry.text(); }
    void typeDigit(int digit);
    void eraseDigit();
    void answerTypedNumber();
    // Whether there was a number to drop.
    bool dropTypedNumber();

    // A presenter clicker's two buttons: forward starts a ready game, shows a
    // finished game's score, and once the score is shown lays out the next box's
    // question (none after the last box); back closes a panel. Neither ends or
    // leaves a running game, so a stray press loses nothing.
    void forward();
    void back();

  signals:
    // The number being typed changed (empty when none is shown).
    void typedNumberChanged(const QString &text);
    // An answer that was not taken; taken ones are announced by the play's tileAnswered.
    void answerNotTaken(int tile);

  private:
    void setTypedNumber(const TileNumberEntry &entry);

    GamePlay m_play;
    TeamBoard m_teams;
    std::array<QTimer, kPlayTimerCount> m_timers;
    TileNumberEntry m_entry;
    QTimer m_numberTimer;
};
