#pragma once

#include "play/GameState.h"
#include "play/Teams.h"
#include "play/phone/PhoneGame.h"

class GameSession;

// Players' phones as one more input of a game session, beside the mouse and the
// keys: a phone's answer is the session's answer intent, and what phones need to
// hear is read from the session's value signals.
class SessionPhoneGame : public PhoneGame {
    Q_OBJECT
  public:
    explicit SessionPhoneGame(GameSession &session, QObject *parent = nullptr);

    bool running() const override;
    bool paused() const override;
    int movingTile() const override;
    QList<int> coveredTiles() const override;
    // The team whose turn it is while team mode is on, none while every team answers.
    int turnTeam() const override;
    bool wouldBeRight(int tile) const override;
    AnswerOutcome answer(int tile, int team) override;
    QList<TeamStanding> teamScores() const override;

  private:
    void followState(GameState state);
    void followLaunch(int tile);
    void followHide();
    void followTeams(bool on, const Teams &teams);
    void forgetMovingTile();

    GameSession &m_session;
    int m_moving = kNoTile;
    int m_turnTeam = kNoTeam;
};
