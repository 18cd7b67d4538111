#include "game/EachHardestView.h"
#include "EachViewSizes.h"

#include <QApplication>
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

Board boardOf(int count)
{
    Board board;
    for (int tile = 0; tile < count; ++tile)
        board.texts.append(tile % 7 == 3 ? QStringLiteral("아주아주긴낱말이여기있어요%1").arg(tile)
                                         : QStringLiteral("낱말%1").arg(tile));
    for (int i = 0; i < count; ++i) {
        const int tile = (i * 17 + 5) % count;
        board.hardestFirst.append({tile, i % 19, 18});
    }
    return board;
}

void click(QWidget &view, const QRectF &where)
{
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
    for (const int words : {1, 12, 21, 50})
        for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachHardest)) {
            SCOPED_TRACE(size.what + ", " + std::to_string(words) + " words");
            const Board board = boardOf(words);
            EachHardestView view;
            view.resize(size.size);
            view.setTitle(QStringLiteral("어려웠던 낱말"));
            view.setWords(board.hardestFirst, board.texts);
            QList<int> reached;
            for (int turn = 0; turn < 60; ++turn) {
                const QList<EachHardestView::Row> rows = view.rowsShown();
                EXPECT_FALSE(rows.isEmpty()) << "no empty page";
                std::vector<QRectF> taken{view.titleBox(), view.closeButton(), view.previousButton(),
                                          view.nextButton()};
                for (const EachHardestView::Row &row : rows) {
                    reached.append(row.index);
                    const WordTally &tally = board.hardestFirst[row.index];
                    EXPECT_TRUE(isWholeOrCut(row.word, board.texts[tally.tile])) << row.word.toStdString();
                    EXPECT_EQ(row.figure, EachHardestView::figureText(tally));
                    EXPECT_LE(QFontMetricsF(row.font).horizontalAdvance(row.word), row.wordRect.width() + 0.5);
                    EXPECT_TRUE(QRectF(view.rect()).contains(row.rect));
                    for (const QRectF &other : taken)
                        EXPECT_FALSE(overlap(row.rect, other)) << "row " << row.index;
                    taken.push_back(row.rect);
                }
                const int page = view.page();
                if (view.nextButton().isNull())
                    break;
                click(view, view.nextButton());
                if (view.page() == page)
                    break;
            }
            QList<int> expected;
            for (int i = 0; i < words; ++i)
                expected.append(i);
            EXPECT_EQ(reached, expected);
            EXPECT_EQ(view.page(), view.pageCount() - 1);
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
        hardestFirst.append({(tile + 3) % int(verse.size()), tile, 7});
    for (const EachViewSize &size : eachViewSizes(&ScreenGeometry::eachHardest)) {
        SCOPED_TRACE(size.what);
        EachHardestView view;
        view.resize(size.size);
        view.setWords(hardestFirst, verse);
        const QList<EachHardestView::Row> rows = view.rowsShown();
        ASSERT_EQ(rows.size(), verse.size()) << "one page";
        for (const EachHardestView::Row &row : rows) {
            EXPECT_EQ(row.rect.left(), rows.front().rect.left()) << "one column";
            EXPECT_EQ(row.word, verse[hardestFirst[row.index].tile]) << "whole";
        }
    }
}

TEST_F(EachHardest, TellsRightOfAnsweredAndANobodyAnswered)
{
    struct Case {
        WordTally tally;
        QString figure;
    };
    const Case cases[] = {
        {{0, 3, 18}, "3 / 18명"},
        {{1, 0, 18}, "0 / 18명"},
        {{2, 18, 18}, "18 / 18명"},
        {{3, 0, 0}, "답 없음"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EachHardestView::figureText(c.tally), c.figure);
}

TEST_F(EachHardest, PagesTurnByTheArrowsAndTheWheelAndTheCloseButtonAsksToClose)
{
    const Board board = boardOf(50);
    EachHardestView view;
    view.resize(eachViewSizes(&ScreenGeometry::eachHardest).front().size);
    view.setWords(board.hardestFirst, board.texts);
    ASSERT_GE(view.pageCount(), 2);
    QSignalSpy closing(&view, &EachHardestView::closeRequested);

    click(view, view.previousButton());
    EXPECT_EQ(view.page(), 0) << "nothing before the first page";
    click(view, view.nextButton());
    EXPECT_EQ(view.page(), 1);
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
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, view.rect().center());
    EXPECT_EQ(closing.count(), 0);
    click(view, view.closeButton());
    EXPECT_EQ(closing.count(), 1);

    // A smaller view holds fewer rows: the page shown stays one that exists.
    view.resize(view.size() / 2);
    EXPECT_LT(view.page(), view.pageCount());
    EXPECT_FALSE(view.rowsShown().isEmpty());
    // New words start again from the first page.
    view.setWords(board.hardestFirst, board.texts);
    EXPECT_EQ(view.page(), 0);
}
