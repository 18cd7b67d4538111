#include "game/ScoreboardView.h"

#include "game/TeamColours.h"
#include "services/GameFont.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The screen's own colours: the board panel, the tiles' blue, the track's yellow,
// the answer lines' purple.
const QColor kPanelColour(252, 246, 212);
const QColor kEdgeColour(0, 0, 255);
const QColor kTrackColour(253, 234, 140);
const QColor kPurple(128, 0, 128);

// The side column's share of the board's body.
constexpr double kSideShare = 0.4;

} // namespace

ScoreboardView::ScoreboardView(QWidget *parent) : ClickLabel(parent) {}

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
    const double unit = std::min(width(), height()) / 100.0;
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

void ScoreboardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double w = width();
    const double h = height();
    const double unit = std::min(w, h) / 100;

    const QRectF outer(unit, unit, w - 2 * unit, h - 2 * unit);
    painter.setPen(QPen(kEdgeColour, unit * 1.2));
    painter.setBrush(kPanelColour);
    painter.drawRoundedRect(outer, unit * 4, unit * 4);

    const QRectF titleBox(outer.left(), outer.top() + unit * 2, outer.width(), unit * 14);
    painter.setFont(gameFont::gameFaceOfHeight(unit * 10));
    painter.setPen(kEdgeColour);
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("점수판"));

    const int rows = std::max<int>(1, static_cast<int>(m_standings.size()));
    QRectF body = this->body();
    if (sideShown())
        body.setWidth(body.width() * (1 - kSideShare) - unit * 3);
    const double rowHeight = body.height() / rows;
    const double nameWidth = body.width() * 0.22;
    const double barHeight = rowHeight * 0.62;
    const MarkColumn marks = markColumn(body.width(), unit, barHeight);
    const double markWidth = marks.width;
    const QRectF bars(body.left() + nameWidth, body.top(), body.width() - nameWidth - markWidth, body.height());

    // Bars start from zero; a negative total reaches to the left of it.
    int low = 0;
    int high = 0;
    for (const TeamStanding &s : m_standings) {
        low = std::min(low, s.total);
        high = std::max(high, s.total);
    }
    const double span = std::max(1, high - low);
    const double zero = bars.left() + bars.width() * (-low / span);

    for (int row = 0; row < static_cast<int>(m_standings.size()); ++row) {
        const TeamStanding &s = m_standings[static_cast<std::size_t>(row)];
        const double top = body.top() + row * rowHeight;
        const double barTop = top + (rowHeight - barHeight) / 2;
        const QFont name = gameFont::gameFaceOfHeight(std::min(barHeight * 0.8, unit * 8));

        painter.setFont(name);
        painter.setPen(kEdgeColour);
        painter.drawText(QRectF(body.left(), top, nameWidth - unit * 2, rowHeight), Qt::AlignRight | Qt::AlignVCenter,
                         s.name);

        const double end = bars.left() + bars.width() * ((s.total - low) / span);
        QRectF bar(std::min(zero, end), barTop, std::max(unit, std::abs(end - zero)), barHeight);
        painter.setPen(QPen(kEdgeColour, unit * 0.4));
        painter.setBrush(teamColour(s.team));
        painter.drawRoundedRect(bar, unit * 1.5, unit * 1.5);

        const QRectF markBox(bars.right() + unit * 2, top, markWidth - unit * 2, rowHeight);
        const QString total = QString::number(s.total);
        painter.setFont(marks.total);
        painter.setPen(kEdgeColour);
        painter.drawText(markBox, Qt::AlignLeft | Qt::AlignVCenter, total);
        if (s.playedLast) {
            // The last game's points, on a yellow tag like the moving tile's track.
            const double totalWidth = QFontMetricsF(marks.total).horizontalAdvance(total + QStringLiteral(" "));
            const QString mark = lastGameMark(s);
            const double markW = QFontMetricsF(marks.tag).horizontalAdvance(mark) + unit * 2;
            const QRectF tag(markBox.left() + totalWidth, top + (rowHeight - barHeight * 0.8) / 2, markW,
                             barHeight * 0.8);
            painter.setPen(QPen(kPurple, unit * 0.4));
            painter.setBrush(kTrackColour);
            painter.drawRoundedRect(tag, unit, unit);
            painter.setFont(marks.tag);
            painter.setPen(kPurple);
            painter.drawText(tag, Qt::AlignCenter, mark);
        }
    }
    painter.setPen(QPen(kEdgeColour, unit * 0.4, Qt::DashLine));
    painter.drawLine(QPointF(zero, body.top()), QPointF(zero, body.bottom()));
}
