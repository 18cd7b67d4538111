#pragma once

#include "play/GameState.h"
#include "play/TrackMotion.h"
#include "play/phone/PhoneGame.h"

class GamePlay;

// Phones over a GamePlay: the play's own signals, with a moving tile's relaunch (the
// same tile setting off again after it ran off the track) told apart here.
class GamePlayPhoneGame : public PhoneGame {
    Q_OBJECT
  public:
    explicit GamePlayPhoneGame(GamePlay &play, QObject *parent = nullptr);

    // The play knows nothing of teams; whoever keeps them says whose turn it is.
    void setTurnTeam(int team);

    bool running() const override;
    bool paused() const override;
    int movingTile() const override;
    QList<int> coveredTiles() const override;
    int turnTeam() const override { return m_turnTeam; }
    bool wouldBeRight(int tile) const override;
    Outcome answer(int tile) override;

  private:
    void followState(GameState state);
    void followMovingTile(int tile, TilePosition position);
    void tileHidden();
    void noteAnswer(int tile, bool right);

    GamePlay &m_play;
    int m_turnTeam = kNoTeam;
    GameState m_state;
    int m_moving = kNoTile;
    TilePosition m_position;
    Outcome m_lastOutcome = Outcome::Ignored;
};
