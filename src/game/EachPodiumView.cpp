#include "game/EachPodiumView.h"

#include "game/NameColumn.h"
#include "game/ScreenStyle.h"
#include "game/TeamColours.h"
#include "geometry/ScreenGeometry.h"
#include "play/EachOnOwnRules.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// Each step's height as a share of the body, by place.
constexpr double kStepShares[] = {0.48, 0.34, 0.23};
// Left to right: the second, the first, the third.
constexpr int kPlacesLeftToRight[] = {2, 1, 3};

// Heights in units at full size, from the step upwards: the points once, then for
// each player a name and a team tag, and the count of the players not named.
constexpr double kPointsRow = 8;
constexpr double kNameRow = 10;
constexpr double kTeamRow = 8;
constexpr double kMoreRow = 6;

// `text` whole, centred on `centreX`: in the game face up to `wanted` pixels, on two
// lines where `height` holds them and that keeps the face larger, smaller still
// where it must.
EachPodiumView::Label labelWhole(const QString &text, double wanted, double centreX, double top, double height,
                                 double room)
{
    const NameColumn fitted = fitNameColumn({text}, wanted, height, 0, room, 0);
    const QStringList &lines = fitted.lines.front();
    const QFontMetricsF metrics(fitted.font);
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {lines.join(u'\n'), QRectF(centreX - width / 2, top, width, height), fitted.font};
}

} // namespace

EachPodiumView::EachPodiumView(QWidget *parent) : ClickLabel(parent) {}

EachPodiumView::EachPodiumView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry)
    : EachPodiumView(surface)
{
    layout.place(this, geometry.eachPodium);
    hide();
}

void EachPodiumView::setPodium(const QList<EachStanding> &bestFirst, const NicknameOf &nickname,
                               const QStringList &teamNames)
{
    m_standing.clear();
    const QList<EachStanding> standing = eachOnOwn::podium(bestFirst);
    const QList<int> places = eachOnOwn::places(standing);
    for (qsizetype i = 0; i < standing.size(); ++i) {
        const EachStanding &s = standing[i];
        const bool withTeam = s.team >= 0 && s.team < teamNames.size();
        m_standing.append({nickname ? nickname(s.player) : QString(), s.points, places[i],
                           withTeam ? teamNames[s.team] : QString(), withTeam ? s.team : -1});
    }
    update();
}

double EachPodiumView::unit() const
{
    return std::min(width(), height()) / 100.0;
}

EachPodiumView::Step EachPodiumView::placeStep(int place, const QRectF &column, const QRectF &body) const
{
    const double u = unit();
    Step step;
    step.place = place;
    const double blockWidth = column.width() * 0.86;
    const double blockHeight = body.height() * kStepShares[place - 1];
    step.block = QRectF(column.center().x() - blockWidth / 2, body.bottom() - blockHeight, blockWidth, blockHeight);
    QList<Standing> here;
    for (const Standing &s : m_standing)
        if (s.place == place)
            here.append(s);
    if (here.isEmpty())
        return step;
    const qsizetype named = std::min<qsizetype>(here.size(), kMostOnStep);
    const qsizetype unnamed = here.size() - named;

    // What the step holds, shrunk together to the room above it.
    double needed = kPointsRow + (unnamed > 0 ? kMoreRow : 0);
    for (qsizetype i = 0; i < named; ++i)
        needed += kNameRow + (here[i].team.isEmpty() ? 0 : kTeamRow);
    const double above = step.block.top() - u * 1.5 - body.top();
    const double s = std::min(1.0, above / (needed * u)) * u;

    const double room = column.width() - u * 2;
    const double x = column.center().x();
    double bottom = step.block.top() - u * 1.5;
    const QString points = QString::number(here.front().points) + QStringLiteral("점");
    step.points = labelWhole(points, s * 6.5, x, bottom - s * kPointsRow, s * kPointsRow, room);
    bottom -= s * kPointsRow;
    if (unnamed > 0) {
        step.more =
            labelWhole(QStringLiteral("외 %1명").arg(unnamed), s * 4.5, x, bottom - s * kMoreRow, s * kMoreRow, room);
        bottom -= s * kMoreRow;
    }
    // From the last named upwards: its team's tag under its name.
    QList<Player> players;
    for (qsizetype i = named - 1; i >= 0; --i) {
        Player player;
        if (!here[i].team.isEmpty()) {
            // The team sits on a tag of its colour, a unit wider on each side.
            player.team = labelWhole(here[i].team, s * 4.5, x, bottom - s * (kTeamRow - 1.5), s * 6, room - u * 2);
            player.teamNumber = here[i].teamNumber;
            bottom -= s * kTeamRow;
        }
        player.name = labelWhole(here[i].name, s * 8, x, bottom - s * kNameRow, s * kNameRow, room);
        bottom -= s * kNameRow;
        players.prepend(player);
    }
    step.players = players;
    return step;
}

QList<EachPodiumView::Step> EachPodiumView::steps() const
{
    const double u = unit();
    const QRectF outer(u, u, width() - 2 * u, height() - 2 * u);
    const QRectF body = outer.adjusted(u * 5, u * 17, -u * 5, -u * 3);
    const double columnWidth = body.width() / 3;
    QList<Step> steps;
    for (int column = 0; column < 3; ++column)
        steps.append(placeStep(kPlacesLeftToRight[column],
                               QRectF(body.left() + column * columnWidth, body.top(), columnWidth, body.height()),
                               body));
    return steps;
}

void EachPodiumView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double u = unit();

    const QRectF outer(u, u, width() - 2 * u, height() - 2 * u);
    painter.setPen(QPen(screenStyle::kBlue, u * 1.2));
    painter.setBrush(screenStyle::kBoardPanel);
    painter.drawRoundedRect(outer, u * 4, u * 4);
    painter.setFont(gameFont::gameFaceOfHeight(u * 10));
    painter.drawText(QRectF(outer.left(), outer.top() + u * 2, outer.width(), u * 14), Qt::AlignCenter,
                     QStringLiteral("이번 게임 1·2·3등"));

    const auto drawLabel = [&painter](const Label &label, const QColor &colour) {
        painter.setPen(colour);
        painter.setFont(label.font);
        // Plain text: a nickname or a team is shown as typed, on the lines given.
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignVCenter, label.text);
    };
    for (const Step &step : steps()) {
        painter.setPen(QPen(screenStyle::kBlue, u * 0.6));
        painter.setBrush(screenStyle::kPlaceColours[step.place - 1]);
        painter.drawRoundedRect(step.block, u * 1.5, u * 1.5);
        painter.setFont(gameFont::gameFaceOfHeight(std::min(step.block.height() * 0.6, u * 18)));
        painter.drawText(step.block, Qt::AlignCenter, QString::number(step.place));
        for (const Player &player : step.players) {
            if (!player.team.text.isEmpty()) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(teamColour(player.teamNumber));
                painter.drawRoundedRect(player.team.rect.adjusted(-u, 0, u, 0), u * 2, u * 2);
                drawLabel(player.team, Qt::white);
            }
            drawLabel(player.name, screenStyle::kPurple);
        }
        if (step.taken())
            drawLabel(step.points, screenStyle::kBlue);
        if (!step.more.text.isEmpty())
            drawLabel(step.more, screenStyle::kBlue);
    }
}
