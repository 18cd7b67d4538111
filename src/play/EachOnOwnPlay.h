#pragma once

#include "data/ProgramExport.h"
#include "play/GameState.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class EachOnOwnGame;
class GamePlay;
class GameSession;
struct EachWordResult;

// A game session played each on their own: its play follows the game in which every
// player answers every word. START starts that game; each word it sends sets off on
// the track as the moving tile and runs the whole track in the time chosen for a
// word (not at the speed selected), and its tile is uncovered when the word closes. The game's end finishes the play
// with the class's score, and the teams are credited with their players' averages.
//
// The game keeps its own time (its clock seam); the timer here only asks it what is
// due. Tests keep the timer from coming due and call tick() by hand.
class KORVANEL_PROGRAM_EXPORT EachOnOwnPlay : public QObject {
    Q_OBJECT
  public:
    static constexpr int kTickMs = 50;

    EachOnOwnPlay(EachOnOwnGame &game, GameSession &session, QObject *parent = nullptr);
    // The play is handed back to the board's own words; a game running stops.
    ~EachOnOwnPlay() override;

    EachOnOwnGame &game() { return m_game; }
    QTimer &timer() { return m_timer; }
    void tick();

  signals:
    // A click or a typed number on a tile during the game: it answers for no one.
    // Once per game.
    void boardAnswerIgnored();

  private:
    void startGame();
    void followState(GameState state);
    void closeWord(const EachWordResult &result);
    void finish(int classScore);
    // The word's passage is the time the teacher chose, read as each word sets off.
    qint64 passageMs() const;
    // The moving tile runs the whole track in the word's passage.
    double stepFor(int tile, qint64 passageMs) const;

    EachOnOwnGame &m_game;
    QPointer<GameSession> m_session;
    QPointer<GamePlay> m_play;
    QTimer m_timer;
    bool m_ignoredSaid = false;
};
