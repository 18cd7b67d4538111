/*
 * Restores saved team names and totals into the TeamBoard on construction, then writes them
 * through saveTeams each time the board emits teamsChanged. m_saved mirrors what the file last
 * held, so an unchanged set of records causes no write.
 */
#include "game/TeamsKeeper.h"

#include "play/TeamBoard.h"

TeamsKeeper::TeamsKeeper(TeamBoard &board, QString path, QObject *parent)
    : QObject(parent), m_board(board), m_path(std::move(path))
{
    m_saved = loadTeams(m_path);
    // A file with fewer than kFewest or more than kMost teams, an empty one included, leaves the
    // board as it is.
    if (m_saved.size() >= Teams::kFewest && m_saved.size() <= Teams::kMost) {
        QStringList names;
        std::vector<int> totals;
        for (const TeamRecord &team : m_saved) {
            names.append(team.name);
            totals.push_back(team.total);
        }
        m_board.restore(names, totals);
    }
    connect(&m_board, &TeamBoard::teamsChanged, this, &TeamsKeeper::save);
}

TeamRecords TeamsKeeper::records() const
{
    return recordsOf(m_board.on(), m_board.teams());
}

TeamRecords TeamsKeeper::recordsOf(bool on, const Teams &teams)
{
    TeamRecords records;
    if (!on)
        return records;
    for (int i = 0; i < teams.count(); ++i)
        records.append({teams.name(i), teams.total(i)});
    return records;
}

void TeamsKeeper::save(bool on, const Teams &teams)
{
    // The turn changes the teams too; only the names and the totals are kept.
    const TeamRecords now = recordsOf(on, teams);
    if (now == m_saved)
        return;
    // m_saved moves only when the write succeeds, so the next change is compared with what the
    // file still holds and is written again.
    if (saveTeams(m_path, now).ok)
        m_saved = now;
}
