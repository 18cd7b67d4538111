#pragma once

#include "play/phone/PhoneGame.h"

#include <QList>
#include <QSet>
#include <algorithm>

// A game of `tiles` tiles whose moving tile the test sets: right means the moving
// tile's own number. Answers are recorded so a test sees what reached the game.
class FakePhoneGame : public PhoneGame {
  public:
    explicit FakePhoneGame(int tiles)
    {
        for (int i = 0; i < tiles; ++i)
            m_covered.insert(i);
    }

    void start()
    {
        m_running = true;
        emit started();
    }
    void launch(int tile)
    {
        m_moving = tile;
        emit movingTileLaunched(tile);
    }
    void pause()
    {
        m_paused = true;
        emit pauseStarted();
    }
    void endPause()
    {
        m_paused = false;
        emit pauseEnded();
    }
    void setTurn(int team)
    {
        m_turn = team;
        emit turnChanged(team);
    }

    bool running() const override { return m_running; }
    bool paused() const override { return m_paused; }
    int movingTile() const override { return m_moving; }
    QList<int> coveredTiles() const override
    {
        QList<int> covered(m_covered.begin(), m_covered.end());
        std::sort(covered.begin(), covered.end());
        return covered;
    }
    int turnTeam() const override { return m_turn; }
    QList<TeamStanding> teamScores() const override { return scores; }
    bool wouldBeRight(int tile) const override { return m_running && !m_paused && tile == m_moving; }
    AnswerOutcome answer(int tile, int team) override
    {
        if (!m_running || m_paused || !m_covered.contains(tile))
            return AnswerOutcome::NotTaken;
        answers.append(tile);
        answeringTeams.append(team);
        if (tile == m_moving) {
            m_covered.remove(tile);
            m_moving = kNoTile;
            emit tileAnswered(tile, true);
            emit movingTileGone();
            // As the play does: the next tile sets off before the answer returns.
            if (launchNextOnRight && !m_covered.isEmpty())
                launch(*std::min_element(m_covered.begin(), m_covered.end()));
            return AnswerOutcome::Right;
        }
        emit tileAnswered(tile, false);
        pause(); // as a click's wrong answer holds the board
        return AnswerOutcome::Wrong;
    }

    QList<int> answers;
    QList<int> answeringTeams;
    QList<TeamStanding> scores;
    bool launchNextOnRight = false;

  private:
    bool m_running = false;
    bool m_paused = false;
    int m_moving = kNoTile;
    int m_turn = kNoTeam;
    QSet<int> m_covered;
};
