/*
 * Checks what Save, Cancel and closing by the window system write and keep. SetUp writes a verse
 * set, a name set and a bank, loads both sets into globals, and snapshots them in loaded so tests
 * can prove the tables are untouched. Save puts the fields into both tables and all three files;
 * Cancel and close write only the bank and discard field edits. A failed write keeps the editor
 * open with a message naming the file and leaves files and tables as they were. After a failed
 * bank write on cancel, a second cancel leaves. The opening screen stays disabled until the editor
 * goes.
 */
#include "EditorFixture.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionSetFile.h"
#include "editor/BankListModel.h"
#include "geometry/EditorGeometry.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

namespace geo = editorGeometry;

const QStringList kVerseLines{"태초에 하나님이 천지를 창조하시니라;창세기;1;1;",
                              "항상 기뻐하라;데살로니가전서;5;16;",
                              "쉬지 말고 기도하라;데살로니가전서;5;17;",
                              "범사에 감사하라;데살로니가전서;5;18;",
                              "여호와는 나의 목자시니;시편;23;1;",
                              "하나님은 사랑이시라;요한일서;4;8;",
                              "내게 능력 주시는 자 안에서;빌립보서;4;13;",
                              "예수 그리스도는 어제나 오늘이나;히브리서;13;8;",
                              "너희는 세상의 빛이라;마태복음;5;14;",
                              "나는 길이요 진리요 생명이니;요한복음;14;6;"};
// Name lines hold two or three words, one holds "a;b" without a trailing separator, and one is
// empty. Saving writes twelve fields per line.
const QStringList kNameLines{
    "아브라함;이삭;야곱;", "베드로;안드레;", "예루살렘;베들레헴;", "아담;하와;가인;", "a;b", "",
    "르우벤;시므온;",      "애굽;바벨론;",   "엘리;사무엘;",       "마리아;마르다;"};
const QStringList kBankLines{"하나님이 세상을 이처럼 사랑하사;요한복음;3;16;", "항상 기뻐하라;데살로니가전서;5;16;"};

class EditorClosingTest : public EditorFixture {
  protected:
    void SetUp() override
    {
        folder.write("QST.KVD", fileBytes(kVerseLines + QStringList{""}));
        folder.write("QST2.KVD", fileBytes(kNameLines + QStringList{""}));
        folder.write("Bible.KVD", fileBytes(kBankLines + QStringList{""}));
        // Both set files are read into globals here; the copy in loaded is the reference every
        // later table check uses.
        loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
        loaded = globals;
    }
    void type(QLineEdit *box, const QString &text)
    {
        box->clear();
        typeInto(box, text);
    }
    void save() { clickCentreOf(geo::kSaveButton); }
    void cancel() { clickCentreOf(geo::kCancelButton); }
    void expectTablesAsLoaded() const
    {
        EXPECT_EQ(globals.verseTable, loaded.verseTable);
        EXPECT_EQ(globals.nameTable, loaded.nameTable);
    }
    // Messages show paths with native separators, so expected path text is converted the same way.
    QString shownPath(const QString &name) const { return QDir::toNativeSeparators(folder.file(name)); }

    QuizGlobals loaded;
};

TEST_F(EditorClosingTest, SaveWritesTheBoxIntoBothSetsAndAllThreeFiles)
{
    open(3);
    type(editor->verseTextBox(), "나는 포도나무요 너희는 가지라");
    type(editor->bookBox(), "요한복음");
    type(editor->chapterBox(), " 15");
    type(editor->verseNumberBox(), "5 ");
    // Word boxes are written trimmed: "  다윗 " becomes 다윗, while 솔 로몬 keeps its inner space. The
    // verse boxes keep " 15" and "5 " as typed. Empty boxes stay as empty fields up to the
    // twelfth, 엘리야.
    type(editor->wordBox(0), "  다윗 ");
    type(editor->wordBox(1), "솔 로몬");
    type(editor->wordBox(2), "");
    type(editor->wordBox(11), "엘리야");
    clickCentreOf(geo::kAddButton); // the bank is written too, with its new row
    save();

    QStringList verses = kVerseLines;
    verses[3] = "나는 포도나무요 너희는 가지라;요한복음; 15;5 ;";
    QStringList names = kNameLines;
    names[3] = "다윗;솔 로몬;;;;;;;;;;엘리야;";
    EXPECT_EQ(folder.read("QST.KVD"), fileBytes(verses + QStringList{""}));
    EXPECT_EQ(folder.read("QST2.KVD"), fileBytes(names + QStringList{""}));
    EXPECT_EQ(folder.read("Bible.KVD"),
              fileBytes(kBankLines + QStringList{"나는 포도나무요 너희는 가지라;요한복음; 15;5 ;", ""}));
    EXPECT_EQ(globals.verseTable[3], (VerseEntry{"나는 포도나무요 너희는 가지라", "요한복음", " 15", "5 "}));
    EXPECT_EQ(globals.nameTable[3], names[3]);
    EXPECT_EQ(globals.nameTable[2], kNameLines[2]);
    EXPECT_TRUE(gameScreen.isEnabled());
    EXPECT_TRUE(editorGone());
}

TEST_F(EditorClosingTest, SaveWithoutChangeRewritesEveryFileInTheEditorsForm)
{
    // Set files as another program left them: UTF-8, twelve lines, no final empty line;
    // a bank as this program writes it.
    QStringList twelve = kVerseLines + QStringList{"11;11;11;11;", "12;12;12;12;"};
    // The set files are UTF-8, joined by CRLF with no final empty line, and the verse set has
    // twelve lines. The save below must rewrite them in the editor's form, with the verse set cut
    // back to the ten lines listed.
    folder.write("QST.KVD", (twelve.join("\r\n")).toUtf8());
    folder.write("QST2.KVD", (kNameLines.join("\r\n")).toUtf8());
    // The bank is saved through saveBank, so it is already in the editor's form and must come back
    // byte for byte.
    BankRows rows = parseBank(u"가;나;다;라;\r\n;;;;\r\n 앞에 빈칸;책;1;2;\r\n");
    ASSERT_TRUE(saveBank(folder.file("Bible.KVD"), rows).ok);
    const QByteArray bank = folder.read("Bible.KVD");

    open(4); // "a;b": only a is shown
    save();

    QStringList names = kNameLines;
    // Only the shown word is kept, padded to twelve fields, so b is lost.
    names[4] = "a;;;;;;;;;;;;";
    EXPECT_EQ(folder.read("QST.KVD"), fileBytes(kVerseLines + QStringList{""}));
    EXPECT_EQ(folder.read("QST2.KVD"), fileBytes(names + QStringList{""}));
    EXPECT_EQ(folder.read("Bible.KVD"), bank);
    EXPECT_EQ(globals.nameTable[4], "a;;;;;;;;;;;;");
}

TEST_F(EditorClosingTest, CancelWritesOnlyTheBankAndForgetsTheFields)
{
    const QByteArray verseSet = kVerseLines.join("\n").toUtf8(); // a rewrite would change these bytes
    folder.write("QST.KVD", verseSet);
    open(0);
    type(editor->verseTextBox(), "버려질 말씀");
    type(editor->wordBox(0), "버려질 단어");
    clickCentreOf(geo::kAddButton);
    cancel();

    EXPECT_EQ(folder.read("QST.KVD"), verseSet);
    EXPECT_EQ(folder.read("QST2.KVD"), fileBytes(kNameLines + QStringList{""}));
    EXPECT_EQ(folder.read("Bible.KVD"), fileBytes(kBankLines + QStringList{"버려질 말씀;창세기;1;1;", ""}));
    expectTablesAsLoaded();
    EXPECT_TRUE(gameScreen.isEnabled());
    EXPECT_TRUE(editorGone());
}

TEST_F(EditorClosingTest, OnlyTheOpeningScreenIsDisabledWhileOpen)
{
    QWidget otherScreen;
    open(0);
    // Only gameScreen is disabled; another widget stays enabled, and so does the editor.
    EXPECT_FALSE(gameScreen.isEnabled());
    EXPECT_TRUE(otherScreen.isEnabled());
    EXPECT_TRUE(editor->isEnabled());
    cancel();
    EXPECT_TRUE(gameScreen.isEnabled());
}

TEST_F(EditorClosingTest, ClosingByTheWindowSystemIsACancel)
{
    open(5);
    type(editor->verseTextBox(), "새 말씀");
    clickCentreOf(geo::kAddButton);
    type(editor->wordBox(0), "버려질 단어");
    EXPECT_TRUE(editor->close()); // what Alt+F4 does

    EXPECT_EQ(folder.read("Bible.KVD"), fileBytes(kBankLines + QStringList{"새 말씀;요한일서;4;8;", ""}));
    EXPECT_EQ(folder.read("QST2.KVD"), fileBytes(kNameLines + QStringList{""}));
    expectTablesAsLoaded();
    EXPECT_TRUE(gameScreen.isEnabled());
    EXPECT_TRUE(editorGone());
}

TEST_F(EditorClosingTest, RefusedCharactersAreDroppedTypedOrPastedWithAHint)
{
    // What the window fills in itself is kept to storable text without a hint.
    globals.verseTable[0].book = "ก창세기";
    open(0);
    EXPECT_EQ(editor->bookBox()->text(), "창세기");
    EXPECT_FALSE(editor->message()->isVisible());

    // ';' separates fields in these files, so typing it drops it and shows a hint naming it.
    type(editor->verseTextBox(), "가;나");
    EXPECT_EQ(editor->verseTextBox()->text(), "가나");
    EXPECT_TRUE(editor->message()->isVisible());
    EXPECT_TRUE(editor->message()->text().contains(";"));

    type(editor->bookBox(), "ก출애굽기"); // Thai is not in code page 949
    EXPECT_EQ(editor->bookBox()->text(), "출애굽기");

    type(editor->wordBox(0), "x");
    // Pasting drops CR, LF, ';' and the emoji alike, keeping only the Korean letters.
    QGuiApplication::clipboard()->setText("다\r\n라;😀마");
    editor->wordBox(0)->paste();
    EXPECT_EQ(editor->wordBox(0)->text(), "x다라마");
    QGuiApplication::clipboard()->setText("바;사");
    type(editor->wordBox(1), "");
    // Ctrl+V goes through the same filtering as paste().
    QTest::keyClick(editor->wordBox(1), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->wordBox(1)->text(), "바사");

    save();
    QStringList names = kNameLines;
    // Only boxes 0 and 1 changed, so 야곱 from the loaded line stays in the third field.
    names[0] = "x다라마;바사;야곱;;;;;;;;;;";
    EXPECT_EQ(folder.read("QST2.KVD"), fileBytes(names + QStringList{""}));
}

TEST_F(EditorClosingTest, AFailedSaveLeavesFilesTablesAndEditorAsTheyWereUntilFixed)
{
    // The verse set can be written, the name set cannot: a folder is in its way.
    folder.write("QST2.KVD", QByteArray());
    // A folder under the name set's file name makes that write fail, while QST.KVD can still be
    // written.
    QFile::remove(folder.file("QST2.KVD"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("QST2.KVD"));
    const QByteArray verseSet = folder.read("QST.KVD");
    const QByteArray bank = folder.read("Bible.KVD");
    open(1);
    type(editor->verseTextBox(), "새 말씀");
    type(editor->wordBox(0), "새 단어");
    clickCentreOf(geo::kAddButton);
    save();

    EXPECT_FALSE(editorGone());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->message()->isVisible());
    EXPECT_TRUE(editor->message()->text().contains(shownPath("QST2.KVD"))) << editor->message()->text().toStdString();
    EXPECT_EQ(folder.read("QST.KVD"), verseSet); // put back
    // The bank's added row is not written, the tables match the snapshot, and the editor keeps its
    // fields and three bank rows.
    EXPECT_EQ(folder.read("Bible.KVD"), bank);
    expectTablesAsLoaded();
    EXPECT_FALSE(gameScreen.isEnabled());
    EXPECT_EQ(editor->verseTextBox()->text(), "새 말씀");
    EXPECT_EQ(editor->wordBox(0)->text(), "새 단어");
    EXPECT_EQ(editor->bankModel()->rowCount(), 3);

    // Fixed, the same press succeeds.
    ASSERT_TRUE(QDir(folder.path()).rmdir("QST2.KVD"));
    save();
    EXPECT_TRUE(editorGone());
    EXPECT_EQ(globals.nameTable[1], "새 단어;안드레;;;;;;;;;;;");
    EXPECT_TRUE(folder.read("QST2.KVD").startsWith(cp949("아브라함;이삭;야곱;\r\n새 단어;")));
    EXPECT_TRUE(gameScreen.isEnabled());
}

TEST_F(EditorClosingTest, ABankThatCannotBeWrittenKeepsTheEditorOpenOnceOnCancel)
{
    // Both ways of closing are tried. The first attempt fails to write the bank, and close()
    // returns false, so the editor stays. The second attempt leaves without the bank change.
    for (const bool byWindowSystem : {false, true}) {
        QFile::remove(folder.file("Bible.KVD"));
        ASSERT_TRUE(QDir(folder.path()).mkdir("Bible.KVD"));
        open(0);
        clickCentreOf(geo::kAddButton);
        if (byWindowSystem)
            EXPECT_FALSE(editor->close());
        else
            cancel();
        EXPECT_FALSE(editorGone());
        EXPECT_TRUE(editor->message()->text().contains(shownPath("Bible.KVD")));
        EXPECT_FALSE(gameScreen.isEnabled());

        // Cancelling again leaves without the bank changes.
        if (byWindowSystem)
            EXPECT_TRUE(editor->close());
        else
            cancel();
        EXPECT_TRUE(editorGone());
        EXPECT_TRUE(gameScreen.isEnabled());
        expectTablesAsLoaded();
        ASSERT_TRUE(QDir(folder.path()).rmdir("Bible.KVD"));
    }
}

TEST_F(EditorClosingTest, AReadOnlyFolderIsReportedAndChangesNothing)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a folder's permissions do not stop writing in it on Windows (its read-only flag is ignored)";
#endif
    // Write permission is taken away from owner, group and others; reading and searching the
    // folder stay possible.
    const QFile::Permissions readOnly =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions former = QFile::permissions(folder.path());
    QFile::setPermissions(folder.path(), readOnly);
    const QByteArray verseSet = folder.read("QST.KVD");
    open(2);
    type(editor->verseTextBox(), "새 말씀");
    save();
    EXPECT_TRUE(editor->message()->text().contains(shownPath("QST.KVD"))) << editor->message()->text().toStdString();
    EXPECT_FALSE(editorGone());
    EXPECT_EQ(folder.read("QST.KVD"), verseSet);
    expectTablesAsLoaded();

    // Save failed on QST.KVD; the first cancel then fails on the bank, and only the second leaves.
    cancel();
    EXPECT_TRUE(editor->message()->text().contains(shownPath("Bible.KVD")));
    EXPECT_FALSE(editorGone());
    cancel();
    EXPECT_TRUE(editorGone());
    EXPECT_TRUE(gameScreen.isEnabled());
    // Restoring the permissions lets the fixture's folder be emptied and removed afterwards.
    QFile::setPermissions(folder.path(), former);
}

} // namespace
