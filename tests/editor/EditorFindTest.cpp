/*
 * Checks the find box against a bank of six verses. Typed queries narrow the list and its count
 * label, and edits made through a filtered list reach the right bank rows. It also checks that the
 * box covers no other control, that an unknown book name is reported in place of the count, and
 * that the tooltip holds the whole query. Rows shown are read through the list's own model, which
 * is the filtered view, while rowCells and bankModel read the bank itself, so the two can be
 * compared row for row.
 */
#include "EditorFixture.h"
#include "editor/BankFilterModel.h"
#include "editor/BankListModel.h"
#include "geometry/EditorGeometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

namespace geo = editorGeometry;

// Bank rows 0 to 5; 요한복음 appears under its full name in row 1 and as 요 in row 3, and 데살로니가전서 holds
// rows 2 and 5.
const QStringList kBankLines{"태초에 하나님이 천지를 창조하시니라;창세기;1;1;",
                             "하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니;요한복음;3;16;",
                             "항상 기뻐하라;데살로니가전서;5;16;",
                             "하나님이 그 아들을 세상에 보내신 것은;요;3;17;",
                             "사랑하지 아니하는 자는 하나님을 알지 못하나니;요일;4;8;",
                             "쉬지 말고 기도하라;데살로니가전서;5;17;"};

class EditorFindTest : public EditorFixture {
  protected:
    // Clears the box first, so each query is typed from empty and no earlier text is left over.
    void find(const QString &typed)
    {
        editor->findBox()->clear();
        typeInto(editor->findBox(), typed);
    }
    // Counts rows of the filtered view, not of the bank.
    int shownRows() const { return editor->bankList()->model()->rowCount(); }
    QString shownText(int row) const
    {
        return editor->bankList()->model()->index(row, BankListModel::TextColumn).data().toString();
    }
    // Fills the four verse fields in the order text, book, chapter, verse, clearing each before
    // typing.
    void typeVerse(const QString &text, const QString &book, const QString &chapter, const QString &verse)
    {
        for (const auto &[box, typed] :
             {std::pair{editor->verseTextBox(), text}, std::pair{editor->bookBox(), book},
              std::pair{editor->chapterBox(), chapter}, std::pair{editor->verseNumberBox(), verse}}) {
            box->clear();
            typeInto(box, typed);
        }
    }
};

} // namespace

TEST_F(EditorFindTest, TypingFiltersTheListAndShowsHowManyRowsMatch)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    // With an empty query every bank row counts, so the label reads 6구절.
    EXPECT_EQ(editor->findCount()->text(), "6구절");
    const struct {
        const char *typed;
        QStringList texts;
    } cases[] = {
        {"요 3:16", {"하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니"}},
        {"요한복음 3장",
         {"하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니", "하나님이 그 아들을 세상에 보내신 것은"}},
        {"살전 5:16-17", {"항상 기뻐하라", "쉬지 말고 기도하라"}},
        {"사랑 하나님",
         {"하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니", "사랑하지 아니하는 자는 하나님을 알지 못하나니"}},
        {"ㅎㅅ ㄱㅃ", {"항상 기뻐하라"}},
        {"요 0:1", {}},
    };
    // Expected texts are in bank order; for example, 요한복음 3장 expects rows 1 and 3, although row 3
    // names its book only as 요.
    for (const auto &c : cases) {
        find(QString::fromUtf8(c.typed));
        QStringList texts;
        for (int row = 0; row < shownRows(); ++row)
            texts.append(shownText(row));
        EXPECT_EQ(texts, c.texts) << c.typed;
        // The label follows the filter even when nothing matches: after 요 0:1 it reads 0구절.
        EXPECT_EQ(editor->findCount()->text(), QStringLiteral("%1구절").arg(c.texts.size())) << c.typed;
    }
    // Esc empties the box: the whole bank again.
    QTest::keyClick(editor->findBox(), Qt::Key_Escape);
    EXPECT_TRUE(editor->findBox()->text().isEmpty());
    EXPECT_EQ(shownRows(), 6);
    EXPECT_EQ(editor->findCount()->text(), "6구절");
}

TEST_F(EditorFindTest, AddModifyAndDeleteActOnTheRightBankRowsWhileFiltered)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    find(QStringLiteral("요 3"));
    // 요 3 shows bank rows 1 and 3, so shown row 1 is bank row 3.
    ASSERT_EQ(shownRows(), 2);

    // A found row goes into the verse fields as any row does.
    clickRow(1);
    EXPECT_EQ(verseFields(), (QStringList{"하나님이 그 아들을 세상에 보내신 것은", "요", "3", "17"}));
    typeVerse("하나님이 그 아들을 세상에 보내신 것은 세상을 심판하려 하심이 아니요", "요한복음", "3", "17");
    clickCentreOf(geo::kChangeButton);
    // The change reaches bank row 3, the row behind shown row 1, and the filtered list shows the
    // new text in the same place.
    EXPECT_EQ(rowCells(3), (QStringList{"하나님이 그 아들을 세상에 보내신 것은 세상을 심판하려 하심이 아니요",
                                        "요한복음", "3", "17"}));
    EXPECT_EQ(shownText(1), rowCells(3)[0]);

    // Added while filtered: at the end of the bank, and in the list as it matches.
    typeVerse("또 모세가 광야에서 뱀을 든 것 같이", "요한복음", "3", "14");
    clickCentreOf(geo::kAddButton);
    // The new row goes to the end of the bank as its seventh row with sequence 0007, and it joins
    // the list because 요한복음 3 matches, which makes 3 rows shown.
    EXPECT_EQ(editor->bankModel()->rowCount(), 7);
    EXPECT_EQ(editor->bankModel()->rows()[6].sequence, "0007");
    EXPECT_EQ(shownRows(), 3);
    EXPECT_EQ(editor->findCount()->text(), "3구절");

    find(QStringLiteral("기도"));
    ASSERT_EQ(shownRows(), 1);
    clickRow(0);
    // 기도 matches only bank row 5, so deleting the one shown row takes the bank from 7 rows to 6.
    pressDelete();
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(editor->bankModel()->rowCount(), 6);

    // A modify that takes a row out of what the box finds.
    find(QStringLiteral("창 1:1"));
    clickRow(0);
    typeVerse("태초에 하나님이 천지를 창조하시니라", "창세기", "1", "2");
    clickCentreOf(geo::kChangeButton);
    // With verse 2 the row no longer matches 창 1:1, so it leaves the list but stays in the bank.
    EXPECT_EQ(shownRows(), 0);

    // Written in bank order with the numbers the rows had, filter or not.
    clickCentreOf(geo::kSaveButton);
    ASSERT_TRUE(editorGone());
    // Row 0 now ends in verse 2, row 3 has its longer text, the deleted verse is gone and the
    // added verse is last; the empty last element adds one more CR LF.
    EXPECT_EQ(folder.read("Bible.KVD"),
              fileBytes({"태초에 하나님이 천지를 창조하시니라;창세기;1;2;",
                         "하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니;요한복음;3;16;",
                         "항상 기뻐하라;데살로니가전서;5;16;",
                         "하나님이 그 아들을 세상에 보내신 것은 세상을 심판하려 하심이 아니요;요한복음;3;17;",
                         "사랑하지 아니하는 자는 하나님을 알지 못하나니;요일;4;8;",
                         "또 모세가 광야에서 뱀을 든 것 같이;요한복음;3;14;", ""}));
}

TEST_F(EditorFindTest, TheSameEditsWithAndWithoutAFilterWriteTheSameBytes)
{
    // Filtered: pick, modify, delete.
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    // This query shows bank rows 2 and 5, so shown rows 1 and 0 are the same rows that the second
    // run picks as 5 and 2.
    find(QStringLiteral("데살로니가전서 5"));
    ASSERT_EQ(shownRows(), 2);
    clickRow(1);
    typeVerse("쉬지 말고 기도하라", "데살로니가전서", "5", "17절");
    clickCentreOf(geo::kChangeButton);
    clickRow(0);
    pressDelete();
    // Cancel writes the bank as well, so each run leaves a file to compare.
    clickCentreOf(geo::kCancelButton);
    ASSERT_TRUE(editorGone());
    const QByteArray filtered = folder.read("Bible.KVD");

    // The same rows picked in the whole list.
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    clickRow(5);
    typeVerse("쉬지 말고 기도하라", "데살로니가전서", "5", "17절");
    clickCentreOf(geo::kChangeButton);
    clickRow(2);
    pressDelete();
    clickCentreOf(geo::kCancelButton);
    ASSERT_TRUE(editorGone());
    EXPECT_EQ(filtered, folder.read("Bible.KVD"));
    // Both runs deleted bank row 2, the verse checked for here.
    EXPECT_FALSE(filtered.contains(cp949(QStringLiteral("항상 기뻐하라"))));
}

TEST_F(EditorFindTest, TheFindBoxHidesNoControlOfTheDesign)
{
    open(0);
    const QRect box = editor->findBox()->geometry();
    for (QWidget *control :
         std::initializer_list<QWidget *>{editor->bankList(), editor->cancelButton(), editor->saveButton(),
                                          editor->addButton(), editor->changeButton(), editor->deleteButton(),
                                          editor->importButton(), editor->verseTextBox()->parentWidget(),
                                          editor->wordBox(0)->parentWidget(), editor->message()->parentWidget()}) {
        // Each control's rectangle is mapped into the stage's coordinates before it is compared
        // with the box; for the verse fields, the word boxes and the message, it is their panel
        // that is checked.
        const QRect rect(control->parentWidget()->mapTo(editor->stage(), control->pos()), control->size());
        EXPECT_FALSE(box.intersects(rect)) << control->objectName().toStdString();
    }
    // A click anywhere on it, the count included, lands in the box.
    for (const auto &[left, top] :
         {std::pair{geo::kFindBox.left + 30, geo::kFindBox.top + 30},
          std::pair{geo::kFindBox.left + geo::kFindBox.width - 60, geo::kFindBox.top + geo::kFindBox.height / 2}}) {
        clickAt(left, top);
        EXPECT_EQ(editor->focusWidget(), editor->findBox());
        // Moves focus away before the next click, so each click has to bring focus back to the box
        // by itself.
        editor->verseTextBox()->setFocus();
    }
}

TEST_F(EditorFindTest, ABookNameThatNamesNoBookIsSaidInTheCountsPlace)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    // 요한 begins several book names but is none of them, so no row is shown, 책 이름? takes the
    // count's place, and the tooltip lists the names it could mean.
    find(QStringLiteral("요한 3:16"));
    EXPECT_EQ(shownRows(), 0);
    EXPECT_EQ(editor->findCount()->text(), "책 이름?");
    EXPECT_TRUE(editor->findBox()->toolTip().contains("요한복음, 요한일서, 요한이서, 요한삼서, 요한계시록"))
        << editor->findBox()->toolTip().toStdString();

    // English names and abbreviations find the Korean rows.
    const struct {
        const char *typed;
        QStringList texts;
    } cases[] = {
        {"John 3:16", {"하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니"}},
        {"Jn 3:16", {"하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니"}},
        {"1 Jn 4:8", {"사랑하지 아니하는 자는 하나님을 알지 못하나니"}},
        {"1 Thess 5", {"항상 기뻐하라", "쉬지 말고 기도하라"}},
    };
    for (const auto &c : cases) {
        find(QString::fromUtf8(c.typed));
        QStringList shown;
        for (int row = 0; row < shownRows(); ++row)
            shown.append(shownText(row));
        EXPECT_EQ(shown, c.texts) << c.typed;
        EXPECT_EQ(editor->findCount()->text(), QStringLiteral("%1구절").arg(c.texts.size())) << c.typed;
        // No text containing 책인지 stays in the tooltip once a known book name is typed.
        EXPECT_FALSE(editor->findBox()->toolTip().contains("책인지")) << c.typed;
    }
}

TEST_F(EditorFindTest, TheTooltipShowsALongQueryWhole)
{
    folder.write("Bible.KVD", fileBytes(kBankLines));
    open(0);
    const QString query = QStringLiteral("하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니");
    find(query);
    ASSERT_EQ(shownRows(), 1);
    // The box is too narrow for it: its start has scrolled out of sight.
    EXPECT_GT(editor->findBox()->fontMetrics().horizontalAdvance(query), editor->findBox()->width());
    EXPECT_TRUE(editor->findBox()->toolTip().contains("찾는 말: " + query))
        << editor->findBox()->toolTip().toStdString();

    QTest::keyClick(editor->findBox(), Qt::Key_Escape);
    // After Esc empties the box, the tooltip no longer carries the 찾는 말 line.
    EXPECT_FALSE(editor->findBox()->toolTip().contains("찾는 말")) << editor->findBox()->toolTip().toStdString();
}
