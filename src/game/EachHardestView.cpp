/*
 * Lists a verse's words hardest first, each with its tile number, the word, a right-of-open figure
 * and a bar, in one or two columns and over pages when they do not fit. Everything is measured in
 * units of a hundredth of the shorter side, so the layout scales with the widget. onePage decides
 * whether a footer is reserved, which sets body(); columns, rows per column, row height and the
 * page's single face follow from body(), and rowsShown gives the rows that paintEvent draws.
 * Clicks on the close and page buttons, the wheel and resizes move the page only through setPage,
 * which keeps it in range.
 */
#include "game/EachHardestView.h"

#include "game/FittedName.h"
#include "game/ScreenStyle.h"
#include "geometry/ScreenGeometry.h"
#include "services/GameFont.h"
#include "toolkit/TwipsLayout.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

namespace {

// Bar colours for right and wrong answers; the grey lies under both, and also marks disabled
// buttons and the line between columns.
const QColor kRightColour(0, 160, 60);
const QColor kWrongColour(240, 120, 110);
const QColor kNoneColour(215, 215, 215);

// In units (a hundredth of the shorter side).
constexpr double kRowHeight = 8;
// Rows are made as thin as this so that a verse of 20 or more words takes one page.
constexpr double kLeastRowHeight = 6.5;
// A column needs at least 60 units, so two columns need 120 units of body width.
constexpr double kColumnLeast = 60;
constexpr double kColumnGap = 5;
// Footer height in units, kept under the list for the page buttons and the page count.
constexpr double kFooterHeight = 11;
constexpr double kPageButtonWidth = 24;
// A long word makes its page's face smaller, down to this, before it is ever cut.
constexpr double kLeastFace = 3.2;

// The parts of a row across, in a face `pixels` high: the tile number's box, the
// gap after it and the gap before the figure.
struct Across {
    double mark, afterMark, beforeFigure;
};

Across acrossFor(const QFontMetricsF &metrics, double pixels)
{
    // The mark's box is as wide as two zeros plus half the face height, so tile numbers of two
    // digits share one box width.
    return {metrics.horizontalAdvance(QStringLiteral("00")) + pixels * 0.5, pixels * 0.4, pixels * 0.6};
}

} // namespace

EachHardestView::EachHardestView(QWidget *parent) : QWidget(parent) {}

EachHardestView::EachHardestView(QWidget *surface, TwipsLayout &layout, const ScreenGeometry &geometry)
    : EachHardestView(surface)
{
    layout.place(this, geometry.eachHardest);
    hide();
}

void EachHardestView::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void EachHardestView::setWords(const QList<WordTally> &hardestFirst, const QStringList &tileTexts)
{
    m_words.clear();
    // tileTexts.value gives an empty word for any tile it has no text for.
    for (const WordTally &tally : hardestFirst)
        m_words.append({tileTexts.value(tally.tile), tally});
    // A new list always starts on the first page.
    m_page = 0;
    update();
}

QString EachHardestView::figureText(const WordTally &tally)
{
    // A word open to no one shows "답 없음" instead of a figure.
    if (tally.open == 0)
        return QStringLiteral("답 없음");
    // E.g. right 3, open 5, answered 4 gives "3 / 5명 · 무응답 1".
    QString figure =
        QString::number(tally.right) + QStringLiteral(" / ") + QString::number(tally.open) + QStringLiteral("명");
    const int unanswered = tally.open - tally.answered;
    if (unanswered > 0)
        figure += QStringLiteral(" · 무응답 ") + QString::number(unanswered);
    return figure;
}

double EachHardestView::unit() const
{
    // E.g. 800×600 gives a 6 px unit.
    return std::min(width(), height()) / 100.0;
}

QRectF EachHardestView::outer() const
{
    const double u = unit();
    // The panel is inset one unit on each side.
    return QRectF(u, u, width() - 2 * u, height() - 2 * u);
}

QRectF EachHardestView::titleBox() const
{
    const double u = unit();
    const QRectF o = outer();
    // The title runs from four units inside the panel to two units short of the close button, and
    // is 13 units high.
    return QRectF(o.left() + u * 4, o.top() + u * 2, closeButton().left() - u * 2 - (o.left() + u * 4), u * 13);
}

QRectF EachHardestView::closeButton() const
{
    const double u = unit();
    const QRectF o = outer();
    // The close button is 19 by 10 units, ending 3 units in from the panel's right edge.
    return QRectF(o.right() - u * 22, o.top() + u * 3.5, u * 19, u * 10);
}

QRectF EachHardestView::body() const
{
    const double u = unit();
    // The footer's room is kept whenever the list takes more than a page, so that the
    // page count does not change the room it depends on.
    const double footer = onePage() ? 0 : kFooterHeight;
    // The body is 4 units in at the sides and 17 below the top for the title, and sits 3 units
    // plus the footer's height above the bottom when paging.
    return outer().adjusted(u * 4, u * 17, -u * 4, -(u * (footer + 3)));
}

// Measures the body as if no footer were kept and asks whether every word fits at the least row
// height; it must not call body(), which depends on it.
bool EachHardestView::onePage() const
{
    const double u = unit();
    // A zero-sized widget counts as one page, which also keeps the division below from dividing by
    // zero.
    if (u <= 0)
        return true;
    const QRectF whole = outer().adjusted(u * 4, u * 17, -u * 4, -u * 3);
    // E.g. with u = 6 and a body 480 px high, 480 / 39 gives 12 rows; a body at least 720 px wide
    // takes two columns, so up to 24 words fit one page.
    const int rows = std::max(1, static_cast<int>(whole.height() / (kLeastRowHeight * u)));
    const int columns = whole.width() >= 2 * kColumnLeast * u ? 2 : 1;
    return m_words.size() <= columns * rows;
}

int EachHardestView::mostRows() const
{
    const double u = unit();
    // Rows that fit at the least row height, never fewer than one.
    return u > 0 ? std::max(1, static_cast<int>(body().height() / (kLeastRowHeight * u))) : 1;
}

int EachHardestView::columns() const
{
    const bool twoFit = body().width() >= 2 * kColumnLeast * unit();
    // One column when two do not fit, or when there is at most one word.
    if (!twoFit || m_words.size() <= 1)
        return 1;
    // More words than one column can hold need two.
    if (m_words.size() > mostRows())
        return 2;
    // Both ways hold the page: one column gives each word the whole width, two give
    // taller rows; whichever shows the words in the larger face.
    const auto face = [this](int columns) {
        return pageFace(rowHeightFor(columns), columnWidthFor(columns), 0, static_cast<int>(m_words.size()))
            .pixelSize();
    };
    return face(2) > face(1) ? 2 : 1;
}

int EachHardestView::rowsPerColumnFor(int columns) const
{
    // Over several pages every column is filled to mostRows.
    if (!onePage())
        return mostRows();
    // One page: its words shared evenly between the columns.
    const int words = std::max(1, static_cast<int>(m_words.size()));
    // E.g. 7 words in two columns gives 4 rows per column, capped at mostRows.
    return std::min(mostRows(), (words + columns - 1) / columns);
}

int EachHardestView::rowsPerColumn() const
{
    return rowsPerColumnFor(columns());
}

int EachHardestView::rowsPerPage() const
{
    const int columns = this->columns();
    return columns * rowsPerColumnFor(columns);
}

double EachHardestView::rowHeightFor(int columns) const
{
    // Rows are at most 8 units high, and thinner when more of them must share the body.
    return std::min(kRowHeight * unit(), body().height() / rowsPerColumnFor(columns));
}

double EachHardestView::columnWidthFor(int columns) const
{
    // E.g. a 700 px body in two columns with u = 6 gives (700 − 30) / 2 = 335 px per column.
    return (body().width() - (columns - 1) * kColumnGap * unit()) / columns;
}

QFont EachHardestView::pageFace(double rowHeight, double columnWidth, int first, int last) const
{
    // As large as the row allows, smaller where the widest row needs it to show
    // whole. Whole pixel sizes round, so it may take a few steps.
    const double least = kLeastFace * unit();
    // The face starts at 62% of the row height, then shrinks by the column width over the widest
    // row's width, 2% under that, but never below kLeastFace units; a word still too wide is left
    // to fittedName in rowsShown.
    QFont font = gameFont::gameFaceOfHeight(rowHeight * 0.62);
    for (int step = 0; step < 4; ++step) {
        const QFontMetricsF metrics(font);
        const Across across = acrossFor(metrics, font.pixelSize());
        double widest = 0;
        // A row's width is the mark box, a gap, the word, a gap and the figure, measured over the
        // words from first up to last.
        for (int index = first; index < last; ++index)
            widest =
                std::max(widest, across.mark + across.afterMark + metrics.horizontalAdvance(m_words[index].text) +
                                     across.beforeFigure + metrics.horizontalAdvance(figureText(m_words[index].tally)));
        if (widest <= columnWidth || font.pixelSize() <= least)
            break;
        font = gameFont::gameFaceOfHeight(std::max(least, font.pixelSize() * columnWidth / widest * 0.98));
    }
    return font;
}

int EachHardestView::pageCount() const
{
    const int perPage = rowsPerPage();
    // Pages round up and are at least one, so an empty list still has a first page.
    return std::max<int>(1, static_cast<int>((m_words.size() + perPage - 1) / perPage));
}

void EachHardestView::setPage(int page)
{
    // An out-of-range page is clamped, and there is no repaint when the page stays the same.
    const int clamped = std::clamp(page, 0, pageCount() - 1);
    if (clamped == m_page)
        return;
    m_page = clamped;
    update();
}

QRectF EachHardestView::previousButton() const
{
    // No page buttons on a single page; the rectangle is empty.
    if (pageCount() < 2)
        return {};
    const double u = unit();
    const QRectF o = outer();
    // Footer buttons are 24 units wide and one unit less than the footer high, one unit above the
    // panel's bottom.
    return QRectF(o.left() + u * 4, o.bottom() - u * (kFooterHeight + 1), u * kPageButtonWidth, u * kFooterHeight - u);
}

QRectF EachHardestView::nextButton() const
{
    if (pageCount() < 2)
        return {};
    const double u = unit();
    const QRectF o = outer();
    return QRectF(o.right() - u * (kPageButtonWidth + 4), o.bottom() - u * (kFooterHeight + 1), u * kPageButtonWidth,
                  u * kFooterHeight - u);
}

QList<EachHardestView::Row> EachHardestView::rowsShown() const
{
    const double u = unit();
    const QRectF inside = body();
    const int columns = this->columns();
    const int perColumn = rowsPerColumnFor(columns);
    const double columnWidth = columnWidthFor(columns);
    const double rowHeight = rowHeightFor(columns);
    // E.g. the second page (index 1) with two columns of 12 starts at word 24.
    const int first = m_page * columns * perColumn;
    const int last = std::min<int>(static_cast<int>(m_words.size()), first + columns * perColumn);
    // One face for the page.
    const QFont font = pageFace(rowHeight, columnWidth, first, last);
    const QFontMetricsF metrics(font);
    const Across across = acrossFor(metrics, font.pixelSize());
    // The text above, the bar in a thin strip under it.
    const double textHeight = rowHeight * 0.78;

    QList<Row> rows;
    for (int index = first; index < last; ++index) {
        // Words fill the first column top to bottom, then the second.
        const int column = (index - first) / perColumn;
        const int line = (index - first) % perColumn;
        const QRectF rect(inside.left() + column * (columnWidth + kColumnGap * u), inside.top() + line * rowHeight,
                          columnWidth, rowHeight);
        const Word &word = m_words[index];
        Row row;
        row.index = index;
        row.rect = rect;
        row.font = font;
        row.mark = QString::number(word.tally.tile + 1);
        // The mark box is at most 90% of the text height and 1.25 times the face, centred in the
        // text strip.
        const double markHeight = std::min(textHeight * 0.9, font.pixelSize() * 1.25);
        row.markRect = QRectF(rect.left(), rect.top() + (textHeight - markHeight) / 2, across.mark, markHeight);
        row.figure = figureText(word.tally);
        const double figureWidth = metrics.horizontalAdvance(row.figure);
        // The figure hugs the row's right edge; the word gets what is left between the mark and
        // the figure.
        row.figureRect = QRectF(rect.right() - figureWidth, rect.top(), figureWidth, textHeight);
        const double wordLeft = row.markRect.right() + across.afterMark;
        const double room = std::max(0.0, row.figureRect.left() - across.beforeFigure - wordLeft);
        // fittedName gets only the room left, so the word never runs into the figure.
        row.word = fittedName(word.text, metrics, room);
        row.wordRect = QRectF(wordLeft, rect.top(), std::min(room, metrics.horizontalAdvance(row.word)), textHeight);
        // The bar starts under the word and runs to the row's right edge, 12% of the row high,
        // just under the 78% text strip.
        row.bar = QRectF(wordLeft, rect.top() + textHeight, rect.right() - wordLeft, rowHeight * 0.12);
        rows.append(row);
    }
    return rows;
}

void EachHardestView::drawButton(QPainter &painter, const QRectF &box, const QString &caption, bool enabled) const
{
    const double u = unit();
    // A disabled button is drawn in grey on the panel colour.
    painter.setPen(QPen(enabled ? screenStyle::kBlue : kNoneColour, u * 0.5));
    painter.setBrush(enabled ? screenStyle::kTrackYellow : screenStyle::kBoardPanel);
    painter.drawRoundedRect(box, u * 2, u * 2);
    painter.setFont(gameFont::gameFaceOfHeight(box.height() * 0.5));
    painter.drawText(box, Qt::AlignCenter, caption);
}

void EachHardestView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double u = unit();

    painter.setPen(QPen(screenStyle::kBlue, u * 1.2));
    painter.setBrush(screenStyle::kBoardPanel);
    painter.drawRoundedRect(outer(), u * 4, u * 4);
    painter.setFont(gameFont::gameFaceOfHeight(u * 9));
    painter.drawText(titleBox(), Qt::AlignCenter | Qt::TextSingleLine, m_title);
    drawButton(painter, closeButton(), QStringLiteral("닫기"), true);

    const QList<Row> rows = rowsShown();
    // A thin line between two columns, so that a figure never reads as the next word's.
    if (columns() > 1 && rows.size() > rowsPerColumn()) {
        const QRectF inside = body();
        const double x = rows.front().rect.right() + kColumnGap * u / 2;
        painter.setPen(QPen(kNoneColour, u * 0.4));
        painter.drawLine(QPointF(x, inside.top()), QPointF(x, rows[rowsPerColumn() - 1].rect.bottom()));
    }
    for (const Row &row : rows) {
        const WordTally &tally = m_words[row.index].tally;
        // The tile number in a tile's colours, so that it reads as the board's number.
        painter.setPen(QPen(screenStyle::kBlue, u * 0.3));
        painter.setBrush(screenStyle::kTrackYellow);
        painter.drawRoundedRect(row.markRect, u, u);
        painter.setFont(row.font);
        painter.drawText(row.markRect, Qt::AlignCenter, row.mark);
        // Plain text: the words are the question's, drawn as written.
        painter.setPen(screenStyle::kPurple);
        painter.drawText(row.wordRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row.word);
        painter.setPen(screenStyle::kBlue);
        painter.drawText(row.figureRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, row.figure);
        // The bar: the right share in green, then the wrong share in red, over grey
        // for those who did not answer.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kNoneColour);
        painter.drawRoundedRect(row.bar, row.bar.height() / 2, row.bar.height() / 2);
        if (tally.open > 0) {
            // E.g. open 10, answered 8, right 5: red covers the first eight tenths, then green is
            // drawn over the first five, leaving 5 green, 3 red and 2 grey.
            const double per = row.bar.width() / tally.open;
            const QRectF wrong(row.bar.left(), row.bar.top(), per * tally.answered, row.bar.height());
            painter.setBrush(kWrongColour);
            painter.drawRoundedRect(wrong, row.bar.height() / 2, row.bar.height() / 2);
            const QRectF right(row.bar.left(), row.bar.top(), per * tally.right, row.bar.height());
            painter.setBrush(kRightColour);
            painter.drawRoundedRect(right, row.bar.height() / 2, row.bar.height() / 2);
        }
    }

    if (pageCount() > 1) {
        // Both buttons are drawn on every page and shown disabled at either end; a click there
        // still goes to setPage, which clamps.
        drawButton(painter, previousButton(), QStringLiteral("◀ 이전"), m_page > 0);
        drawButton(painter, nextButton(), QStringLiteral("다음 ▶"), m_page + 1 < pageCount());
        // The page count sits in the space between the two buttons.
        const QRectF between(previousButton().right(), previousButton().top(),
                             nextButton().left() - previousButton().right(), previousButton().height());
        painter.setPen(screenStyle::kBlue);
        painter.setFont(gameFont::gameFaceOfHeight(between.height() * 0.6));
        painter.drawText(between, Qt::AlignCenter,
                         QString::number(m_page + 1) + QStringLiteral(" / ") + QString::number(pageCount()));
    }
}

EachHardestView::Button EachHardestView::buttonAt(QPointF point) const
{
    if (closeButton().contains(point))
        return Button::Close;
    if (previousButton().contains(point))
        return Button::Previous;
    if (nextButton().contains(point))
        return Button::Next;
    return Button::None;
}

void EachHardestView::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a button; any other press disarms it.
    m_pressed = event->button() == Qt::LeftButton ? buttonAt(event->position()) : Button::None;
    event->accept();
}

void EachHardestView::mouseReleaseEvent(QMouseEvent *event)
{
    // A click: pressed and released over the same button.
    const Button pressed = std::exchange(m_pressed, Button::None);
    // Nothing happens on a release of another mouse button, after a press that missed every
    // button, or on a release off the pressed button.
    if (event->button() != Qt::LeftButton || pressed == Button::None || buttonAt(event->position()) != pressed)
        return;
    switch (pressed) {
    case Button::Close:
        emit closeRequested();
        break;
    case Button::Previous:
        setPage(m_page - 1);
        break;
    case Button::Next:
        setPage(m_page + 1);
        break;
    case Button::None:
        break;
    }
}

void EachHardestView::wheelEvent(QWheelEvent *event)
{
    // One page per wheel event, whatever its size: scrolling down moves forward, scrolling up
    // moves back.
    const int steps = event->angleDelta().y();
    if (steps != 0)
        setPage(m_page + (steps < 0 ? 1 : -1));
    event->accept();
}

void EachHardestView::resizeEvent(QResizeEvent *event)
{
    // A new size may hold more or fewer rows per page.
    QWidget::resizeEvent(event);
    // Clamping again keeps the page in range when the new size lowers the page count.
    setPage(m_page);
}
