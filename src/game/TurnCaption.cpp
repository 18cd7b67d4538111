#include "game/TurnCaption.h"

#include "play/Teams.h"

#include <QStringList>

QString turnCaption(const Teams &teams, bool afterGame)
{
    const QString next = teams.name(teams.turn()).toHtmlEscaped();
    const QString before = teams.shared() ? QStringLiteral("모두 함께 풀어요") : next + QStringLiteral(" 차례");
    if (!afterGame || !teams.hasLastGame())
        return before;
    // Every team that took part, with what the game gave it: one team in turns,
    // each team's share when they all answered.
    QStringList parts;
    for (int team = 0; team < teams.count(); ++team) {
        if (!teams.playedLast(team))
            continue;
        const int points = teams.lastPoints(team);
        parts.append(teams.name(team).toHtmlEscaped() + (points < 0 ? QStringLiteral(" ") : QStringLiteral(" +")) +
                     QString::number(points));
    }
    const QString result = parts.join(QStringLiteral(" · "));
    // No team plays next while they all answer together.
    if (teams.shared())
        return result;
    return result + QStringLiteral("&nbsp;&nbsp;&nbsp;<small>다음 차례: ") + next + QStringLiteral("</small>");
}
