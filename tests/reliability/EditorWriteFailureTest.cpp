/*
 * Drives the question editor through a save that fails in each way listed in kFailures. The test
 * loads the files, snapshots the tables, breaks the folder, and records every file's bytes and the
 * folder's entries. It then types a verse and names into entry 2, adds the verse to the bank list,
 * and presses save while any size limit is held. After checking that nothing changed and that the
 * editor still holds the input, it applies the putRight step and saves again. The fixture owns the
 * folder, the globals, a parent widget, and a QPointer that lets the test see when the editor has
 * been deleted.
 */
#include "FileSizeLimit.h"
#include "TestFolder.h"
#include "WindowClicks.h"
#include "data/QuestionSetFile.h"
#include "editor/BankListModel.h"
#include "editor/QuestionEditor.h"
#include "geometry/EditorGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

namespace geo = editorGeometry;

const QStringList kFiles{"QST.KVD", "QST2.KVD", "Bible.KVD"};

// Each line is the pattern with %1 replaced by its index and ended with CR LF, then one blank line
// is added. For "이름 %1;" and 2 this gives "이름 0;\r\n이름 1;\r\n\r\n".
QByteArray lines(const QString &pattern, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += pattern.arg(i) + QStringLiteral("\r\n");
    return cp949(text + QStringLiteral("\r\n"));
}

// Small question sets and a bank many times larger, so that a disk that fills
// part-way through the save takes both sets and fails on the bank.
void writeQuestionFiles(const TestFolder &folder)
{
    folder.write("QST.KVD", lines(QStringLiteral("말씀 %1;책;1;1;"), 10));
    folder.write("QST2.KVD", lines(QStringLiteral("이름 %1;"), 10));
    // 300 long lines against 10 short ones in each set.
    folder.write("Bible.KVD", lines(QStringLiteral("하나님이 세상을 이처럼 사랑하사 %1;요한복음;3;16;"), 300));
}

const QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
// Execute bits let the folder be entered and its files read while writing stays off.
const QFile::Permissions kReadOnlyFolder = kReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
// Adding owner write lets files be created and replaced in the folder again.
const QFile::Permissions kWritableFolder = kReadOnlyFolder | QFile::WriteOwner;
const QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;

// One way a save can fail: what breaks the folder, which file the editor must
// name, what is in force while 저장하기 is pressed, and how the user puts it right.
struct WriteFailure {
    const char *name;
    std::function<void(const TestFolder &)> breakFolder;
    QString failingFile;
    // The returned limit is held only for the failing press; a null pointer means no limit.
    std::function<std::unique_ptr<FileSizeLimit>()> whileSaving;
    std::function<void(const TestFolder &)> putRight;
};

// Used by cases whose breakage is already in the folder.
std::unique_ptr<FileSizeLimit> nothing()
{
    return nullptr;
}

// The file is removed first, because mkdir fails on a name that is already taken.
void makeFolderInstead(const TestFolder &folder, const QString &name)
{
    QFile::remove(folder.file(name));
    QDir(folder.path()).mkdir(name);
}

// Each breakFolder is paired with a putRight that undoes it. The disk-full cases need no repair,
// because their limit ends with the scope around the press.
const WriteFailure kFailures[] = {
    {"ReadOnlyFolder", [](const TestFolder &f) { QFile::setPermissions(f.path(), kReadOnlyFolder); }, "QST.KVD",
     nothing, [](const TestFolder &f) { QFile::setPermissions(f.path(), kWritableFolder); }},
    {"ReadOnlyVerseSet", [](const TestFolder &f) { QFile::setPermissions(f.file("QST.KVD"), kReadOnly); }, "QST.KVD",
     nothing, [](const TestFolder &f) { QFile::setPermissions(f.file("QST.KVD"), kWritable); }},
    {"ReadOnlyNameSet", [](const TestFolder &f) { QFile::setPermissions(f.file("QST2.KVD"), kReadOnly); }, "QST2.KVD",
     nothing, [](const TestFolder &f) { QFile::setPermissions(f.file("QST2.KVD"), kWritable); }},
    {"ReadOnlyBank", [](const TestFolder &f) { QFile::setPermissions(f.file("Bible.KVD"), kReadOnly); }, "Bible.KVD",
     nothing, [](const TestFolder &f) { QFile::setPermissions(f.file("Bible.KVD"), kWritable); }},
    {"VerseSetIsAFolder", [](const TestFolder &f) { makeFolderInstead(f, "QST.KVD"); }, "QST.KVD", nothing,
     [](const TestFolder &f) { QDir(f.path()).rmdir("QST.KVD"); }},
    {"BankIsAFolder", [](const TestFolder &f) { makeFolderInstead(f, "Bible.KVD"); }, "Bible.KVD", nothing,
     [](const TestFolder &f) { QDir(f.path()).rmdir("Bible.KVD"); }},
    {"DiskFullAtOnce", [](const TestFolder &) {}, "QST.KVD", [] { return std::make_unique<FileSizeLimit>(16); },
     [](const TestFolder &) {}},
    {"DiskFullAtTheBank", [](const TestFolder &) {}, "Bible.KVD", [] { return std::make_unique<FileSizeLimit>(4096); },
     [](const TestFolder &) {}},
};

class EditorWriteFailure : public ::testing::TestWithParam<WriteFailure> {
  protected:
    // QPointer gives null if the editor was already deleted, and deleting null does nothing.
    void TearDown() override { delete editor.data(); }

    void type(QLineEdit *box, const QString &text)
    {
        // Clearing first means the box holds exactly the typed text.
        box->clear();
        // Key by key with the character as the key's text, as an input method commits syllables.
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void press(const twips::Rect &button) { ASSERT_TRUE(clickWindowCentreOf(*editor, button)); }
    bool editorGone()
    {
        // Flushing deferred deletions lets an editor closed with deleteLater clear the QPointer
        // before it is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return editor.isNull();
    }

    TestFolder folder;
    QuizGlobals globals;
    QWidget gameScreen;
    // QPointer turns null when the editor is deleted, which editorGone relies on.
    QPointer<QuestionEditor> editor;
};

// Test names and messages show the failure by its name.
void PrintTo(const WriteFailure &failure, std::ostream *out)
{
    *out << failure.name;
}

} // namespace

// Every way a save can fail: the files are left byte for byte as they were (a file
// written before the failing one gets its content back), nothing is left beside
// them, the editor stays open naming the file, and everything typed is still
// there, so the same press succeeds once the cause is put right.
TEST_P(EditorWriteFailure, FilesStayAsTheyWereAndTheEditorKeepsWhatWasTyped)
{
    const WriteFailure &failure = GetParam();
    writeQuestionFiles(folder);
    loadQuestionSets(folder.file("QST.KVD"), folder.file("QST2.KVD"), globals);
    // A copy taken before the failed save, so the tables can be shown unchanged.
    const QuizGlobals loaded = globals;
    // The folder is broken only after loading, so the start state loads normally.
    failure.breakFolder(folder);
    // The snapshot is taken after the break, so it matches the state a failed save must leave.
    QMap<QString, QByteArray> before;
    for (const QString &name : kFiles)
        before[name] = folder.read(name);
    // The listing includes hidden entries, so any leftover temporary file shows up.
    const QStringList entriesBefore =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Entry 2 is edited; the success checks below read index 2.
    editor = new QuestionEditor(globals, 2, &gameScreen);
    editor->showForm();
    // Counted before the add, to show that the added row survives the failed save.
    const int bankRows = editor->bankModel()->rowCount();
    type(editor->verseTextBox(), QStringLiteral("나는 포도나무요 너희는 가지라"));
    type(editor->bookBox(), QStringLiteral("요한복음"));
    type(editor->chapterBox(), QStringLiteral("15"));
    type(editor->verseNumberBox(), QStringLiteral("5"));
    type(editor->wordBox(0), QStringLiteral("다윗"));
    type(editor->wordBox(11), QStringLiteral("엘리야"));
    press(geo::kAddButton); // adds the verse to the bank list
    {
        // The limit lives only through this press and ends before the files are read back.
        const std::unique_ptr<FileSizeLimit> limit = failure.whileSaving();
        press(geo::kSaveButton);
    }

    for (const QString &name : kFiles)
        EXPECT_EQ(folder.read(name), before[name]) << name.toStdString() << " changed";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entriesBefore);
    EXPECT_EQ(globals.verseTable, loaded.verseTable);
    EXPECT_EQ(globals.nameTable, loaded.nameTable);
    ASSERT_FALSE(editorGone());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->message()->isVisible());
    // The message must hold the path in native separators, matching what the user sees.
    EXPECT_TRUE(editor->message()->text().contains(QDir::toNativeSeparators(folder.file(failure.failingFile))))
        << editor->message()->text().toStdString();
    EXPECT_EQ(editor->verseTextBox()->text(), QStringLiteral("나는 포도나무요 너희는 가지라"));
    EXPECT_EQ(editor->bookBox()->text(), QStringLiteral("요한복음"));
    EXPECT_EQ(editor->wordBox(0)->text(), QStringLiteral("다윗"));
    EXPECT_EQ(editor->wordBox(11)->text(), QStringLiteral("엘리야"));
    EXPECT_EQ(editor->bankModel()->rowCount(), bankRows + 1);

    // The same press is repeated with nothing retyped, relying on the input that was kept.
    failure.putRight(folder);
    press(geo::kSaveButton);
    EXPECT_TRUE(editorGone());
    EXPECT_EQ(globals.verseTable[2], (VerseEntry{"나는 포도나무요 너희는 가지라", "요한복음", "15", "5"}));
    EXPECT_TRUE(globals.nameTable[2].startsWith(QStringLiteral("다윗;")));
    EXPECT_TRUE(
        folder.read("Bible.KVD").contains(cp949(QStringLiteral("나는 포도나무요 너희는 가지라;요한복음;15;5;"))));
    // Exactly the three files remain, so the successful save left nothing beside them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Bible.KVD", "QST.KVD", "QST2.KVD"}));
}

INSTANTIATE_TEST_SUITE_P(Reliability, EditorWriteFailure, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<WriteFailure> &info) {
                             return std::string(info.param.name);
                         });
