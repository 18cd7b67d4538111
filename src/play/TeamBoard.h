#pragma once

#include "data/ProgramExport.h"
#include "play/GameState.h"
#include "play/Teams.h"

#include <QObject>
#include <optional>

class GamePlay;

// Team mode over one play: the teams, and whether the scoreboard is shown. Every
// finished game is credited once: to the team whose turn it is, or, while every
// team answers at once, shared between the teams by the right answers their
// players gave. The play itself knows nothing of teams. Screens of the same play
// share one board.
class KORVANEL_PROGRAM_EXPORT TeamBoard : public QObject {
    Q_OBJECT
  public:
    explicit TeamBoard(GamePlay &play, QObject *parent = nullptr);

    bool on() const { return m_on; }
    const Teams &teams() const { return m_teams; }
    bool scoreboardShown() const { return m_scoreboardShown; }
    // Whose turn it is, and the scoreboard, may change only while no game runs.
    bool betweenGames() const;
    // A game has just ended and been credited: its result is shown until the next question.
    bool resultShown() const;

    // Intents. Those returning bool say whether they were taken.
    // Team mode on with these teams (2 to 6), totals from 0; while on, new names
    // or more or fewer teams, the teams kept keeping their totals.
    void setTeams(const QStringList &names);
    // Team mode on with teams kept from an earlier run, their totals as they were.
    void restore(const QStringList &names, const std::vector<int> &totals);
    void switchOff();
    // Between games only.
    bool setTotal(int team, int total);
    bool pickTeam(int team);
    bool showScoreboard();
    void hideScoreboard();
    // Only between games, like the other class settings.
    bool clearTotals();
    // Every team answers at once (from their phones): no team has the turn and each
    // game is shared.
    void setEveryoneAnswers(bool everyone);
    // Every player answers every word on their own (모두 각자): the teams are told so.
    void setEachOnOwn(bool each);
    // The team whose player gives the answers that follow (Teams::kNone for the
    // mouse and the keys); a right one counts toward that team's share.
    void setAnsweringTeam(int team) { m_answeringTeam = team; }
    // The shares (one for each team, in team order) the game ending next credits, in
    // place of its score: each team's players' average when every player answers
    // every word on their own.
    void creditNextGameAs(std::vector<int> shares) { m_nextShares = std::move(shares); }
    // The right answers each team's players gave in the game running or last played.
    const std::vector<int> &rightAnswers() const { return m_rightAnswers; }

  signals:
    // Team mode on or off, or the teams, their totals or whose turn it is changed.
    void teamsChanged(bool on, const Teams &teams);
    void scoreboardShownChanged(bool shown);
    // A game's result shows beside the turn from its credit until the next question.
    void resultShownChanged(bool shown);
    // A game started (false) or ended (true); dialogs of the class settings follow it.
    void betweenGamesChanged(bool between);

  private:
    void credit(int score);
    void countAnswer(bool right);
    void followPlay(GameState state);
    void announceTeams();
    void followResult();
    void setScoreboardShown(bool shown);

    GamePlay &m_play;
    Teams m_teams;
    bool m_on = false;
    bool m_scoreboardShown = false;
    bool m_resultShown = false;
    bool m_between = true;
    int m_answeringTeam = Teams::kNone;
    std::vector<int> m_rightAnswers;
    std::optional<std::vector<int>> m_nextShares;
};
