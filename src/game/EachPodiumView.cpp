#include "game/EachPodiumView.h"

#include "game/FittedName.h"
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

// The game face from `most` down to `least` pixels, the largest at which `text`
// fits `width`; past the least the text is cut instead.
QFont faceFitting(const QString &text, double most, double least, double width)
{
    QFont font = gameFont::gameFaceOfHeight(most);
    const double needed = QFontMetricsF(font).horizontalAdvance(text);
    if (needed > width)
        font = gameFont::gameFaceOfHeight(std::max(least, most * width / needed * 0.97));
    return font;
}

EachPodiumView::Label labelCentred(const QString &whole, const QFont &font, double centreX, double top, double height,
                                   double room)
{
    const QFontMetricsF metrics(font);
    const QString shown = fittedName(whole, metrics, room);
    const double width = std::min(room, metrics.horizontalAdvance(shown));
    return {shown, QRectF(centreX - width / 2, top, width, height), font};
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
    m_best.clear();
    for (const EachStanding &s : bestFirst.mid(0, eachOnOwn::kPodiumPlaces)) {
        const bool withTeam = s.team >= 0 && s.team < teamNames.size();
        m_best.append({nickname ? nickname(s.player) : QString(), s.points, withTeam ? teamNames[s.team] : QString(),
                       withTeam ? s.team : -1});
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
    if (place > m_best.size())
        return step;
    const Standing &standing = m_best[place - 1];
    step.taken = true;
    step.teamNumber = standing.teamNumber;
    const double room = column.width() - u * 2;
    const double x = column.center().x();
    // From the step upwards: the team, the points, the name.
    double bottom = step.block.top() - u * 1.5;
    if (!standing.team.isEmpty()) {
        const QFont font = gameFont::gameFaceOfHeight(u * 4.5);
        // The team sits on a tag of its colour, a unit wider on each side.
        step.team = labelCentred(standing.team, font, x, bottom - u * 6.5, u * 6, room - u * 2);
        bottom -= u * 8;
    }
    const QString points = QString::number(standing.points) + QStringLiteral("점");
    step.points = labelCentred(points, gameFont::gameFaceOfHeight(u * 6.5), x, bottom - u * 8, u * 8, room);
    bottom -= u * 8;
    const QFont nameFont = faceFitting(standing.name, u * 8, u * 5.5, room);
    step.name = labelCentred(standing.name, nameFont, x, bottom - u * 10, u * 10, room);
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
        // Plain text: a nickname or a team is shown as typed.
        painter.drawText(label.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, label.text);
    };
    for (const Step &step : steps()) {
        painter.setPen(QPen(screenStyle::kBlue, u * 0.6));
        painter.setBrush(screenStyle::kPlaceColours[step.place - 1]);
        painter.drawRoundedRect(step.block, u * 1.5, u * 1.5);
        painter.setFont(gameFont::gameFaceOfHeight(std::min(step.block.height() * 0.6, u * 18)));
        painter.drawText(step.block, Qt::AlignCenter, QString::number(step.place));
        if (!step.taken)
            continue;
        if (!step.team.text.isEmpty()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(teamColour(step.teamNumber));
            painter.drawRoundedRect(step.team.rect.adjusted(-u, 0, u, 0), u * 2, u * 2);
            drawLabel(step.team, Qt::white);
        }
        drawLabel(step.points, screenStyle::kBlue);
        drawLabel(step.name, screenStyle::kPurple);
    }
}
