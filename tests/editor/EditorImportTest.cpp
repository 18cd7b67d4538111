#include "EditorFixture.h"
#include "editor/BankListModel.h"
#include "editor/BibleImportDialog.h"
#include "geometry/EditorGeometry.h"

#include <QPushButton>

namespace {

namespace geo = editorGeometry;

class EditorImportTest : public EditorFixture {
  protected:
    void chooseFile(const char *name)
    {
        const QString path = QStringLiteral(KORVANEL_FIXTURES "/bible/") + name;
        editor->setImportFileChooser([path] { return path; });
    }
    void runDialogWhile(BibleImportDialog::Phase phase)
    {
        for (int i = 0; i < 10000 && editor->importDialog() && editor->importDialog()->phase() == phase; ++i)
            editor->importDialog()->runSlice();
    }
};

TEST_F(EditorImportTest, ImportedVersesJoinTheListLikeAddedRowsAndAreWrittenOnClosing)
{
    folder.write("Bible.KVD", fileBytes({"항상 기뻐하라;데살로니가전서;5;16;", ""}));
    open(0);
    chooseFile("bible.csv");
    // The button lies right of 삭제, in the room the bank buttons leave free.
    EXPECT_GE(geo::kImportButton.left, geo::kDeleteButton.left + geo::kDeleteButton.width);
    clickCentreOf(geo::kImportButton);
    ASSERT_TRUE(editor->importDialog());
    runDialogWhile(BibleImportDialog::Phase::Reading);
    ASSERT_EQ(editor->importDialog()->phase(), BibleImportDialog::Phase::Choosing);
    editor->importDialog()->selectBooks({0, 1});
    EXPECT_EQ(editor->importDialog()->chosenVerseCount(), 3);
    editor->importDialog()->confirmButton()->click();
    runDialogWhile(BibleImportDialog::Phase::Importing);

    const BankRows &rows = editor->bankModel()->rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].sequence, "0002");
    EXPECT_EQ(rows[3].sequence, "0004");
    EXPECT_EQ(rows[3].entry, (VerseEntry{"여호와는 나의 목자시니, 내가 부족함이 없으리로다", "시편", "23", "1"}));

    editor->importDialog()->confirmButton()->click(); // 확인 closes the dialog
    clickCentreOf(geo::kCancelButton);                // 취소 writes the bank
    EXPECT_EQ(folder.read("Bible.KVD"),
              fileBytes({"항상 기뻐하라;데살로니가전서;5;16;", "예수께서 눈물을 흘리시더라;요한복음;11;35;",
                         "이에 유대인들이 말하되 \"보라 그를 어떻게 사랑하였는가\" 하며;요한복음;11;36;",
                         "여호와는 나의 목자시니, 내가 부족함이 없으리로다;시편;23;1;", ""}));
}

TEST_F(EditorImportTest, NoFileChosenOrNoBibleInTheFileAddsNothing)
{
    open(0);
    editor->setImportFileChooser([] { return QString(); });
    clickCentreOf(geo::kImportButton);
    EXPECT_FALSE(editor->importDialog());

    chooseFile("not-a-bible.html");
    clickCentreOf(geo::kImportButton);
    ASSERT_TRUE(editor->importDialog());
    EXPECT_EQ(editor->importDialog()->phase(), BibleImportDialog::Phase::Failed);
    EXPECT_EQ(editor->bankModel()->rowCount(), 0);
}

} // namespace
