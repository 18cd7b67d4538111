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

const QColor kRightColour(0, 160, 60);
const QColor kWrongColour(240, 120, 110);
const QColor kNoneColour(215, 215, 215);

// In units (a hundredth of the shorter side).
constexpr double kRowHeight = 8;
constexpr double kColumnLeast = 60;
constexpr double kColumnGap = 5;
constexpr double kFooterHeight = 11;
constexpr double kPageButtonWidth = 24;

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
    for (const WordTally &tally : hardestFirst)
        m_words.append({tileTexts.value(tally.tile), tally});
    m_page = 0;
    update();
}

QString EachHardestView::figureText(const WordTally &tally)
{
    if (tally.answered == 0)
        return QStringLiteral("답 없음");
    return QString::number(tally.right) + QStringLiteral(" / ") + QString::number(tally.answered) +
           QStringLiteral("명");
}

double EachHardestView::unit() const
{
    return std::min(width(), height()) / 100.0;
}

QRectF EachHardestView::outer() const
{
    const double u = unit();
    return QRectF(u, u, width() - 2 * u, height() - 2 * u);
}

QRectF EachHardestView::titleBox() const
{
    const double u = unit();
    const QRectF o = outer();
    return QRectF(o.left() + u * 4, o.top() + u * 2, closeButton().left() - u * 2 - (o.left() + u * 4), u * 13);
}

QRectF EachHardestView::closeButton() const
{
    const double u = unit();
    const QRectF o = outer();
    return QRectF(o.right() - u * 22, o.top() + u * 3.5, u * 19, u * 10);
}

QRectF EachHardestView::body() const
{
    const double u = unit();
    // The footer's room is kept whether or not it shows, so that the page count
    // does not change the room it depends on.
    return outer().adjusted(u * 4, u * 17, -u * 4, -(u * (kFooterHeight + 3)));
}

int EachHardestView::columns() const
{
    // A second column only for words the first cannot hold: one column gives each
    // word the whole width, so a verse's long words show whole.
    const bool twoFit = body().width() >= 2 * kColumnLeast * unit();
    return twoFit && m_words.size() > rowsPerColumn() ? 2 : 1;
}

int EachHardestView::rowsPerColumn() const
{
    const double rowHeight = kRowHeight * unit();
    return rowHeight > 0 ? std::max(1, static_cast<int>(body().height() / rowHeight)) : 1;
}

int EachHardestView::rowsPerPage() const
{
    return columns() * rowsPerColumn();
}

int EachHardestView::pageCount() const
{
    const int perPage = rowsPerPage();
    return std::max<int>(1, static_cast<int>((m_words.size() + perPage - 1) / perPage));
}

void EachHardestView::setPage(int page)
{
    const int clamped = std::clamp(page, 0, pageCount() - 1);
    if (clamped == m_page)
        return;
    m_page = clamped;
    update();
}

QRectF EachHardestView::previousButton() const
{
    if (pageCount() < 2)
        return {};
    const double u = unit();
    const QRectF o = outer();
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
    const int perColumn = rowsPerColumn();
    const double columnWidth = (inside.width() - (columns - 1) * kColumnGap * u) / columns;
    const double rowHeight = kRowHeight * u;
    const QFont font = gameFont::gameFaceOfHeight(u * 5.5);
    const QFontMetricsF metrics(font);
    // The place number, the word, the bar, the figure: the figure takes what its
    // widest case needs, the word most of the rest.
    const double placeWidth = metrics.horizontalAdvance(QStringLiteral("50")) + u * 2;
    const double figureWidth = metrics.horizontalAdvance(QStringLiteral("00 / 00명")) + u;
    const double rest = columnWidth - placeWidth - figureWidth - u * 2;
    const double wordWidth = rest * 0.62;

    QList<Row> rows;
    const int first = m_page * rowsPerPage();
    const int last = std::min<int>(static_cast<int>(m_words.size()), first + rowsPerPage());
    for (int index = first; index < last; ++index) {
        const int column = (index - first) / perColumn;
        const int line = (index - first) % perColumn;
        const QRectF rect(inside.left() + column * (columnWidth + kColumnGap * u), inside.top() + line * rowHeight,
                          columnWidth, rowHeight);
        const Word &word = m_words[index];
        Row row;
        row.index = index;
        row.rect = rect;
        row.font = font;
        row.word = fittedName(word.text, metrics, wordWidth);
        row.wordRect = QRectF(rect.left() + placeWidth, rect.top(),
                              std::min(wordWidth, metrics.horizontalAdvance(row.word)), rowHeight);
        // A clear gap between the longest word and its bar.
        const double barLeft = rect.left() + placeWidth + wordWidth + u * 2.5;
        row.bar = QRectF(barLeft, rect.top() + rowHeight * 0.25, rest - wordWidth - u * 2.5, rowHeight * 0.5);
        row.figure = figureText(word.tally);
        rows.append(row);
    }
    return rows;
}

void EachHardestView::drawButton(QPainter &painter, const QRectF &box, const QString &caption, bool enabled) const
{
    const double u = unit();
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
        painter.setFont(row.font);
        painter.setPen(screenStyle::kBlue);
        painter.drawText(
            QRectF(row.rect.left(), row.rect.top(), row.wordRect.left() - row.rect.left() - u * 1.5, row.rect.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(row.index + 1));
        // Plain text: the words are the question's, drawn as written.
        painter.setPen(screenStyle::kPurple);
        painter.drawText(row.wordRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row.word);
        // The bar: the right share in green over the wrong share in red.
        painter.setPen(Qt::NoPen);
        painter.setBrush(tally.answered > 0 ? kWrongColour : kNoneColour);
        painter.drawRoundedRect(row.bar, u, u);
        if (tally.answered > 0 && tally.right > 0) {
            QRectF right = row.bar;
            right.setWidth(row.bar.width() * tally.right / tally.answered);
            painter.setBrush(kRightColour);
            painter.drawRoundedRect(right, u, u);
        }
        painter.setPen(screenStyle::kBlue);
        painter.drawText(QRectF(row.bar.right(), row.rect.top(), row.rect.right() - row.bar.right(), row.rect.height()),
                         Qt::AlignRight | Qt::AlignVCenter, row.figure);
    }

    if (pageCount() > 1) {
        drawButton(painter, previousButton(), QStringLiteral("◀ 이전"), m_page > 0);
        drawButton(painter, nextButton(), QStringLiteral("다음 ▶"), m_page + 1 < pageCount());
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
    m_pressed = event->button() == Qt::LeftButton ? buttonAt(event->position()) : Button::None;
    event->accept();
}

void EachHardestView::mouseReleaseEvent(QMouseEvent *event)
{
    // A click: pressed and released over the same button.
    const Button pressed = std::exchange(m_pressed, Button::None);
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
    const int steps = event->angleDelta().y();
    if (steps != 0)
        setPage(m_page + (steps < 0 ? 1 : -1));
    event->accept();
}

void EachHardestView::resizeEvent(QResizeEvent *event)
{
    // A new size may hold more or fewer rows per page.
    QWidget::resizeEvent(event);
    setPage(m_page);
}
