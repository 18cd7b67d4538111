#pragma once

#include "data/AtomicFile.h"

#include <QList>
#include <QString>
#include <QStringView>

// One team of a class as kept between runs.
struct TeamRecord {
    QString name;
    int total = 0;

    friend bool operator==(const TeamRecord &, const TeamRecord &) = default;
};
using TeamRecords = QList<TeamRecord>;

// "Teams.KVD", beside the question files and written like them: one team a line,
// Name;Total; with CR LF, in team order. No teams (team mode off) is an empty file.
inline constexpr auto kTeamsFileName = "Teams.KVD";

// Lines that are not a name and a whole number are passed over.
TeamRecords parseTeams(QStringView fileText);
// A ";" cannot be part of a name in the file; it is left out.
QString teamsText(const TeamRecords &teams);

// A missing or unreadable file holds no teams.
TeamRecords loadTeams(const QString &path);
WriteResult saveTeams(const QString &path, const TeamRecords &teams);
