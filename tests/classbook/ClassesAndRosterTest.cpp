/*
 * Tests the class and roster panels of the class book using only clicks and typing, then checks
 * what the record file holds through the fixture's own store. Classes are made, renamed and
 * chosen, and empty or duplicate names are refused. Children stay in Korean alphabetical order
 * through add, rename, remove and restore. Names also arrive from the clipboard and from CSV
 * files. A second call to openBook stands for the program being opened again on the same file.
 */
#include "ClassBookFixture.h"
#include "classbook/ClassPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace {
using ClassesAndRosterTest = ClassBookFixture;
} // namespace

TEST_F(ClassesAndRosterTest, AClassMadeRenamedAndChosenIsStillChosenWhenTheWindowOpensAgain)
{
    ClassBookWindow &window = openBook();
    // These are the texts shown before any class exists. The roster's add button stays disabled
    // until a class is open.
    EXPECT_EQ(window.chosenClass()->text(), QStringLiteral("수업할 반을 골라 주세요"));
    EXPECT_EQ(window.message()->text(), QStringLiteral("반 이름을 적고 새 반을 눌러 반을 만드세요."));
    EXPECT_FALSE(window.roster().addButton()->isEnabled()) << "no roster without a class";
    makeClass(QStringLiteral("유치부"));
    makeClass(QStringLiteral("1반"));
    QTableWidget *list = window.classes().list();
    ASSERT_EQ(list->rowCount(), 2);
    // A new class is the open one.
    EXPECT_EQ(list->item(list->currentRow(), 0)->text(), QStringLiteral("1반"));

    // Clicking the cell opens 1반, so the rename below applies to 1반 and not to 유치부.
    clickCell(list, rowOf(list, QStringLiteral("1반")), 0);
    type(window.classes().nameBox(), QStringLiteral("1반 믿음"));
    click(window.classes().renameButton());
    ASSERT_GE(rowOf(list, QStringLiteral("1반 믿음")), 0);
    EXPECT_LT(rowOf(list, QStringLiteral("1반")), 0);

    QSignalSpy chosen(&window, &ClassBookWindow::classChosen);
    click(window.classes().chooseButton());
    ASSERT_EQ(chosen.size(), 1);
    // The signal carries the id of the class that is open at the moment of choosing.
    EXPECT_EQ(chosen[0][0].toLongLong(), window.classes().openClass());
    EXPECT_EQ(window.chosenClass()->text(), QStringLiteral("수업하는 반: 1반 믿음"));
    // The chosen class is shown in bold. While the open class is the chosen one, the choose button
    // is disabled and its label changes.
    EXPECT_TRUE(list->item(rowOf(list, QStringLiteral("1반 믿음")), 0)->font().bold());
    EXPECT_FALSE(list->item(rowOf(list, QStringLiteral("유치부")), 0)->font().bold());
    EXPECT_FALSE(window.classes().chooseButton()->isEnabled());
    EXPECT_EQ(window.classes().chooseButton()->text(), QStringLiteral("수업하는 반"));

    // Another class opened is not the one taught until it is chosen.
    clickCell(list, rowOf(list, QStringLiteral("유치부")), 0);
    // Once a different class is opened, the button is enabled again with its other label, and the
    // chosen class stays the same.
    EXPECT_TRUE(window.classes().chooseButton()->isEnabled());
    EXPECT_EQ(window.classes().chooseButton()->text(), QStringLiteral("이 반으로 수업"));
    EXPECT_EQ(window.chosenClass()->text(), QStringLiteral("수업하는 반: 1반 믿음"));

    // This destroys the first window. The new one takes the chosen class from the record and opens
    // it.
    ClassBookWindow &again = openBook();
    EXPECT_EQ(again.chosenClass()->text(), QStringLiteral("수업하는 반: 1반 믿음"));
    QTableWidget *listAgain = again.classes().list();
    EXPECT_EQ(listAgain->item(listAgain->currentRow(), 0)->text(), QStringLiteral("1반 믿음"));
    EXPECT_EQ(record().chosenClass(), again.classes().openClass());
}

TEST_F(ClassesAndRosterTest, ANameIsNeededAndAClassNameIsNotMadeTwice)
{
    ClassBookWindow &window = openBook();
    // The name box is empty here, so the click only sets a message.
    click(window.classes().newButton());
    EXPECT_EQ(window.message()->text(), QStringLiteral("반 이름을 적어 주세요."));
    makeClass(QStringLiteral("2반"));
    // With its spaces trimmed, " 2반 " matches 2반 and is refused. Both the list and the record
    // still hold a single class.
    makeClass(QStringLiteral(" 2반 "));
    EXPECT_EQ(window.message()->text(), QStringLiteral("같은 이름의 반이 벌써 있어요."));
    EXPECT_EQ(window.classes().list()->rowCount(), 1);
    EXPECT_EQ(record().classes().size(), 1);
    // Nor does a rename take another class's name.
    makeClass(QStringLiteral("3반"));
    // makeClass leaves 3반 open, so this rename tries to give 3반 the name 2반.
    type(window.classes().nameBox(), QStringLiteral("2반"));
    click(window.classes().renameButton());
    EXPECT_EQ(window.message()->text(), QStringLiteral("같은 이름의 반이 벌써 있어요."));
    EXPECT_EQ(column(window.classes().list()), (QStringList{QStringLiteral("2반"), QStringLiteral("3반")}));
}

TEST_F(ClassesAndRosterTest, OneChildAddedRenamedRemovedAndRestoredKeepsItsPlaceInGanadaOrder)
{
    ClassBookWindow &window = openBook();
    makeClass(QStringLiteral("2반"));
    const qint64 classId = window.classes().openClass();
    // The spy is attached after the class is made, so only roster changes are counted.
    QSignalSpy changed(&window, &ClassBookWindow::rosterChanged);
    for (const char *name : {"하늘", "가은", "나래"})
        addChild(QString::fromUtf8(name));
    QTableWidget *roster = window.roster().table();
    // The children were added as 하늘, 가은, 나래, but the table lists them in ganada order.
    EXPECT_EQ(column(roster), (QStringList{QStringLiteral("가은"), QStringLiteral("나래"), QStringLiteral("하늘")}));
    // Index 1 of the recorded roster is 나래, assuming the record lists children in the same order
    // as the table.
    const qint64 naraeId = record().roster(classId)[1].id;

    // The same name again is refused, and the box keeps it to be corrected.
    addChild(QStringLiteral("하늘"));
    EXPECT_TRUE(window.message()->text().contains(QStringLiteral("같은 이름")));
    EXPECT_EQ(roster->rowCount(), 3);

    // A rename keeps the child, and moves it to its new place.
    clickCell(roster, rowOf(roster, QStringLiteral("나래")), 0);
    type(window.roster().nameBox(), QStringLiteral("하은"));
    click(window.roster().renameButton());
    EXPECT_EQ(column(roster), (QStringList{QStringLiteral("가은"), QStringLiteral("하늘"), QStringLiteral("하은")}));
    // After the rename, the order is 가은, 하늘, 하은, so the child that was 나래 now sits at index 2 and
    // keeps its id.
    EXPECT_EQ(record().roster(classId)[2].id, naraeId);

    clickCell(roster, rowOf(roster, QStringLiteral("가은")), 0);
    click(window.roster().removeButton());
    EXPECT_EQ(column(roster), (QStringList{QStringLiteral("하늘"), QStringLiteral("하은")}));
    EXPECT_EQ(recordedNames(classId), (QStringList{QStringLiteral("하늘"), QStringLiteral("하은")}));
    // With withRemoved, the list counts 가은 along with the two children still present.
    EXPECT_EQ(recordedNames(classId, true).size(), 3) << "a removed child is hidden, not deleted";

    click(window.roster().showRemovedButton());
    // While removed children are shown, they appear with a (뺌) suffix after the name.
    const int removedRow = rowOf(roster, QStringLiteral("가은 (뺌)"));
    ASSERT_GE(removedRow, 0);
    clickCell(roster, removedRow, 0);
    // Remove is disabled for a child that is already removed. Restore is the button that applies.
    EXPECT_FALSE(window.roster().removeButton()->isEnabled());
    click(window.roster().restoreButton());
    // The second click hides removed rows again, so the table can be compared with the record's
    // list of present children.
    click(window.roster().showRemovedButton());
    EXPECT_EQ(column(roster), (QStringList{QStringLiteral("가은"), QStringLiteral("하늘"), QStringLiteral("하은")}));
    EXPECT_EQ(recordedNames(classId), column(roster));
    // Whoever plays with the class heard of every change but the refused one.
    EXPECT_EQ(changed.size(), 6);
    for (const QList<QVariant> &signal : std::as_const(changed))
        EXPECT_EQ(signal[0].toLongLong(), classId);
}

TEST_F(ClassesAndRosterTest, APastedSpreadsheetColumnAddsItsNewNamesOnce)
{
    ClassBookWindow &window = openBook();
    makeClass(QStringLiteral("유년부"));
    addChild(QStringLiteral("이도윤"));
    // A header, a second column, a blank line, spaces round a name and a name twice.
    QApplication::clipboard()->setText(
        QStringLiteral("이름\t나이\r\n 김하늘 \t7\r\n\r\n이도윤\t8\r\n박서준\t7\r\n김하늘\t7\r\n"));
    // The header row and the second column are dropped, the blank line is skipped and spaces are
    // trimmed. The repeated 김하늘 counts once and the existing 이도윤 is left as it is, giving 2 added
    // and 1 kept.
    click(window.roster().pasteButton());
    EXPECT_EQ(column(window.roster().table()),
              (QStringList{QStringLiteral("김하늘"), QStringLiteral("박서준"), QStringLiteral("이도윤")}));
    EXPECT_EQ(window.message()->text(), QStringLiteral("2명을 명단에 넣었어요. 이미 있는 이름 1명은 그대로 두었어요."));
    EXPECT_EQ(recordedNames(window.classes().openClass()).size(), 3);

    // The clipboard holds only whitespace, so no name is found.
    QApplication::clipboard()->setText(QStringLiteral("\n \n"));
    click(window.roster().pasteButton());
    EXPECT_EQ(window.message()->text(), QStringLiteral("넣을 이름을 찾지 못했어요."));
}

TEST_F(ClassesAndRosterTest, ACsvFileOfNamesIsReadInEitherKoreanEncoding)
{
    struct Case {
        const char *className;
        QByteArray bytes;
        QStringList names;
    };
    // The name column is second, after a header. The quoted field keeps its comma, giving the
    // single name "한, 서연".
    const QString withHeader = QStringLiteral("번호,이름,생일\r\n1,최지우,3월\r\n2,\"한, 서연\",5월\r\n");
    const QStringList headerNames{QStringLiteral("최지우"), QStringLiteral("한, 서연")};
    const QList<Case> cases{
        {"UTF-8", QByteArray("\xEF\xBB\xBF") + withHeader.toUtf8(), headerNames},
        {"CP949", cp949(withHeader), headerNames},
        {"첫 열",
         QStringLiteral("정민준,7\n강하윤,8\n").toUtf8(),
         {QStringLiteral("강하윤"), QStringLiteral("정민준")}},
    };
    ClassBookWindow &window = openBook();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        // Each case gets a class of its own, so its roster starts empty and the expected list is
        // exactly what the file added.
        makeClass(QString::fromUtf8(c.className));
        folder.write(QStringLiteral("names.csv"), c.bytes);
        // The fixture's chooser returns this path when csvButton is clicked.
        csvToRead = folder.file(QStringLiteral("names.csv"));
        click(window.roster().csvButton());
        EXPECT_EQ(column(window.roster().table()), c.names);
        EXPECT_EQ(recordedNames(window.classes().openClass()), c.names);
    }
    // A file past the readers' bound is not read at all.
    makeClass(QStringLiteral("큰 파일"));
    // Each copy of the text is 17 bytes in UTF-8: 6 for 이름, 9 for 김하늘 and 2 newlines. Repeated
    // 100000 times, that makes 1,700,000 bytes, past the 1 MB the message names.
    folder.write(QStringLiteral("names.csv"), QStringLiteral("이름\n김하늘\n").toUtf8().repeated(100000));
    click(window.roster().csvButton());
    EXPECT_EQ(window.message()->text(), QStringLiteral("너무 길어서 읽지 않았어요. 1 MB까지 읽어요."));
    EXPECT_EQ(window.roster().table()->rowCount(), 0);

    // A dialog closed without a file reads nothing.
    csvToRead.clear();
    // The message is cleared first, so an empty message after the click shows that the click set
    // none.
    window.message()->clear();
    click(window.roster().csvButton());
    EXPECT_EQ(window.message()->text(), QString());
}
