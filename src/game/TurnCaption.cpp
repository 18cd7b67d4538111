#include "game/TurnCaption.h"

#include "play/Teams.h"

namespace {

const QString kBetweenTeams = QStringLiteral(" · ");
// The next team stands apart from the results it does not own.
const QString kBeforeNext = QStringLiteral("&nbsp;&nbsp;&nbsp;");

} // namespace

TurnCaptionParts turnCaptionParts(const Teams &teams, bool afterGame)
{
    const QString next = teams.name(teams.turn()).toHtmlEscaped();
    if (!afterGame || !teams.hasLastGame()) {
        if (!teams.shared())
            return {{next + QStringLiteral(" 차례")}, false};
        return {{teams.eachOnOwn() ? QStringLiteral("모두 각자 풀어요") : QStringLiteral("모두 함께 풀어요")}, false};
    }
    // Every team that took part, with what the game gave it: one team in turns,
    // each team's share when they all answered.
    TurnCaptionParts caption;
    for (int team = 0; team < teams.count(); ++team) {
        if (!teams.playedLast(team))
            continue;
        const int points = teams.lastPoints(team);
        caption.parts.append(teams.name(team).toHtmlEscaped() +
                             (points < 0 ? QStringLiteral(" ") : QStringLiteral(" +")) + QString::number(points));
    }
    // No team plays next while they all answer together.
    if (!teams.shared()) {
        caption.parts.append(QStringLiteral("<small>다음 차례: ") + next + QStringLiteral("</small>"));
        caption.lastIsNext = true;
    }
    return caption;
}

QString joinTurnCaption(const TurnCaptionParts &caption, const QList<int> &lineStarts)
{
    QString text;
    for (int i = 0; i < caption.parts.size(); ++i) {
        if (i > 0) {
            if (lineStarts.contains(i))
                text += QStringLiteral("<br>");
            else
                text += caption.lastIsNext && i == caption.parts.size() - 1 ? kBeforeNext : kBetweenTeams;
        }
        text += caption.parts[i];
    }
    return text;
}

QString turnCaption(const Teams &teams, bool afterGame)
{
    return joinTurnCaption(turnCaptionParts(teams, afterGame));
}
