/*
 * Converts team records to and from the shared Name;Value; line form. The value holds the team
 * total as decimal text.
 */
#include "data/TeamsFile.h"

#include "data/NamedValueFile.h"

namespace {

TeamRecords fromLines(const QList<NamedValue> &lines)
{
    TeamRecords teams;
    for (const NamedValue &line : lines) {
        bool whole = false;
        const int total = line.value.toInt(&whole);
        // toInt fails on empty or non-numeric text such as "12a", and that line is skipped. Teams
        // keep file order, and a repeated name is kept as a second team.
        if (whole && !line.name.isEmpty())
            teams.append({line.name, total});
    }
    return teams;
}

QList<NamedValue> toLines(const TeamRecords &teams)
{
    QList<NamedValue> lines;
    for (const TeamRecord &team : teams)
        lines.append({team.name, QString::number(team.total)});
    return lines;
}

} // namespace

TeamRecords parseTeams(QStringView fileText)
{
    return fromLines(parseNamedValues(fileText));
}

QString teamsText(const TeamRecords &teams)
{
    return namedValuesText(toLines(teams));
}

TeamRecords loadTeams(const QString &path)
{
    return fromLines(loadNamedValues(path));
}

WriteResult saveTeams(const QString &path, const TeamRecords &teams)
{
    return saveNamedValues(path, toLines(teams));
}
