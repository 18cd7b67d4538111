/*
 * Turns test steps into real input: a point in design twips becomes a click sent through
 * clickWindowAt, a list row is clicked where it is drawn after scrolling it into view, and text
 * reaches a line edit as one key event per character. If nothing lies at the point, clickAt
 * records a fatal failure that names the point.
 */
#include "EditorDriving.h"

#include "WindowClicks.h"
#include "editor/BankListModel.h"
#include "editor/QuestionEditor.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace editorDriving {

void clickAt(FormWindow &window, double leftTwips, double topTwips, Qt::MouseButton button)
{
    ASSERT_TRUE(clickWindowAt(window, leftTwips, topTwips, button)) << "nothing at " << leftTwips << ", " << topTwips;
}

void clickCentreOf(FormWindow &window, const twips::Rect &rect, Qt::MouseButton button)
{
    // Aims at the middle of the rectangle, for example left 100 and width 400 give 300.
    clickAt(window, rect.left + rect.width / 2, rect.top + rect.height / 2, button);
}

void clickRow(QuestionEditor &editor, int row)
{
    QTreeView *list = editor.bankList();
    // The row as the list shows it, which the find box may have filtered.
    const QModelIndex index = list->model()->index(row, BankListModel::TextColumn);
    list->scrollTo(index);
    const QPoint inStage = list->viewport()->mapTo(editor.stage(), list->visualRect(index).center());
    clickAt(editor, editor.layout().fromPixels(inStage.x()), editor.layout().fromPixels(inStage.y()));
}

void typeInto(QLineEdit *box, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Sends a surrogate pair as one event of two code units, so the box never gets half a
        // character; a high surrogate at the very end is sent alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

} // namespace editorDriving
