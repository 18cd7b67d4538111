#pragma once

#include "play/GameState.h"
#include "play/TrackMotion.h"
#include "play/phone/PhoneGame.h"

class GamePlay;

// Phones over a GamePlay as it is: the play announces only that something changed,
// so the moving tile's launches, the pause and the state are told apart here.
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
    void follow();
    void noteAnswer(int tile, bool right);

    GamePlay &m_play;
    int m_turnTeam = kNoTeam;
    GameState m_state;
    bool m_paused = false;
    int m_moving = kNoTile;
    unsigned m_trackStarts = 0;
    TilePosition m_position;
    Outcome m_lastOutcome = Outcome::Ignored;
};
