/*
 * Paints the scoreboard in its own widget: a rounded frame, a centred title, and one row per
 * standing with the team's name, a bar in its colour, its total and, for the last game's team, a
 * yellow tag. Every size comes from unit, a hundredth of the shorter side. place works out all the
 * geometry afresh on each call, so paintEvent and rows() always agree. The body is split between
 * an optional side column, which this widget places and watches, and the bars' part, which the
 * names, bars and figures share from left to right.
 */
#include "game/ScoreboardView.h"

#include "game/NameColumn.h"
#include "game/ScreenStyle.h"
#include "game/TeamColours.h"
#include "services/GameFont.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The side column's share of the board's body.
constexpr double kSideShare = 0.4;
// The most of the bars' part the team names may take.
constexpr double kNameShareMost = 0.36;

} // namespace

ScoreboardView::ScoreboardView(QWidget *parent) : ClickLabel(parent) {}

// The column becomes a child placed over the body's right part. The event filter repaints when the
// column is shown or hidden, because barsBody narrows only while the column is visible.
void ScoreboardView::setSideColumn(QWidget *column)
{
    m_side = column;
    column->setParent(this);
    column->installEventFilter(this);
    placeSideColumn();
}

bool ScoreboardView::sideShown() const
{
    return m_side && !m_side->isHidden();
}

QRectF ScoreboardView::body() const
{
    const double unit = this->unit();
    // Inside the frame, below the title's 14 units and a gap of 4.
    return QRectF(unit, unit, width() - 2 * unit, height() - 2 * unit)
        .adjusted(unit * 4, unit * 18, -unit * 4, -unit * 4);
}

void ScoreboardView::placeSideColumn()
{
    if (!m_side)
        return;
    const QRectF inside = body();
    const double sideWidth = inside.width() * kSideShare;
    m_side->setGeometry(QRectF(inside.right() - sideWidth, inside.top(), sideWidth, inside.height()).toRect());
}

void ScoreboardView::resizeEvent(QResizeEvent *event)
{
    ClickLabel::resizeEvent(event);
    // body() follows the widget's size, so each resize places the column again.
    placeSideColumn();
}

bool ScoreboardView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_side && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        update();
    return ClickLabel::eventFilter(watched, event);
}

void ScoreboardView::setStandings(std::vector<TeamStanding> standings)
{
    m_standings = std::move(standings);
    update();
}

QString ScoreboardView::lastGameMark(const TeamStanding &standing)
{
    if (!standing.playedLast)
        return {};
    // A negative number carries its own minus sign, so −3 reads (-3); zero and positives get a
    // plus, as in (+0) and (+12). A team that did not play last gets an empty string.
    return standing.lastPoints < 0 ? QStringLiteral("(%1)").arg(standing.lastPoints)
                                   : QStringLiteral("(+%1)").arg(standing.lastPoints);
}

ScoreboardView::MarkColumn ScoreboardView::markColumn(double bodyWidth, double unit, double barHeight) const
{
    // The widest total with its tag sets the column: it takes room from the bars
    // up to a limit, and past that the figures get smaller, so that a three-digit
    // total with a three-digit tag stays inside the frame.
    const double least = bodyWidth * 0.26;
    const double most = bodyWidth * 0.4;
    double totalHeight = std::min(barHeight * 0.8, unit * 8);
    double tagHeight = std::min(barHeight * 0.6, unit * 6);
    const auto widest = [&](const QFont &total, const QFont &tag) {
        double width = 0;
        for (const TeamStanding &s : m_standings) {
            const QString figure = QString::number(s.total);
            double row = QFontMetricsF(total).horizontalAdvance(figure);
            if (s.playedLast)
                row = QFontMetricsF(total).horizontalAdvance(figure + QStringLiteral(" ")) +
                      QFontMetricsF(tag).horizontalAdvance(lastGameMark(s)) + unit * 2;
            width = std::max(width, row);
        }
        // The gap before the figures, and a margin before the frame.
        return width + unit * 3;
    };
    double needed = widest(gameFont::gameFaceOfHeight(totalHeight), gameFont::gameFaceOfHeight(tagHeight));
    // Whole pixel sizes round, so it may take a second step.
    for (int step = 0; step < 4 && needed > most; ++step) {
        const double shrink = most / needed * 0.97;
        totalHeight *= shrink;
        tagHeight *= shrink;
        needed = widest(gameFont::gameFaceOfHeight(totalHeight), gameFont::gameFaceOfHeight(tagHeight));
    }
    return {std::clamp(needed, least, most), gameFont::gameFaceOfHeight(totalHeight),
            gameFont::gameFaceOfHeight(tagHeight)};
}

QRectF ScoreboardView::barsBody() const
{
    QRectF shared = body();
    if (sideShown())
        shared.setWidth(shared.width() * (1 - kSideShare) - unit() * 3);
    return shared;
}

double ScoreboardView::unit() const
{
    return std::min(width(), height()) / 100.0;
}

ScoreboardView::Placed ScoreboardView::place() const
{
    const double unit = this->unit();
    const QRectF body = barsBody();
    // At least one row, so an empty list still divides the height without a division by zero; with
    // no standings, no row is built.
    const int rowCount = std::max<int>(1, static_cast<int>(m_standings.size()));
    const double rowHeight = body.height() / rowCount;
    const double barHeight = rowHeight * 0.62;

    Placed placed;
    placed.marks = markColumn(body.width(), unit, barHeight);
    // The names take what they need, from a fifth of the width up to a limit the
    // bars can spare; past it the face gets smaller or a name takes two lines.
    QStringList names;
    for (const TeamStanding &s : m_standings)
        names.append(s.name);
    // Names aim for the totals' height and may fill almost the whole row when broken in two. They
    // take between 22% of the width and kNameShareMost, and the returned width includes the
    // two-unit gap before the bars.
    const NameColumn nameColumn = fitNameColumn(names, std::min(barHeight * 0.8, unit * 8), rowHeight * 0.96,
                                                body.width() * 0.22, body.width() * kNameShareMost, unit * 2);
    placed.bars = QRectF(body.left() + nameColumn.width, body.top(),
                         body.width() - nameColumn.width - placed.marks.width, body.height());

    // Bars start from zero; a negative total reaches to the left of it.
    int low = 0;
    int high = 0;
    for (const TeamStanding &s : m_standings) {
        low = std::min(low, s.total);
        high = std::max(high, s.total);
    }
    const double span = std::max(1, high - low);
    const QRectF &bars = placed.bars;
    placed.zero = bars.left() + bars.width() * (-low / span);
    for (std::size_t row = 0; row < m_standings.size(); ++row) {
        const TeamStanding &s = m_standings[row];
        const double top = body.top() + static_cast<double>(row) * rowHeight;
        // In that example a total of 30 ends 50% across. The bar runs between zero and its end in
        // either direction, at least one unit wide, so a zero total still shows a sliver.
        const double end = bars.left() + bars.width() * ((s.total - low) / span);
        // The name cell stops two units short of the bars. The marks start two units past the bars
        // and lose those two units from their width, so they end at the column's edge.
        placed.rows.push_back({QRectF(body.left(), top, nameColumn.width - unit * 2, rowHeight), nameColumn.lines[row],
                               nameColumn.font,
                               QRectF(std::min(placed.zero, end), top + (rowHeight - barHeight) / 2,
                                      std::max(unit, std::abs(end - placed.zero)), barHeight),
                               QRectF(bars.right() + unit * 2, top, placed.marks.width - unit * 2, rowHeight)});
    }
    return placed;
}

std::vector<ScoreboardView::Row> ScoreboardView::rows() const
{
    return place().rows;
}

void ScoreboardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double unit = this->unit();

    const QRectF outer(unit, unit, width() - 2 * unit, height() - 2 * unit);
    painter.setPen(QPen(screenStyle::kBlue, unit * 1.2));
    painter.setBrush(screenStyle::kBoardPanel);
    painter.drawRoundedRect(outer, unit * 4, unit * 4);

    const QRectF titleBox(outer.left(), outer.top() + unit * 2, outer.width(), unit * 14);
    painter.setFont(gameFont::gameFaceOfHeight(unit * 10));
    painter.setPen(screenStyle::kBlue);
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("점수판"));

    const Placed placed = place();
    for (std::size_t row = 0; row < placed.rows.size(); ++row) {
        const TeamStanding &s = m_standings[row];
        const Row &r = placed.rows[row];
        painter.setFont(r.nameFont);
        painter.setPen(screenStyle::kBlue);
        painter.drawText(r.nameCell, Qt::AlignRight | Qt::AlignVCenter, r.nameLines.join(u'\n'));

        painter.setPen(QPen(screenStyle::kBlue, unit * 0.4));
        painter.setBrush(teamColour(s.team));
        painter.drawRoundedRect(r.bar, unit * 1.5, unit * 1.5);

        const QString total = QString::number(s.total);
        painter.setFont(placed.marks.total);
        painter.setPen(screenStyle::kBlue);
        painter.drawText(r.marks, Qt::AlignLeft | Qt::AlignVCenter, total);
        if (s.playedLast) {
            // The last game's points, on a yellow tag like the moving tile's track.
            const double totalWidth = QFontMetricsF(placed.marks.total).horizontalAdvance(total + QStringLiteral(" "));
            const QString mark = lastGameMark(s);
            const double markW = QFontMetricsF(placed.marks.tag).horizontalAdvance(mark) + unit * 2;
            const double tagHeight = r.bar.height() * 0.8;
            const QRectF tag(r.marks.left() + totalWidth, r.marks.center().y() - tagHeight / 2, markW, tagHeight);
            painter.setPen(QPen(screenStyle::kPurple, unit * 0.4));
            painter.setBrush(screenStyle::kTrackYellow);
            painter.drawRoundedRect(tag, unit, unit);
            painter.setFont(placed.marks.tag);
            painter.setPen(screenStyle::kPurple);
            painter.drawText(tag, Qt::AlignCenter, mark);
        }
    }
    // The dashed zero line is drawn last, over the bars.
    painter.setPen(QPen(screenStyle::kBlue, unit * 0.4, Qt::DashLine));
    painter.drawLine(QPointF(placed.zero, placed.bars.top()), QPointF(placed.zero, placed.bars.bottom()));
}
