/*
 * Tests EachHardestView. The view pages through WordTally entries given hardest first and shows
 * one row per entry: the tile number as its mark, the tile's word, a figure from figureText and a
 * bar. Helpers build boards whose tallies are scrambled against tile order, click at a rect's
 * centre, and test overlap with half a pixel of tolerance. The tests walk every page through the
 * next button, checking that each row fits and stays clear of the title, the close and page
 * buttons, and earlier rows. They also check that short verses fit on one page, check the figure
 * strings, and turn pages by clicks and wheel events. Resizing the view must keep a page that
 * exists, and calling setWords again must return to the first page.
 */
#include "game/EachHardestView.h"
#include "EachViewSizes.h"

#include <QApplication>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class EachHardest : public EachViewTest {};

// A board of `count` tiles, each text different and some long, and their tallies in
// an order unlike the board's, as the list is given.
struct Board {
    QStringList texts;
    QList<WordTally> hardestFirst;
};

// Returns `count` tile texts and `count` tallies in an order unlike the tiles'.
Board boardOf(int count)
{
    Board board;
    // Tiles whose index is 3 modulo 7 (3, 10, 17 and so on) get a long word and the rest a short
    // one. Every text carries its index, so no two are equal.
    for (int tile = 0; tile < count; ++tile)
        board.texts.append(tile % 7 == 3 ? QStringLiteral("아주아주긴낱말이여기있어요%1").arg(tile)
                                         : QStringLiteral("낱말%1").arg(tile));
    for (int i = 0; i < count; ++i) {
        // Because 17 shares no factor with 1, 12, 21 or 50, this visits each tile once. For 12
        // tiles, entries 0, 1 and 2 get tiles 5, 10 and 3.
        const int tile = (i * 17 + 5) % count;
        // In tile, right, answered, open order: right cycles 0 to 18, answered is always 18, and
        // open cycles 18 to 20, so some tallies have players who did not answer.
        board.hardestFirst.append({tile, i % 19, 18, 18 + i % 3});
    }
    return board;
}

void click(QWidget &view, const QRectF &where)
{
    // Presses and releases at the rect's centre, rounded to whole pixels.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, where.center().toPoint());
}

bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.5 && common.height() > 0.5;
}

} // namespace

TEST_F(EachHardest, EveryWordIsReachedOnceInTheOrderGiven)
{
    // One word gives a single row, and 50 words fill several pages at every size.
    for (const int words : {1, 12, 21, 50})
        for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachHardest)) {
            SCOPED_TRACE(size.what + ", " + std::to_string(words) + " words");
            const Board board = boardOf(words);
            EachHardestView view;
            view.resize(size.size);
            view.setTitle(QStringLiteral("어려웠던 낱말"));
            view.setWords(board.hardestFirst, board.texts);
            QList<int> reached;
            // The cap of 60 turns ends the walk even if paging never stops. The walk also stops
            // when the next button is a null rect, or when a click leaves the page unchanged.
            for (int turn = 0; turn < 60; ++turn) {
                const QList<EachHardestView::Row> rows = view.rowsShown();
                EXPECT_FALSE(rows.isEmpty()) << "no empty page";
                // taken starts with the fixed controls, and each row is added once it has been
                // checked. Every row on a page must therefore clear the controls and all rows
                // above it. A null rect intersects nothing, so an absent button never counts.
                std::vector<QRectF> taken{view.titleBox(), view.closeButton(), view.previousButton(),
                                          view.nextButton()};
                for (const EachHardestView::Row &row : rows) {
                    // row.index is a position in hardestFirst, so reached collects positions in
                    // the order the pages show them.
                    reached.append(row.index);
                    const WordTally &tally = board.hardestFirst[row.index];
                    EXPECT_TRUE(isWholeOrCut(row.word, board.texts[tally.tile])) << row.word.toStdString();
                    EXPECT_EQ(row.figure, EachHardestView::figureText(tally));
                    // The mark is the 1-based tile number: tile 5 shows "6".
                    EXPECT_EQ(row.mark, QString::number(tally.tile + 1));
                    EXPECT_LE(QFontMetricsF(row.font).horizontalAdvance(row.word), row.wordRect.width() + 0.5);
                    EXPECT_LE(QFontMetricsF(row.font).horizontalAdvance(row.figure), row.figureRect.width() + 0.5);
                    EXPECT_TRUE(QRectF(view.rect()).contains(row.rect));
                    for (const QRectF &other : taken)
                        EXPECT_FALSE(overlap(row.rect, other)) << "row " << row.index;
                    taken.push_back(row.rect);
                }
                const int page = view.page();
                if (view.nextButton().isNull())
                    break;
                click(view, view.nextButton());
                // A click that does not change the page means the last page has been reached.
                if (view.page() == page)
                    break;
            }
            QList<int> expected;
            for (int i = 0; i < words; ++i)
                expected.append(i);
            // Seeing 0 to words−1 in order proves the pages split the list without skipping,
            // repeating or reordering entries.
            EXPECT_EQ(reached, expected);
            EXPECT_EQ(view.page(), view.pageCount() - 1);
            // The previous button is a null rect exactly when there is only one page.
            EXPECT_EQ(view.previousButton().isNull(), view.pageCount() == 1) << "page buttons only with pages";
        }
}

TEST_F(EachHardest, AListOneColumnHoldsGivesItsWordsTheWholeWidth)
{
    const QStringList verse{QStringLiteral("태초에"),       QStringLiteral("하나님이"), QStringLiteral("천지를"),
                            QStringLiteral("창조하시니라"), QStringLiteral("창세기"),   QStringLiteral("1장"),
                            QStringLiteral("1절")};
    QList<WordTally> hardestFirst;
    for (int tile = 0; tile < verse.size(); ++tile)
        hardestFirst.append({(tile + 3) % int(verse.size()), tile, 7, 7});
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachHardest)) {
        SCOPED_TRACE(size.what);
        EachHardestView view;
        view.resize(size.size);
        view.setWords(hardestFirst, verse);
        const QList<EachHardestView::Row> rows = view.rowsShown();
        // All seven words must fit on one page, or the per-row checks below would see fewer rows.
        ASSERT_EQ(rows.size(), verse.size()) << "one page";
        for (const EachHardestView::Row &row : rows) {
            // A shared left edge for every row means one column.
            EXPECT_EQ(row.rect.left(), rows.front().rect.left()) << "one column";
            EXPECT_EQ(row.word, verse[hardestFirst[row.index].tile]) << "whole";
        }
    }
}

TEST_F(EachHardest, EveryWordOfATwentyWordVerseShowsWholeOnOnePageMarkedByItsTile)
{
    // Words of real verses, long ones and repeated ones among them, as a verse's tiles.
    const QStringList verse{"믿음은",   "바라는",         "것들의", "실상이요", "보이지", "않는", "것들의", "증거니",
                            "주의",     "말씀은",         "내",     "발에",     "등이요", "내",   "길에",   "빛이니라",
                            "없으리라", "데살로니가전서", "5장",    "17절"};
    for (const int words : {9, 11, 13, 20})
        for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachHardest)) {
            SCOPED_TRACE(size.what + ", " + std::to_string(words) + " words");
            // The last words of the verse, whose tiles keep their numbers, in a
            // hardest-first order unlike the board's; some children did not answer.
            const int firstTile = static_cast<int>(verse.size()) - words;
            QList<WordTally> hardestFirst;
            for (int i = 0; i < words; ++i)
                hardestFirst.append({firstTile + (i * 7) % words, i % 11, 10 + i % 3, 12});
            EachHardestView view;
            view.resize(size.size);
            view.setWords(hardestFirst, verse);
            EXPECT_EQ(view.pageCount(), 1);
            const QList<EachHardestView::Row> rows = view.rowsShown();
            ASSERT_EQ(rows.size(), words);
            std::vector<QRectF> taken{view.titleBox(), view.closeButton()};
            // Rows are counted by their left edge, giving the number of rows in each column.
            QMap<qreal, int> perColumn;
            for (const EachHardestView::Row &row : rows) {
                const int tile = hardestFirst[row.index].tile;
                EXPECT_EQ(row.word, verse[tile]) << "whole";
                EXPECT_EQ(row.mark, QString::number(tile + 1)) << row.word.toStdString();
                const QFontMetricsF metrics(row.font);
                EXPECT_LE(metrics.horizontalAdvance(row.word), row.wordRect.width() + 0.5) << row.word.toStdString();
                EXPECT_LE(metrics.horizontalAdvance(row.figure), row.figureRect.width() + 0.5);
                EXPECT_LE(metrics.horizontalAdvance(row.mark), row.markRect.width() + 0.5);
                // The font must be at least 3% of the view's height.
                EXPECT_GE(row.font.pixelSize(), size.size.height() / 100.0 * 3) << "a face still read across the room";
                for (const QRectF &part : {row.markRect, row.wordRect, row.figureRect, row.bar})
                    EXPECT_TRUE(row.rect.contains(part)) << row.word.toStdString();
                const QRectF parts[] = {row.markRect, row.wordRect, row.figureRect, row.bar};
                // Mark, word, figure and bar are compared pairwise: each must lie in the row and
                // touch none of the others.
                for (int a = 0; a < 4; ++a)
                    for (int b = a + 1; b < 4; ++b)
                        EXPECT_FALSE(overlap(parts[a], parts[b]))
                            << row.word.toStdString() << ": parts " << a << ", " << b;
                for (const QRectF &other : taken)
                    EXPECT_FALSE(overlap(row.rect, other)) << "row " << row.index;
                taken.push_back(row.rect);
                ++perColumn[row.rect.left()];
            }
            ASSERT_LE(perColumn.size(), 2);
            // QMap orders by left edge, so first() counts the left column and last() the right.
            // The left column may hold at most one more word, as 11 words split 6 and 5.
            if (perColumn.size() == 2) {
                EXPECT_LE(perColumn.first() - perColumn.last(), 1)
                    << "two columns hold as many words, give or take one";
            }
        }
}

TEST_F(EachHardest, TellsRightOfThoseItWasOpenToAndWhoDidNotAnswer)
{
    struct Case {
        WordTally tally; // tile, right, answered, open
        QString figure;
    };
    // The figure is right over open, followed by "· 무응답" and open − answered when that is
    // positive. It reads 답 없음 when open and answered are both zero: {3, 5, 5, 10} gives "5 / 10명 ·
    // 무응답 5".
    const Case cases[] = {
        {{0, 3, 18, 18}, "3 / 18명"},
        {{1, 0, 18, 18}, "0 / 18명"},
        {{2, 18, 18, 18}, "18 / 18명"},
        {{3, 5, 5, 10}, "5 / 10명 · 무응답 5"},
        {{4, 0, 0, 10}, "0 / 10명 · 무응답 10"},
        {{5, 0, 0, 0}, "답 없음"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EachHardestView::figureText(c.tally), c.figure);
}

TEST_F(EachHardest, PagesTurnByTheArrowsAndTheWheelAndTheCloseButtonAsksToClose)
{
    const Board board = boardOf(50);
    EachHardestView view;
    // The first size from eachViewSizes, which must hold 50 words on at least two pages.
    view.resize(eachViewSizes(&ScreenGeometry::eachHardest).front().size);
    view.setWords(board.hardestFirst, board.texts);
    ASSERT_GE(view.pageCount(), 2);
    // Counts closeRequested emissions, so only completed clicks on the close button are seen.
    QSignalSpy closing(&view, &EachHardestView::closeRequested);

    // On the first page, previous leaves the page at 0.
    click(view, view.previousButton());
    EXPECT_EQ(view.page(), 0) << "nothing before the first page";
    click(view, view.nextButton());
    EXPECT_EQ(view.page(), 1);
    // A vertical angle delta of +120, one standard wheel notch, turns back a page. The −120 event
    // below turns forward, and is sent more times than there are pages to show paging stops at the
    // last page.
    QWheelEvent up(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &up);
    EXPECT_EQ(view.page(), 0);
    QWheelEvent down(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    for (int i = 0; i < view.pageCount() + 2; ++i)
        QApplication::sendEvent(&view, &down);
    EXPECT_EQ(view.page(), view.pageCount() - 1) << "nothing after the last page";

    // A press on the button released elsewhere is no click.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, view.closeButton().center().toPoint());
    // Pressing the close button and releasing at the view's centre must not emit closeRequested.
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, view.rect().center());
    EXPECT_EQ(closing.count(), 0);
    click(view, view.closeButton());
    EXPECT_EQ(closing.count(), 1);

    // A smaller view holds fewer rows: the page shown stays one that exists.
    view.resize(view.size() / 2);
    // After the view shrinks to half its size, the page shown must still exist and show rows.
    EXPECT_LT(view.page(), view.pageCount());
    EXPECT_FALSE(view.rowsShown().isEmpty());
    // New words start again from the first page.
    view.setWords(board.hardestFirst, board.texts);
    // Giving the same words again returns to page 0.
    EXPECT_EQ(view.page(), 0);
}
