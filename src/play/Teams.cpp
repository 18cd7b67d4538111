/*
 * Keeps team data in parallel vectors indexed by team: names, totals, whether each took part in
 * the last game and what it gave. The constructor fixes the count between kFewest and kMost and
 * fills every vector to that size. credit and creditShares record the last game, clearTotals
 * forgets it, and rename builds a new set and copies the kept teams' state over.
 */
#include "play/Teams.h"

#include <algorithm>

QStringList Teams::defaultNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("%1팀").arg(i));
    return names;
}

Teams::Teams() : Teams(defaultNames(kFewest)) {}

Teams::Teams(const QStringList &names)
{
    // One name gives two teams, the second named "2팀"; eight names keep only the first six.
    const int count = std::clamp(static_cast<int>(names.size()), kFewest, kMost);
    const QStringList defaults = defaultNames(count);
    for (int i = 0; i < count; ++i) {
        // Names are trimmed, so one of only spaces also takes its default.
        const QString name = i < names.size() ? names.at(i).trimmed() : QString();
        m_names.push_back(name.isEmpty() ? defaults.at(i) : name);
    }
    m_totals.assign(m_names.size(), 0);
    m_playedLast.assign(m_names.size(), false);
    m_lastPoints.assign(m_names.size(), 0);
}

bool Teams::hasLastGame() const
{
    return std::find(m_playedLast.begin(), m_playedLast.end(), true) != m_playedLast.end();
}

void Teams::pick(int team)
{
    if (team >= 0 && team < count())
        m_turn = team;
}

void Teams::credit(int score)
{
    // m_turn stays in range: pick checks it, the turn wraps by count, and rename keeps it only
    // when it fits. With three teams, crediting turn 2 passes the turn to 0.
    const auto turn = static_cast<std::size_t>(m_turn);
    m_totals[turn] += score;
    m_playedLast.assign(m_names.size(), false);
    m_lastPoints.assign(m_names.size(), 0);
    m_playedLast[turn] = true;
    m_lastPoints[turn] = score;
    m_lastTeam = m_turn;
    m_turn = (m_turn + 1) % count();
}

void Teams::creditShares(const std::vector<int> &shares)
{
    // Every team counts as having played, even one beyond `shares`, which then gave 0; m_lastTeam
    // becomes kNone, so lastPoints() reports 0.
    m_playedLast.assign(m_names.size(), true);
    m_lastPoints.assign(m_names.size(), 0);
    for (std::size_t i = 0; i < m_names.size() && i < shares.size(); ++i) {
        m_totals[i] += shares[i];
        m_lastPoints[i] = shares[i];
    }
    m_lastTeam = kNone;
}

void Teams::rename(const QStringList &names)
{
    Teams renamed(names);
    for (int i = 0; i < std::min(count(), renamed.count()); ++i)
        renamed.m_totals[static_cast<std::size_t>(i)] = total(i);
    // A turn past the new count falls back to the first team; kNone, being negative, is always
    // kept as m_lastTeam.
    if (m_turn < renamed.count())
        renamed.m_turn = m_turn;
    if (m_lastTeam < renamed.count())
        renamed.m_lastTeam = m_lastTeam;
    for (int i = 0; i < std::min(count(), renamed.count()); ++i) {
        const auto slot = static_cast<std::size_t>(i);
        renamed.m_playedLast[slot] = m_playedLast[slot];
        renamed.m_lastPoints[slot] = m_lastPoints[slot];
    }
    renamed.m_shared = m_shared;
    renamed.m_eachOnOwn = m_eachOnOwn;
    *this = std::move(renamed);
}

void Teams::setTotal(int team, int total)
{
    if (team >= 0 && team < count())
        m_totals[static_cast<std::size_t>(team)] = total;
}

void Teams::clearTotals()
{
    std::fill(m_totals.begin(), m_totals.end(), 0);
    // The turn is left where it is.
    m_lastTeam = kNone;
    m_playedLast.assign(m_names.size(), false);
    m_lastPoints.assign(m_names.size(), 0);
}

std::vector<TeamStanding> Teams::ranking() const
{
    std::vector<TeamStanding> standings;
    for (int i = 0; i < count(); ++i) {
        // Each standing carries its team index, so the team can still be told after sorting.
        standings.push_back({i, name(i), total(i), playedLast(i), lastPoints(i)});
    }
    std::stable_sort(standings.begin(), standings.end(),
                     [](const TeamStanding &a, const TeamStanding &b) { return a.total > b.total; });
    return standings;
}
