#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One team's line on the scoreboard.
struct TeamStanding {
    int team = 0;
    QString name;
    int total = 0;
    // The points of the last finished game, when this team played it.
    bool playedLast = false;
    int lastPoints = 0;

    friend bool operator==(const TeamStanding &, const TeamStanding &) = default;
};

// The teams of a class playing together: their names, their totals for the run,
// whose turn it is and what the last game gave. Plain data; the screens and the
// play know nothing of it.
class Teams {
  public:
    static constexpr int kFewest = 2;
    static constexpr int kMost = 6;
    static constexpr int kNone = -1;

    // "1팀", "2팀", ... for `count` teams.
    static QStringList defaultNames(int count);

    Teams();
    // Between 2 and 6 teams; a blank name keeps its default.
    explicit Teams(const QStringList &names);

    int count() const { return static_cast<int>(m_names.size()); }
    const QString &name(int team) const { return m_names.at(static_cast<std::size_t>(team)); }
    // Every team's name, in team order.
    QStringList names() const { return QStringList(m_names.begin(), m_names.end()); }
    int total(int team) const { return m_totals.at(static_cast<std::size_t>(team)); }
    const std::vector<int> &totals() const { return m_totals; }
    int turn() const { return m_turn; }
    // The one team the last game was credited to by its turn (kNone when no game
    // was, or the last one was shared), and what it gave.
    int lastTeam() const { return m_lastTeam; }
    int lastPoints() const { return m_lastTeam == kNone ? 0 : lastPoints(m_lastTeam); }
    // Whether a game was credited since the totals were last cleared, and whether
    // `team` took part in it (every team does in a shared game) with what it gave.
    bool hasLastGame() const;
    bool playedLast(int team) const { return m_playedLast.at(static_cast<std::size_t>(team)); }
    int lastPoints(int team) const { return m_lastPoints.at(static_cast<std::size_t>(team)); }

    // Every team answers at once (players' phones): no team has the turn, and each
    // game is shared between the teams instead of going to one.
    bool shared() const { return m_shared; }
    void setShared(bool shared) { m_shared = shared; }
    // Every player answers every word on their own phone (모두 각자), so the class
    // is told it plays each on their own rather than together.
    bool eachOnOwn() const { return m_eachOnOwn; }
    void setEachOnOwn(bool each) { m_eachOnOwn = each; }

    // The operator picks the team that plays next; an unknown team changes nothing.
    void pick(int team);
    // A finished game's score goes to the team whose turn it is, as it is (it can
    // be negative), and the turn passes to the next team.
    void credit(int score);
    // A shared game: each team's share (one for each team, in team order) is added
    // to its total, and the turn stays where it is.
    void creditShares(const std::vector<int> &shares);
    // New names, or more or fewer teams: the teams kept keep their totals and the
    // turn, so setting the teams up again never loses points.
    void rename(const QStringList &names);
    // The operator sets a team's total by hand (to undo a mistaken credit, say).
    void setTotal(int team, int total);
    // Every total back to 0 and no last game; the turn stays where it is.
    void clearTotals();

    // Highest total first; equal totals keep the teams' order.
    std::vector<TeamStanding> ranking() const;

  private:
    std::vector<QString> m_names;
    std::vector<int> m_totals;
    int m_turn = 0;
    int m_lastTeam = kNone;
    std::vector<bool> m_playedLast;
    std::vector<int> m_lastPoints;
    bool m_shared = false;
    bool m_eachOnOwn = false;
};
