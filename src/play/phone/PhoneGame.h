#pragma once

#include "play/AnswerOutcome.h"
#include "play/Teams.h"

#include <QList>
#include <QObject>

// What phones need of one game: the moving tile, the covered tiles, whether a game
// runs or pauses, whose turn it is, and an answer that counts exactly as a click.
// The signals carry what changed, so a listener never re-reads the game to find out.
class PhoneGame : public QObject {
    Q_OBJECT
  public:
    static constexpr int kNoTile = -1;
    static constexpr int kNoTeam = -1;

    using QObject::QObject;

    // Whether a game runs (started and not yet finished).
    virtual bool running() const = 0;
    // Whether the half-second pause after a wrong answer holds the board.
    virtual bool paused() const = 0;
    virtual int movingTile() const = 0;
    virtual QList<int> coveredTiles() const = 0;
    // The team whose turn it is while team mode is on and teams take turns, kNoTeam
    // otherwise.
    virtual int turnTeam() const = 0;
    // Whether answering `tile` now would be right, without answering.
    virtual bool wouldBeRight(int tile) const = 0;
    // The teams' totals, best first, each with what the last game gave it; none
    // while team mode is off.
    virtual QList<TeamStanding> teamScores() const = 0;
    // The same as a click on board tile `tile`, by a player of `team` (kNoTeam for
    // none), whose right answers count toward the team's share of a shared game.
    virtual AnswerOutcome answer(int tile, int team) = 0;

  signals:
    void started();
    void finished(int score);
    // A moving tile set off (also the same tile again after it ran off the track).
    void movingTileLaunched(int tile);
    void movingTileGone();
    void pauseStarted();
    void pauseEnded();
    void tileAnswered(int tile, bool right);
    void turnChanged(int team);
    // The teams, their totals or the last game's result changed.
    void teamScoresChanged(const QList<TeamStanding> &scores);
};
