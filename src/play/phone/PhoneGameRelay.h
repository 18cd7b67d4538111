#pragma once

#include "play/phone/PhoneGame.h"

#include <QMetaObject>
#include <QPointer>

// The game the phones play now, whichever it is: the room keeps this one for the
// whole class while the games behind it come and go (a new one for each game
// screen, none between screens). It passes on what the current game says and asks,
// and when the game changes it tells the room as the games would: the old game's
// moving tile goes, and the new game's turn, start and moving tile follow.
class PhoneGameRelay : public PhoneGame {
    Q_OBJECT
  public:
    using PhoneGame::PhoneGame;

    // The game the phones play from now on; nullptr for none (nothing runs).
    void follow(PhoneGame *game);
    PhoneGame *current() const { return m_game; }

    bool running() const override;
    bool paused() const override;
    int movingTile() const override;
    QList<int> coveredTiles() const override;
    // Between games the turn stays where the last game left it.
    int turnTeam() const override;
    bool wouldBeRight(int tile) const override;
    // Between games the teams stand as the last game left them.
    QList<TeamStanding> teamScores() const override;
    AnswerOutcome answer(int tile, int team) override;

  private:
    QPointer<PhoneGame> m_game;
    QList<QMetaObject::Connection> m_connections;
    // What the room last heard, so a change of game tells it only what differs
    // (the old game may already be gone when it changes).
    bool m_moving = false;
    int m_turn = kNoTeam;
    QList<TeamStanding> m_teamScores;
};
