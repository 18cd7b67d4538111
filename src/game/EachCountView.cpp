/*
 * Shows one word's result for the room. setResult turns an EachWordResult into the count line, the
 * optional unanswered note and up to kFastestShown nicknames, then asks for a repaint. placed()
 * lays these out at the present size, wide or tall by the widget's shape, and paintEvent draws
 * exactly what placed() returns, so the layout can also be read without painting. fastestAt builds
 * each place's badge and name for both layouts.
 */
#include "game/EachCountView.h"

#include "game/NameColumn.h"
#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "play/EachOnOwnRules.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// The game face as large as `height` allows while `text` still fits `width`.
QFont faceFitting(const QString &text, double height, double width)
{
    QFont font = gameFont::gameFaceOfHeight(height);
    // Whole pixel sizes round, so it may take a second step.
    for (int step = 0; step < 4; ++step) {
        const double needed = QFontMetricsF(font).horizontalAdvance(text);
        if (needed <= width || font.pixelSize() <= 1)
            break;
        // Scales by room over need and 3% under that; e.g. a 40 px face needing 500 px in a 400 px
        // width next tries 40·400/500·0.97 ≈ 31 px.
        font = gameFont::gameFaceOfHeight(font.pixelSize() * width / needed * 0.97);
    }
    return font;
}

double advance(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

EachCountView::EachCountView(QWidget *parent) : QWidget(parent)
{
    // The room only reads it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Starts as the count for zero of zero, so a view shown before any result still has a count to
    // draw.
    m_count = countText(0, 0);
}

EachCountView::EachCountView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry)
    : EachCountView(surface)
{
    layout.place(this, geometry.eachCount);
    hide();
}

QString EachCountView::countText(int open, int right)
{
    return QString::number(open) + QStringLiteral("명 중 ") + QString::number(right) + QStringLiteral("명 정답");
}

QString EachCountView::noteText(int unanswered)
{
    return unanswered > 0 ? QStringLiteral("무응답 ") + QString::number(unanswered) + QStringLiteral("명") : QString();
}

void EachCountView::setResult(const EachWordResult &result, const NicknameOf &nickname)
{
    m_count = countText(result.open, result.right);
    // Unanswered is those the word was open to minus those who answered; zero or fewer gives an
    // empty note.
    m_note = noteText(result.open - result.answered);
    m_names.clear();
    // At most kFastestShown of the fastest players are kept; with no nickname function each name
    // is empty but still takes its place.
    for (const int player : result.fastest.mid(0, eachOnOwn::kFastestShown))
        m_names.append(nickname ? nickname(player) : QString());
    update();
}

// The lesser of 4% of the short side and 0.5% of the long side, at least one pixel; e.g. 1000×100
// gives min(4, 5) = 4 px.
double EachCountView::edge() const
{
    // As thin on the upright track as on the wide one.
    return std::max(1.0, std::min(std::min(width(), height()) * 0.04, std::max(width(), height()) * 0.005));
}

QRectF EachCountView::inside() const
{
    // Text keeps two and a half edges clear of the widget's border.
    const double margin = edge() * 2.5;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

EachCountView::Fastest EachCountView::fastestAt(int index, const QRectF &slot, double badgeSide) const
{
    Fastest fastest;
    // Places count from one.
    fastest.place = QString::number(index + 1);
    // The round badge sits at the slot's left, centred in the slot's height.
    fastest.badge = QRectF(slot.left(), slot.center().y() - badgeSide / 2, badgeSide, badgeSide);
    const double gap = badgeSide * 0.25;
    const double left = fastest.badge.right() + gap;
    // A name ends well before the next place's badge: whole, in a smaller face or
    // on two lines when it is long.
    const double room = std::max(1.0, slot.right() - badgeSide * 0.6 - left);
    const NameColumn fitted = fitNameColumn({m_names[index]}, badgeSide * 0.85, slot.height(), 0, room, 0);
    const QStringList &lines = fitted.lines.front();
    // The name's rectangle is as wide as its widest fitted line, so it starts just right of the
    // badge and ends where the text does.
    double width = 0;
    for (const QString &line : lines)
        width = std::max(width, advance(fitted.font, line));
    fastest.name = {lines.join(u'\n'), QRectF(left, slot.top(), width, slot.height()), fitted.font};
    return fastest;
}

EachCountView::Placed EachCountView::placeWide(const QRectF &inside) const
{
    const double h = inside.height();
    Placed placed;
    // The note, when there is one, in small type under the count, so that the names
    // keep their room.
    const double countHeight = m_note.isEmpty() ? h : h * 0.64;
    const QFont countFont = faceFitting(m_count, countHeight * (m_note.isEmpty() ? 0.72 : 0.9), inside.width() * 0.45);
    const double countLeft = inside.left() + h * 0.2;
    placed.count.append(
        {m_count, QRectF(countLeft, inside.top(), advance(countFont, m_count), countHeight), countFont});
    // The fastest slots start after whichever of the count and the note reaches further right.
    double right = placed.count.front().rect.right();
    if (!m_note.isEmpty()) {
        const QFont noteFont = faceFitting(m_note, (h - countHeight) * 0.85, inside.width() * 0.45);
        placed.note = {m_note,
                       QRectF(countLeft, inside.top() + countHeight, advance(noteFont, m_note), h - countHeight),
                       noteFont};
        right = std::max(right, placed.note.rect.right());
    }
    // Three equal slots right of the count, however many names there are, so that a
    // place is always in the same spot.
    const double left = right + h * 0.8;
    // E.g. 600 px left after the gap with three places gives 200 px slots; a negative remainder
    // gives slots of zero width.
    const double slot = std::max(0.0, inside.right() - left) / eachOnOwn::kFastestShown;
    for (int i = 0; i < m_names.size(); ++i)
        placed.fastest.append(fastestAt(i, QRectF(left + i * slot, inside.top(), slot, h), h * 0.66));
    return placed;
}

EachCountView::Placed EachCountView::placeTall(const QRectF &inside) const
{
    const double w = inside.width();
    Placed placed;
    // One line, or two split after "중" where that makes the figures much larger.
    const QFont oneLine = faceFitting(m_count, w * 0.2, w);
    // split is the space before "중"; the first line keeps text up to and including "중", and the
    // second starts after the following space.
    const qsizetype split = m_count.indexOf(QStringLiteral(" 중 "));
    QStringList lines{m_count};
    QFont font = oneLine;
    if (split > 0) {
        const QStringList two{m_count.left(split + 2), m_count.mid(split + 3)};
        // Only the wider half needs fitting, since both lines share one face.
        const QString wider = advance(oneLine, two[0]) > advance(oneLine, two[1]) ? two[0] : two[1];
        const QFont twoLines = faceFitting(wider, w * 0.2, w);
        // Two lines are used only when their face is over 25% larger; e.g. 20 px on one line needs
        // more than 25 px on two.
        if (twoLines.pixelSize() > oneLine.pixelSize() * 1.25) {
            lines = two;
            font = twoLines;
        }
    }
    const double lineHeight = font.pixelSize() * 1.3;
    // The note's face is at most 70% of the count's; with an empty note its height is zero.
    const QFont noteFont = faceFitting(m_note, font.pixelSize() * 0.7, w);
    const double noteHeight = m_note.isEmpty() ? 0.0 : noteFont.pixelSize() * 1.3;
    // Name rows share the height left after the count and note in quarters, capped at 24% of the
    // width.
    const double rowHeight = std::min(w * 0.24, (inside.height() - lineHeight * lines.size() - noteHeight) / 4);
    // The total adds the count lines, the note, a gap of 0.4 row and one row per name, so the
    // block is centred as a whole.
    const double total = lineHeight * lines.size() + noteHeight + (rowHeight * 0.4 + rowHeight * m_names.size());
    // The whole is centred in the height.
    double top = inside.top() + std::max(0.0, (inside.height() - total) / 2);
    for (const QString &line : lines) {
        const double lineWidth = advance(font, line);
        placed.count.append({line, QRectF(inside.center().x() - lineWidth / 2, top, lineWidth, lineHeight), font});
        top += lineHeight;
    }
    if (!m_note.isEmpty()) {
        const double noteWidth = advance(noteFont, m_note);
        placed.note = {m_note, QRectF(inside.center().x() - noteWidth / 2, top, noteWidth, noteHeight), noteFont};
        top += noteHeight;
    }
    top += rowHeight * 0.4;
    for (int i = 0; i < m_names.size(); ++i) {
        placed.fastest.append(fastestAt(i, QRectF(inside.left(), top, w, rowHeight), rowHeight * 0.66));
        top += rowHeight;
    }
    return placed;
}

EachCountView::Placed EachCountView::placed() const
{
    // A square view counts as wide.
    return width() >= height() ? placeWide(inside()) : placeTall(inside());
}

void EachCountView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double edge = this->edge();
    const QRectF frame = QRectF(rect()).adjusted(edge, edge, -edge, -edge);
    // The frame is inset by one edge so the pen stays inside; its corner radius is a quarter of
    // its short side, at most four edges.
    const double radius = std::min(std::min(frame.width(), frame.height()) * 0.25, edge * 4);
    painter.setPen(QPen(screenStyle::kBlue, edge));
    painter.setBrush(screenStyle::kBoardPanel);
    painter.drawRoundedRect(frame, radius, radius);

    const Placed placed = this->placed();
    // Count lines are drawn left-aligned in rectangles already as wide as their text, which keeps
    // them centred in the tall layout.
    for (const Line &line : placed.count) {
        painter.setFont(line.font);
        painter.drawText(line.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.text);
    }
    if (!placed.note.text.isEmpty()) {
        painter.setFont(placed.note.font);
        painter.drawText(placed.note.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, placed.note.text);
    }
    for (int i = 0; i < placed.fastest.size(); ++i) {
        const Fastest &fastest = placed.fastest[i];
        painter.setPen(QPen(screenStyle::kBlue, edge * 0.5));
        // Each badge takes its colour from kPlaceColours by its place.
        painter.setBrush(screenStyle::kPlaceColours[i]);
        painter.drawEllipse(fastest.badge);
        // The place number is 70% of the badge's height.
        painter.setFont(gameFont::gameFaceOfHeight(fastest.badge.height() * 0.7));
        painter.drawText(fastest.badge, Qt::AlignCenter, fastest.place);
        // Plain text: a nickname is shown as typed.
        painter.setPen(screenStyle::kPurple);
        painter.setFont(fastest.name.font);
        painter.drawText(fastest.name.rect, Qt::AlignLeft | Qt::AlignVCenter, fastest.name.text);
    }
}
