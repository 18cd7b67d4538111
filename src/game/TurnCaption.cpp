#include "game/TurnCaption.h"

#include "play/Teams.h"

QString turnCaption(const Teams &teams, bool afterGame)
{
    const QString next = teams.name(teams.turn()).toHtmlEscaped();
    if (!afterGame || teams.lastTeam() == Teams::kNone)
        return QStringLiteral("%1 차례").arg(next);
    const int points = teams.lastPoints();
    const QString result =
        QStringLiteral("%1 %2%3").arg(teams.name(teams.lastTeam()).toHtmlEscaped(),
                                      points < 0 ? QString() : QStringLiteral("+"), QString::number(points));
    return QStringLiteral("%1&nbsp;&nbsp;&nbsp;<small>다음 차례: %2</small>").arg(result, next);
}
