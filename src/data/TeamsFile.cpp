#include "data/TeamsFile.h"

#include "data/CodePage.h"
#include "data/TextLines.h"

TeamRecords parseTeams(QStringView fileText)
{
    TeamRecords teams;
    FileLines lines(fileText);
    QStringView line;
    while (lines.next(line)) {
        QStringView fields[2];
        if (firstFields(line, fields, 2) < 2)
            continue;
        bool whole = false;
        const int total = fields[1].trimmed().toInt(&whole);
        const QString name = fields[0].trimmed().toString();
        if (whole && !name.isEmpty())
            teams.append({name, total});
    }
    return teams;
}

QString teamsText(const TeamRecords &teams)
{
    QString text;
    for (const TeamRecord &team : teams)
        text += QString(team.name).remove(u';') + u';' + QString::number(team.total) + QStringLiteral(";\r\n");
    return text;
}

TeamRecords loadTeams(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    return parseTeams(codepage::decodeFile(bytes));
}

WriteResult saveTeams(const QString &path, const TeamRecords &teams)
{
    return writeFileAtomically(path, codepage::encode949(teamsText(teams)));
}
