/*
 * Checks how the bank list is drawn: scrolling by one row must repaint only rows at the bottom
 * edge, and the list's lower edge and scroll arrow must not be cut off by the window. A recording
 * delegate, put in place of the list's own, notes each row it paints. paintPending handles pending
 * events and then sends the window an update request, so painting is done before the test reads
 * the record.
 */
#include "EditorFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace {

// The list's own kind of delegate, noting the rows it paints.
class RowRecorder : public QStyledItemDelegate {
  public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        rows.insert(index.row());
        QStyledItemDelegate::paint(painter, option, index);
    }
    mutable QSet<int> rows;
};

void paintPending(QWidget *window)
{
    QApplication::processEvents();
    // Sending UpdateRequest directly makes Qt paint the dirty area now instead of on a later pass
    // of the loop.
    QEvent update(QEvent::UpdateRequest);
    QApplication::sendEvent(window, &update);
}

class EditorListScrollTest : public EditorFixture {};

// A whole Bible is a list of some 31,000 rows: scrolling must cost the rows that
// come into sight, not a repaint of every row on screen.
TEST_F(EditorListScrollTest, ScrollingARowPaintsOnlyTheRowThatComesIntoSight)
{
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("말씀 %1;시편;119;%1;").arg(i));
    folder.write("Bible.KVD", fileBytes(lines));
    open(0);
    QTreeView *list = editor->bankList();
    RowRecorder recorder;
    QAbstractItemDelegate *own = list->itemDelegate();
    list->setItemDelegate(&recorder);
    paintPending(editor);

    for (int value = 1; value <= 3; ++value) {
        recorder.rows.clear();
        list->verticalScrollBar()->setValue(value);
        paintPending(editor);
        // The lowest row in sight, found one pixel above the viewport's bottom; painted rows may
        // be that row or the one above it, which a scroll can partly reveal.
        const int lastInSight = list->indexAt(QPoint(1, list->viewport()->height() - 1)).row();
        EXPECT_FALSE(recorder.rows.isEmpty());
        for (int row : recorder.rows)
            EXPECT_GE(row, lastInSight - 1) << "scrolled to " << value;
    }
    // Puts the list's own delegate back before recorder, a local, is destroyed.
    list->setItemDelegate(own);
}

TEST_F(EditorListScrollTest, TheListsLowerEdgeAndScrollArrowAreInSight)
{
    QStringList lines;
    for (int i = 1; i <= 50; ++i)
        lines.append(QStringLiteral("말씀 %1;시편;1;%1;").arg(i));
    folder.write("Bible.KVD", fileBytes(lines));
    open(0);
    QTreeView *list = editor->bankList();
    const QPoint lowerArrow = list->mapTo(editor, QPoint(list->width() - 4, list->height() - 4));
    // A point 4 pixels inside the lower right corner must hit the vertical scroll bar.
    EXPECT_EQ(editor->childAt(lowerArrow), list->verticalScrollBar());
    const QPoint lowerLeft = list->mapTo(editor, QPoint(4, list->height() - 4));
    EXPECT_TRUE(list->isAncestorOf(editor->childAt(lowerLeft)));
}

} // namespace
