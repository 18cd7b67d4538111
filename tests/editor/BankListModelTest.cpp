/*
 * Checks the bank list model's five columns and how rows are numbered. Rows read from bank text
 * are numbered by position from 0000. Each appended row gets 10001 plus the row count at that
 * moment, keeping only its last four digits. Replacing or removing a row never renumbers the
 * others, and row indexes out of range are ignored.
 */
#include "editor/BankListModel.h"

#include <gtest/gtest.h>

namespace {

// Reads the number column of every row, in row order, as shown text.
QStringList numbers(const BankListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.append(model.index(row, BankListModel::NumberColumn).data().toString());
    return result;
}

// Line i gets chapter i/10 and verse i%10, so i=23 gives "말씀 23;책;2;3;". Every line ends in CRLF.
BankRows loadedRows(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("말씀 %1;책;%2;%3;\r\n").arg(i).arg(i / 10).arg(i % 10);
    return parseBank(text);
}

TEST(BankListModelTest, ColumnsShowNumberBookChapterVerseAndText)
{
    BankListModel model;
    model.setRows(parseBank(u"태초에 하나님이 천지를 창조하시니라;창세기;1;1;\r\n"));
    const QStringList titles{"번호", "성경제목", "장", "절", "성경내용"};
    const QStringList cells{"0000", "창세기", "1", "1", "태초에 하나님이 천지를 창조하시니라"};
    ASSERT_EQ(model.columnCount(), 5);
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_EQ(model.index(0, column).data().toString(), cells[column]);
    }
}

TEST(BankListModelTest, AddedRowIsNumberedTenThousandAndOnePlusTheRowCount)
{
    struct Case {
        int loaded;
        QString firstAdded;
        QString secondAdded;
    };
    // With 5 loaded rows, the first append is 10001 + 5 = 10006, shown as "0006". With 9999 rows
    // it is 10001 + 9999 = 20000, shown as "0000", and the next is 20001, shown as "0001".
    const Case cases[] = {
        {0, "0001", "0002"},
        {5, "0006", "0007"},    // after 0000 to 0004 read from the file
        {9999, "0000", "0001"}, // only the last four digits of 20000
    };
    for (const Case &c : cases) {
        BankListModel model;
        model.setRows(loadedRows(c.loaded));
        // An empty entry still takes a number and counts as a row for the append that follows.
        model.appendEntry({});
        model.appendEntry({"a", "b", "c", "d"});
        const QStringList all = numbers(model);
        EXPECT_EQ(all[c.loaded], c.firstAdded);
        EXPECT_EQ(all[c.loaded + 1], c.secondAdded);
        EXPECT_EQ(model.rows().last().entry, (VerseEntry{"a", "b", "c", "d"}));
    }
}

TEST(BankListModelTest, ReplaceAndRemoveKeepEveryNumber)
{
    BankListModel model;
    model.setRows(loadedRows(4));
    model.replaceEntry(1, {"새 말씀", "시편", "23", "1"});
    EXPECT_EQ(model.rows()[1].sequence, "0001");
    EXPECT_EQ(model.rows()[1].entry, (VerseEntry{"새 말씀", "시편", "23", "1"}));
    EXPECT_EQ(model.rows()[2].entry.verseText, "말씀 2");

    model.removeEntry(0);
    EXPECT_EQ(numbers(model), (QStringList{"0001", "0002", "0003"}));
    model.appendEntry({});
    EXPECT_EQ(numbers(model), (QStringList{"0001", "0002", "0003", "0004"})); // 10001 + 3

    // Both indexes are out of range, one above and one below, and neither call changes anything.
    model.removeEntry(7); // no such row
    model.replaceEntry(-1, {});
    EXPECT_EQ(model.rowCount(), 4);
}

} // namespace
