/*
 * Draws the column of players' own points on the scoreboard. setPlayers stores the list and
 * whether it is ranked, shows the widget only when the list is not empty, and asks for a repaint.
 * paintEvent then draws a heading and, under it, each Row from rows(): place, team dot, fitted
 * nickname and points. Every size comes from unit(), a hundredth of the parent's shorter side, so
 * the column scales with the scoreboard it sits on.
 */
#include "game/phone/PlayerPointsView.h"

#include "game/NameColumn.h"
#include "game/TeamColours.h"
#include "play/phone/PlayerPlaces.h"
#include "services/GameFont.h"

#include <QPainter>
#include <algorithm>

namespace {

const QColor kInk(0, 0, 255);

} // namespace

PlayerPointsView::PlayerPointsView(QWidget *parent) : QWidget(parent)
{
    // A click goes through to the scoreboard beneath, which closes it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PlayerPointsView::setPlayers(const QList<PlayerStanding> &bestFirst, bool ranked)
{
    m_players = bestFirst;
    m_ranked = ranked;
    setVisible(!m_players.isEmpty());
    update();
}

double PlayerPointsView::unit() const
{
    // The scoreboard's unit: a hundredth of its shorter side.
    const QWidget *board = parentWidget() ? parentWidget() : this;
    return std::min(board->width(), board->height()) / 100.0;
}

double PlayerPointsView::headingHeight() const
{
    return unit() * 9;
}

double PlayerPointsView::rowHeight() const
{
    return unit() * 6;
}

QList<PlayerPointsView::Row> PlayerPointsView::rows() const
{
    // Rows that fit under the heading, never fewer than one. For example, with a board whose
    // shorter side is 600, unit is 6, the heading 54 and a row 36, so a column 600 high gives (600
    // - 54) / 36 = 15 rows. With 20 players only 14 are listed, and the last row reads "외 6명".
    const qsizetype fit = std::max<qsizetype>(1, qsizetype((height() - headingHeight()) / rowHeight()));
    const bool all = m_players.size() <= fit;
    const qsizetype shown = all ? m_players.size() : fit - 1;
    // Places are worked out over the whole list, not just the rows shown, and are indexed by the
    // same position i.
    const QList<int> places = playerPlaces(m_players);
    QList<Row> rows;
    for (qsizetype i = 0; i < shown; ++i) {
        const PlayerStanding &p = m_players[i];
        if (m_ranked)
            rows.append({QString::number(places[i]), p.team, p.nickname, QString::number(p.points)});
        else
            rows.append({QString(), p.team, p.nickname, QString()});
    }
    if (!all)
        rows.append({QString(), -1, QStringLiteral("외 %1명").arg(m_players.size() - shown), QString()});
    return rows;
}

PlayerPointsView::Name PlayerPointsView::nameShown(const QString &nickname) const
{
    const double u = unit();
    const QFontMetricsF metrics(gameFont::gameFaceOfHeight(rowHeight() * 0.7));
    const double placeWidth = metrics.horizontalAdvance(QStringLiteral("000"));
    const double pointsWidth = metrics.horizontalAdvance(QStringLiteral("-000"));
    const double dot = rowHeight() * 0.45;
    // The widths taken off here must match the steps in paintEvent: the place column, a 1.5-unit
    // gap, the dot, a one-unit gap, then the points column and a one-unit margin. Without that
    // match the name would run into the points. The room is kept at least 1.
    const double room = std::max(1.0, width() - (placeWidth + u * 1.5 + dot + u) - pointsWidth - u);
    // The one nickname is fitted into that room at the row's height, which may give a smaller face
    // or more lines. Only its entry's lines and font are kept.
    const NameColumn fitted = fitNameColumn({nickname}, rowHeight() * 0.7, rowHeight(), 0, room, 0);
    return {fitted.lines.front(), fitted.font, room};
}

void PlayerPointsView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double u = unit();
    const double w = width();
    painter.setPen(kInk);
    painter.setFont(gameFont::gameFaceOfHeight(u * 6));
    painter.drawText(QRectF(0, 0, w, headingHeight()), Qt::AlignCenter, QStringLiteral("개인 점수"));

    const QFont text = gameFont::gameFaceOfHeight(rowHeight() * 0.7);
    const QFontMetricsF metrics(text);
    painter.setFont(text);
    const double placeWidth = metrics.horizontalAdvance(QStringLiteral("000"));
    const double pointsWidth = metrics.horizontalAdvance(QStringLiteral("-000"));
    const double dot = rowHeight() * 0.45;
    double top = headingHeight();
    for (const Row &row : rows()) {
        const QRectF line(0, top, w, rowHeight());
        painter.setPen(kInk);
        // Narrowing the row by w - placeWidth leaves a strip placeWidth wide at the left, and the
        // place is right-aligned inside it.
        painter.drawText(line.adjusted(0, 0, -(w - placeWidth), 0), Qt::AlignRight | Qt::AlignVCenter, row.place);
        double left = placeWidth + u * 1.5;
        if (row.team >= 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(teamColour(row.team));
            painter.drawEllipse(QRectF(left, top + (rowHeight() - dot) / 2, dot, dot));
        }
        left += dot + u;
        // Plain text: a nickname's markup is shown as typed.
        const Name name = nameShown(row.nickname);
        painter.setPen(kInk);
        painter.setFont(name.font);
        painter.drawText(QRectF(left, top, name.room, rowHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                         name.lines.join(u'\n'));
        // The name may have set a smaller face, so the row font is put back before the points are
        // drawn.
        painter.setFont(text);
        painter.drawText(QRectF(w - pointsWidth, top, pointsWidth, rowHeight()), Qt::AlignRight | Qt::AlignVCenter,
                         row.points);
        top += rowHeight();
    }
}
