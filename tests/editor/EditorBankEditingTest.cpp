/*
 * Exercises the editor's bank list through its own widgets. EditorFixture supplies the folder,
 * globals, open, row clicks and typing, and clicks land at positions taken from editorGeometry.
 * Each test writes Bible.KVD, opens the editor, and checks rows, numbers, fields and the bytes
 * written on cancel. Add appends the four fields as typed, Change overwrites the selected row, and
 * Delete asks first, then removes the selected row. No existing row is renumbered, and cancel
 * writes the bank as it stands.
 */
#include "EditorFixture.h"
#include "editor/BankListModel.h"
#include "geometry/EditorGeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace {

namespace geo = editorGeometry;

const QStringList kBankLines{"태초에 하나님이 천지를 창조하시니라;창세기;1;1;",
                             "여호와는 나의 목자시니 내가 부족함이 없으리로다;시편;23;1;",
                             "항상 기뻐하라;데살로니가전서;5;16;"};

class EditorBankEditingTest : public EditorFixture {
  protected:
    // Reads the sequence strings straight from the model's rows rather than through the view.
    QStringList numbers() const
    {
        QStringList result;
        for (const BankRow &row : editor->bankModel()->rows())
            result.append(row.sequence);
        return result;
    }
    void typeVerse(const QString &text, const QString &book, const QString &chapter, const QString &verse)
    {
        // Each box is cleared first, so the typed text replaces whatever a row click or an earlier
        // call left there.
        const std::pair<QLineEdit *, QString> fields[] = {{editor->verseTextBox(), text},
                                                          {editor->bookBox(), book},
                                                          {editor->chapterBox(), chapter},
                                                          {editor->verseNumberBox(), verse}};
        for (const auto &[box, typed] : fields) {
            box->clear();
            typeInto(box, typed);
        }
    }
    void cancel() { clickCentreOf(geo::kCancelButton); }
};

TEST_F(EditorBankEditingTest, AddAppendsTheFieldsAsTheyStandEvenEmptyAndTwice)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    globals.verseTable[0] = {};
    open(0);
    clickRow(1);
    // Picking row 1 and then emptying every field makes the first Add append an all-empty row.
    typeVerse("", "", "", "");

    clickCentreOf(geo::kAddButton);
    typeVerse(" 쉬지 말고 기도하라 ", "데살로니가전서", "5", "17");
    clickCentreOf(geo::kAddButton);
    clickCentreOf(geo::kAddButton);

    // The three loaded rows keep 0000 to 0002. The appends are numbered 10001+3, +4 and +5, shown
    // as 0004, 0005 and 0006, so 0003 is skipped.
    EXPECT_EQ(numbers(), (QStringList{"0000", "0001", "0002", "0004", "0005", "0006"}));
    EXPECT_EQ(rowCells(3), (QStringList{"", "", "", ""}));
    EXPECT_EQ(rowCells(4), (QStringList{" 쉬지 말고 기도하라 ", "데살로니가전서", "5", "17"}));
    EXPECT_EQ(rowCells(5), rowCells(4));
    // The fields keep their text and the selection stays on the row picked.
    EXPECT_EQ(verseFields()[0], " 쉬지 말고 기도하라 ");
    EXPECT_EQ(editor->bankList()->selectionModel()->selectedRows().value(0).row(), 1);

    cancel();
    // Cancel writes the loaded lines plus the three added ones. The empty row becomes ";;;;", the
    // verse text keeps its spaces, and the trailing empty entry gives a final empty line.
    EXPECT_EQ(folder.read("Bible.KVD"),
              fileBytes(kBankLines + QStringList{";;;;", " 쉬지 말고 기도하라 ;데살로니가전서;5;17;",
                                                 " 쉬지 말고 기도하라 ;데살로니가전서;5;17;", ""}));

    // Reopened, the empty row is there as an empty row.
    open(0);
    EXPECT_EQ(rowCells(3), (QStringList{"", "", "", ""}));
    // On reopening, numbers follow position again: the empty fourth row reads 0003, not the 0004
    // it was given.
    EXPECT_EQ(numbers().value(3), "0003");
}

TEST_F(EditorBankEditingTest, ModifyOverwritesOnlyTheSelectedRowAndNeedsASelection)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    typeVerse("바뀐 말씀", "요한복음", "3", "16");
    clickCentreOf(geo::kChangeButton); // nothing selected: nothing happens
    EXPECT_EQ(rowCells(1), (QStringList{"여호와는 나의 목자시니 내가 부족함이 없으리로다", "시편", "23", "1"}));

    clickRow(1);
    // With row 1 selected, Change writes all four fields, the empty verse number too, over that
    // row only.
    typeVerse("바뀐 말씀", "요한복음", "3", "");
    clickCentreOf(geo::kChangeButton);
    EXPECT_EQ(rowCells(1), (QStringList{"바뀐 말씀", "요한복음", "3", ""}));
    EXPECT_EQ(numbers(), (QStringList{"0000", "0001", "0002"}));
    EXPECT_EQ(rowCells(0), (QStringList{"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"}));
    EXPECT_EQ(rowCells(2), (QStringList{"항상 기뻐하라", "데살로니가전서", "5", "16"}));
    // Shown at once.
    const QModelIndex text = editor->bankModel()->index(1, BankListModel::TextColumn);
    EXPECT_EQ(editor->bankList()->model()->data(text).toString(), "바뀐 말씀");
}

TEST_F(EditorBankEditingTest, DeleteRemovesTheSelectedRowWithoutRenumbering)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    clickCentreOf(geo::kDeleteButton); // nothing selected: nothing is asked
    EXPECT_EQ(editor->deleteQuestion(), nullptr);
    EXPECT_EQ(numbers(), (QStringList{"0000", "0001", "0002"}));

    clickRow(0);
    pressDelete();
    // Row 0 goes, row 1 moves up to row 0, and the numbers 0001 and 0002 are kept.
    EXPECT_EQ(numbers(), (QStringList{"0001", "0002"}));
    EXPECT_EQ(rowCells(0)[1], "시편");
    // The deleted row took the selection with it: a second press deletes nothing.
    pressDelete();
    EXPECT_EQ(numbers(), (QStringList{"0001", "0002"}));
}

TEST_F(EditorBankEditingTest, DeleteAsksFirstNamingTheVerseAndNoKeepsIt)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    clickRow(1);
    clickCentreOf(geo::kDeleteButton);
    QMessageBox *question = editor->deleteQuestion();
    ASSERT_NE(question, nullptr);
    // The question names the verse as book chapter:verse plus its text. No is the default button,
    // so pressing Enter would keep the row.
    EXPECT_TRUE(question->text().contains("시편 23:1")) << question->text().toStdString();
    EXPECT_TRUE(question->text().contains("여호와는 나의 목자시니")) << question->text().toStdString();
    EXPECT_EQ(static_cast<QAbstractButton *>(question->defaultButton()), question->button(QMessageBox::No));
    // Nothing goes while the question is open, nor after 아니요.
    EXPECT_EQ(numbers(), (QStringList{"0000", "0001", "0002"}));
    QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
    EXPECT_EQ(editor->deleteQuestion(), nullptr);
    EXPECT_EQ(numbers(), (QStringList{"0000", "0001", "0002"}));

    // 취소 writes the bank as it stands: the verse kept is still in the file.
    cancel();
    ASSERT_TRUE(editorGone());
    // The bank was written with no final empty line; the cancel rewrite adds one, so the bytes
    // differ only by that.
    EXPECT_EQ(folder.read("Bible.KVD"), fileBytes(kBankLines + QStringList{""}));
}

TEST_F(EditorBankEditingTest, TheDeleteQuestionNamesEveryKindOfRow)
{
    // The rows cover a missing verse number, text with no book, an all-empty row, and a 시편 row
    // with no verse number.
    folder.write("Bible.KVD",
                 fileBytes({"빛이 있으라;창세기;1;;",
                            "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타파하;;;;",
                            ";;;;", "주는 나의 목자;시편;23;;", QString()}));
    open(0);
    const struct {
        int row;
        const char *named;
    } cases[] = {
        {0, "창세기 1장\n빛이 있으라"},   // no verse: the chapter
        {3, "시편 23편\n주는 나의 목자"}, // a psalm, as Korean Bibles count it
        {1, "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타…"}, // long text cut
        {2, "(빈 구절)"},
    };
    // Each expected name must close the question text after a blank line. Answering No each time
    // must leave all four rows.
    for (const auto &c : cases) {
        clickRow(c.row);
        clickCentreOf(geo::kDeleteButton);
        QMessageBox *question = editor->deleteQuestion();
        ASSERT_NE(question, nullptr) << c.row;
        EXPECT_TRUE(question->text().endsWith("\n\n" + QString::fromUtf8(c.named))) << question->text().toStdString();
        QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
    }
    EXPECT_EQ(editor->bankModel()->rowCount(), 4);
}

// The caption beside the chapter box says 편 while the book is 시편 (by any of its
// names), and the bank keeps the chapter's number alone.
TEST_F(EditorBankEditingTest, TheChapterCaptionFollowsTheBookAndTheBankKeepsTheNumber)
{
    folder.write("Bible.KVD", fileBytes(kBankLines + QStringList{""}));
    open(0);
    const auto *caption = editor->findChild<QLabel *>(QStringLiteral("chapterCaption"));
    ASSERT_NE(caption, nullptr);
    // In kBankLines, row 1 is 시편 and row 0 is 창세기.
    clickRow(1);
    EXPECT_EQ(editor->bookBox()->text(), "시편");
    EXPECT_EQ(caption->text(), "편");
    clickRow(0);
    EXPECT_EQ(caption->text(), "장");
    editor->bookBox()->clear();
    // The caption follows each keystroke: "시" alone already counts as 시편, "시편" stays, and "시편가"
    // matches no book.
    typeInto(editor->bookBox(), QStringLiteral("시"));
    EXPECT_EQ(caption->text(), "편");
    typeInto(editor->bookBox(), QStringLiteral("편"));
    EXPECT_EQ(caption->text(), "편");
    typeInto(editor->bookBox(), QStringLiteral("가"));
    EXPECT_EQ(caption->text(), "장") << "no book is called 시편가";

    cancel();
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(folder.read("Bible.KVD"), fileBytes(kBankLines + QStringList{""}));
}

TEST_F(EditorBankEditingTest, DeletingEveryRowLeavesABankOfOneLineEnd)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    for (int left = 3; left > 0; --left) {
        clickRow(left - 1);
        pressDelete();
    }
    EXPECT_EQ(editor->bankModel()->rowCount(), 0);
    // On the empty list, Delete asks nothing and Change adds nothing; the bank then writes as a
    // lone CRLF.
    clickCentreOf(geo::kDeleteButton); // an empty list
    EXPECT_EQ(editor->deleteQuestion(), nullptr);
    clickCentreOf(geo::kChangeButton);
    EXPECT_EQ(editor->bankModel()->rowCount(), 0);

    cancel();
    EXPECT_EQ(folder.read("Bible.KVD"), QByteArray("\r\n"));
    EXPECT_TRUE(editorGone());
}

TEST_F(EditorBankEditingTest, AWholeBibleIsListedAndWrittenWhole)
{
    // More rows than a 16-bit counter can count.
    QStringList lines;
    // Row i has book i%66, chapter i/100 and verse i%100, so row 39999 is "구절 39999 말씀;책
    // 3;399;99;".
    for (int i = 0; i < 40000; ++i)
        lines.append(QStringLiteral("구절 %1 말씀;책 %2;%3;%4;").arg(i).arg(i % 66).arg(i / 100).arg(i % 100));
    lines.append(QString());
    const QByteArray bank = fileBytes(lines);
    folder.write("Bible.KVD", bank);
    open(0);
    EXPECT_EQ(editor->bankModel()->rowCount(), 40000);
    clickRow(39999);
    EXPECT_EQ(verseFields()[0], "구절 39999 말씀");
    cancel();
    // Cancel rewrites all 40000 rows, and the bytes must match exactly, so no row is lost,
    // reordered or altered.
    EXPECT_EQ(folder.read("Bible.KVD"), bank);
}

} // namespace
