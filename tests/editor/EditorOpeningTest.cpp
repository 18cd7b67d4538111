/*
 * Checks what the editor shows when it opens: verse fields and twelve word boxes filled from the
 * box's entries in the globals, and the bank list read from Bible.KVD with its five columns. It
 * also checks the window title, picking a row and the tab order. Tests that open the editor
 * several times delete it between runs, which clears the fixture's pointer.
 */
#include "EditorFixture.h"
#include "editor/BankListModel.h"
#include "geometry/EditorGeometry.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace {

namespace geo = editorGeometry;

const QStringList kBankLines{"태초에 하나님이 천지를 창조하시니라;창세기;1;1;",
                             "여호와는 나의 목자시니 내가 부족함이 없으리로다;시편;23;1;",
                             "항상 기뻐하라;데살로니가전서;5;16;"};

class EditorOpeningTest : public EditorFixture {};

TEST_F(EditorOpeningTest, FillsVerseFieldsWordBoxesAndTheBankList)
{
    folder.write("Bible.KVD", fileBytes(kBankLines + QStringList{""}));
    globals.verseTable[4] = {"쉬지 말고 기도하라", "데살로니가전서", "5", "17"};
    globals.nameTable[4] = "아담;하와;가인;아벨;셋;에녹;노아;셈;함;야벳;므두셀라;라멕;";
    // Another box's words, set so it shows that only box 4's entry is used.
    globals.nameTable[3] = "다른;상자;";
    open(4);

    EXPECT_EQ(verseFields(), (QStringList{"쉬지 말고 기도하라", "데살로니가전서", "5", "17"}));
    EXPECT_EQ(words(), (QStringList{"아담", "하와", "가인", "아벨", "셋", "에녹", "노아", "셈", "함", "야벳",
                                    "므두셀라", "라멕"}));
    ASSERT_EQ(editor->bankModel()->rowCount(), 3);
    EXPECT_EQ(rowCells(1), (QStringList{"여호와는 나의 목자시니 내가 부족함이 없으리로다", "시편", "23", "1"}));
    EXPECT_FALSE(editor->message()->isVisible());

    // Box 0 top left, box 1 top right, box 11 bottom right: the word found at each
    // box's drawn place in the word panel.
    const QPoint panel = editor->layout().toPixelPoint(geo::kWordPanel.left, geo::kWordPanel.top);
    // Points in twips measured from the word panel; each is turned into pixels and added to the
    // panel's pixel origin.
    const std::pair<int, QPoint> places[] = {{0, {220, 500}}, {1, {2530, 500}}, {11, {2530, 3830}}};
    for (const auto &[index, twipsPoint] : places) {
        const QPoint at = panel + editor->layout().toPixelPoint(twipsPoint.x(), twipsPoint.y());
        EXPECT_EQ(editor->stage()->childAt(at), editor->wordBox(index)) << index;
    }
}

TEST_F(EditorOpeningTest, WordBoxesShowThePiecesBeforeTheLastSeparator)
{
    struct Case {
        QString entry;
        QStringList firstThree;
    };
    // Only pieces followed by a separator are shown: a;b gives a alone, and 베드로;;요한; keeps the
    // empty middle piece.
    const Case cases[] = {{"a;b", {"a", "", ""}}, {"", {"", "", ""}}, {"베드로;;요한;", {"베드로", "", "요한"}}};
    for (const Case &c : cases) {
        globals.nameTable[0] = c.entry;
        open(0);
        EXPECT_EQ(words().mid(0, 3), c.firstThree) << c.entry.toStdString();
        EXPECT_EQ(words().mid(3), QStringList(9, QString())) << c.entry.toStdString();
        delete editor.data();
    }
}

TEST_F(EditorOpeningTest, ListHasTheFiveColumnsWithTheNumberHidden)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    QHeaderView *header = editor->bankList()->header();
    const QStringList titles{"번호", "성경제목", "장", "절", "성경내용"};
    // 0, 1760, 560, 560 and 4800 twips.
    const int pixels[] = {0, 117, 37, 37, 320};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(editor->bankModel()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        EXPECT_EQ(header->sectionSize(column), pixels[column]) << column;
    }
    EXPECT_FALSE(editor->bankList()->rootIsDecorated());
    EXPECT_TRUE(editor->bankList()->uniformRowHeights());
}

TEST_F(EditorOpeningTest, WithoutABankTheListIsEmptyAndTheFieldsStillShowTheEntry)
{
    // The first pass has no bank file; the second has one holding only CR LF.
    for (const bool emptyFile : {false, true}) {
        if (emptyFile)
            folder.write("Bible.KVD", "\r\n");
        globals.verseTable[2] = {"범사에 감사하라", "데살로니가전서", "5", "18"};
        open(2);
        EXPECT_EQ(editor->bankModel()->rowCount(), 0);
        EXPECT_EQ(verseFields(), (QStringList{"범사에 감사하라", "데살로니가전서", "5", "18"}));
        delete editor.data();
    }
}

TEST_F(EditorOpeningTest, CaptionNamesTheBoxFromOneOnceShown)
{
    struct Case {
        int index;
        QString caption;
    };
    for (const Case &c : {Case{0, "1번 데이타 설정창"}, Case{9, "10번 데이타 설정창"}}) {
        editor = new QuestionEditor(globals, c.index, &gameScreen);
        // Before showForm the title is the generic one; after it, the title names the box as index
        // plus one.
        EXPECT_EQ(editor->windowTitle(), "문제입력창");
        editor->showForm();
        EXPECT_EQ(editor->windowTitle(), c.caption);
        delete editor.data();
    }
}

TEST_F(EditorOpeningTest, PickingARowCopiesItsCellsIntoTheVerseFieldsOnly)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    globals.verseTable[0] = {"본래", "책", "1", "2"};
    globals.nameTable[0] = "가;나;";
    open(0);

    clickRow(2);
    EXPECT_EQ(verseFields(), (QStringList{"항상 기뻐하라", "데살로니가전서", "5", "16"}));
    // The word boxes keep the box's own words, because picking a row changes only the verse
    // fields.
    EXPECT_EQ(words().mid(0, 3), (QStringList{"가", "나", ""}));
    clickRow(0);
    EXPECT_EQ(verseFields(), (QStringList{"태초에 하나님이 천지를 창조하시니라", "창세기", "1", "1"}));
}

TEST_F(EditorOpeningTest, TabGoesThroughFieldsButtonsFindBoxListThenWords)
{
    open(0);
    // Makes the editor the active window, so that focus moves and Tab presses take effect.
    QApplication::setActiveWindow(editor);
    editor->verseTextBox()->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // Fifteen Tabs from the first field give sixteen widgets in all.
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (QStringList{"verseTextBox", "bookBox", "chapterBox", "verseNumberBox", "addButton",
                                  "changeButton", "deleteButton", "Import", "saveButton", "cancelButton", "FindBox",
                                  "bankList", "wordBox(0)", "wordBox(1)", "wordBox(2)", "wordBox(3)"}));
}

} // namespace
