/*
 * Tests importing verses from a file into the bank through BibleImportDialog. The dialog reads the
 * file, lets books be chosen and then imports them, or stops in Failed; each phase is driven by
 * calling runSlice directly instead of waiting on the event loop. The file is picked by replacing
 * the editor's file chooser. Imported verses are appended like added rows, verses already in the
 * bank are skipped and counted, and a cancel at any point leaves the bank as it was.
 */
#include "EditorFixture.h"
#include "editor/BankListModel.h"
#include "editor/BibleImportDialog.h"
#include "geometry/EditorGeometry.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

namespace geo = editorGeometry;

class EditorImportTest : public EditorFixture {
  protected:
    void chooseFile(const char *name)
    {
        const QString path = QStringLiteral(KORVANEL_FIXTURES "/bible/") + name;
        // The chooser returns this path in place of asking the user for a file.
        editor->setImportFileChooser([path] { return path; });
    }
    void runDialogWhile(BibleImportDialog::Phase phase)
    {
        // Runs slices until the phase changes or the dialog is gone; the cap of 10000 keeps a
        // dialog stuck in one phase from hanging the test.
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
    // The first two books of the file give three verses, two of 요한복음 11 and one of 시편 23, as the
    // rows below show.
    editor->importDialog()->selectBooks({0, 1});
    EXPECT_EQ(editor->importDialog()->chosenVerseCount(), 3);
    editor->importDialog()->confirmButton()->click();
    runDialogWhile(BibleImportDialog::Phase::Importing);

    const BankRows &rows = editor->bankModel()->rows();
    ASSERT_EQ(rows.size(), 4);
    // Imported rows take the sequence numbers that follow the existing row, 0002 to 0004.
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
    // An empty path means no file was chosen, and no dialog opens.
    editor->setImportFileChooser([] { return QString(); });
    clickCentreOf(geo::kImportButton);
    EXPECT_FALSE(editor->importDialog());

    chooseFile("not-a-bible.html");
    clickCentreOf(geo::kImportButton);
    ASSERT_TRUE(editor->importDialog());
    // A file with no verses still opens the dialog, but in Failed, and the bank stays empty.
    EXPECT_EQ(editor->importDialog()->phase(), BibleImportDialog::Phase::Failed);
    EXPECT_EQ(editor->bankModel()->rowCount(), 0);
}

TEST_F(EditorImportTest, VersesTheBankHoldsAlreadyAreSkippedAndCounted)
{
    const QByteArray bank = fileBytes({"예수께서 눈물을 흘리시더라;요한복음;11;35;", ""});
    folder.write("Bible.KVD", bank);
    open(0);
    chooseFile("bible.csv");
    clickCentreOf(geo::kImportButton);
    runDialogWhile(BibleImportDialog::Phase::Reading);
    editor->importDialog()->selectBooks({0, 1});
    editor->importDialog()->confirmButton()->click();
    runDialogWhile(BibleImportDialog::Phase::Importing);

    // 요한복음 11:35 is there once; the other two verses join it.
    const BankRows &rows = editor->bankModel()->rows();
    ASSERT_EQ(rows.size(), 3);
    // The existing 11:35 stays row 0, and 11:36 and then 시편 follow it.
    EXPECT_EQ(rows[1].entry.verse, "36");
    EXPECT_EQ(rows[2].entry.book, "시편");
    EXPECT_TRUE(editor->importDialog()->message().contains(QStringLiteral("2개 구절을 목록에 추가했습니다")));
    EXPECT_TRUE(
        editor->importDialog()->message().contains(QStringLiteral("1개 구절은 이미 목록에 있어 건너뛰었습니다")));

    // Importing the same file again adds nothing.
    editor->importDialog()->confirmButton()->click();
    // Flushes the closed dialog's deferred deletion before the button opens a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickCentreOf(geo::kImportButton);
    runDialogWhile(BibleImportDialog::Phase::Reading);
    editor->importDialog()->selectBooks({0, 1});
    editor->importDialog()->confirmButton()->click();
    runDialogWhile(BibleImportDialog::Phase::Importing);
    EXPECT_EQ(editor->bankModel()->rowCount(), 3);
    // All three verses are now in the bank, so all three are counted as skipped.
    EXPECT_TRUE(editor->importDialog()->message().contains(QStringLiteral("3개 구절은 이미 목록에 있어")));
}

TEST_F(EditorImportTest, CancellingAtAnyPointOfALongImportLeavesTheBankAsItWas)
{
    QByteArray csv = "book,chapter,verse,text\n";
    // 3000 verses in 30 books of 100, each book in 5 chapters of 20; for example, i = 123 gives
    // book 2, chapter 1 + 6 % 5 = 2, verse 4.
    for (int i = 0; i < 3000; ++i)
        csv += QByteArray::number(1 + i / 100) + "," + QByteArray::number(1 + i / 20 % 5) + "," +
               QByteArray::number(1 + i % 20) + ",태초에 하나님이 천지를 창조하시니라\n";
    const QByteArray bank =
        fileBytes({"항상 기뻐하라;데살로니가전서;5;16;", "쉬지 말고 기도하라;데살로니가전서;5;17;", ""});
    // Where the cancel comes: slices of reading, the choice, then slices of importing
    // (30 of each with 100 verses a slice), up to the last slice before the end.
    const struct {
        BibleImportDialog::Phase phase;
        int slices;
    } points[] = {{BibleImportDialog::Phase::Reading, 0},    {BibleImportDialog::Phase::Reading, 1},
                  {BibleImportDialog::Phase::Reading, 17},   {BibleImportDialog::Phase::Choosing, 0},
                  {BibleImportDialog::Phase::Importing, 0},  {BibleImportDialog::Phase::Importing, 1},
                  {BibleImportDialog::Phase::Importing, 15}, {BibleImportDialog::Phase::Importing, 29}};
    for (const auto &point : points) {
        SCOPED_TRACE(testing::Message() << "phase " << int(point.phase) << ", slice " << point.slices);
        folder.write("Bible.KVD", bank);
        folder.write("whole.csv", csv);
        open(0);
        // Each pass writes both files again and opens a new editor, because the previous pass
        // closed its editor with Cancel.
        editor->setImportFileChooser([this] { return folder.file("whole.csv"); });
        clickCentreOf(geo::kImportButton);
        BibleImportDialog *dialog = editor->importDialog();
        ASSERT_TRUE(dialog);
        // Set before any slice runs, so that the slice counts in points fall where intended.
        dialog->setSliceBudget(100);
        if (point.phase != BibleImportDialog::Phase::Reading) {
            runDialogWhile(BibleImportDialog::Phase::Reading);
            ASSERT_EQ(dialog->phase(), BibleImportDialog::Phase::Choosing);
            dialog->selectBooks({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
            ASSERT_EQ(dialog->chosenVerseCount(), 3000);
        }
        if (point.phase == BibleImportDialog::Phase::Importing)
            dialog->confirm();
        for (int i = 0; i < point.slices; ++i)
            dialog->runSlice();
        // Confirms the cancel comes inside the intended phase; for example, 29 import slices still
        // leave the last of 30 to run.
        ASSERT_EQ(dialog->phase(), point.phase);
        dialog->reject();
        // Lets the rejection take effect before the bank is checked.
        QCoreApplication::processEvents();
        // Only the two original rows remain, wherever the cancel came.
        EXPECT_EQ(editor->bankModel()->rowCount(), 2);
        clickCentreOf(geo::kCancelButton); // 취소 writes the bank
        ASSERT_TRUE(editorGone());
        EXPECT_EQ(folder.read("Bible.KVD"), bank);
    }
}

} // namespace
