/*
 * Checks that a read-only program folder, as a package installs it, sends each user's data to
 * XDG_DATA_HOME/korvanel. The fixture writes three code page 949 samples, takes away write
 * permission, points ProgramFolder at the folder and resets the shared quiz state. startAs sets
 * the user's data folder before it builds the app. The test starts one user, edits and saves
 * through the editor's own buttons, starts a second user, then starts the first again. It checks
 * the copies, the loaded tables and that the program folder never changes.
 */
#include "TestFolder.h"
#include "WindowClicks.h"
#include "app/KorvanelApp.h"
#include "app/StartScreen.h"
#include "data/QuizGlobals.h"
#include "editor/BankListModel.h"
#include "editor/QuestionEditor.h"
#include "geometry/EditorGeometry.h"
#include "services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kFiles{"QST.KVD", "QST2.KVD", "Bible.KVD"};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing copy reads as empty bytes, so comparing it with a non-empty sample fails instead
    // of passing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder as a package installs it: the samples beside the program, and
// no write permission for anyone. The user's data folder is XDG_DATA_HOME.
class InstalledProgramFolder : public ::testing::Test {
  protected:
    InstalledProgramFolder() : m_formerDataHome(qgetenv("XDG_DATA_HOME"))
    {
        writeSample("QST.KVD", "태초에 하나님이 천지를 창조하시니라;창세기;1;1;\r\n");
        writeSample("QST2.KVD", "아담;하와;\r\n");
        writeSample("Bible.KVD", "여호와는 나의 목자시니 내가 부족함이 없으리로다;시편;23;1;\r\n");
        // The samples are written first, because after this no one can write in the folder and any
        // save that aims there fails.
        QFile::setPermissions(m_program.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        ProgramFolder::setPathForTesting(m_program.path());
        // Cleared so the tables show only what this test's starts load.
        quizGlobals() = QuizGlobals{};
    }
    ~InstalledProgramFolder() override
    {
        // Write permission comes back before the members are destroyed, so QTemporaryDir can
        // delete the folder's contents.
        QFile::setPermissions(m_program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ProgramFolder::setPathForTesting({});
        qputenv("XDG_DATA_HOME", m_formerDataHome);
        quizGlobals() = QuizGlobals{};
    }

    void writeSample(const QString &name, const QString &text)
    {
        QFile file(programFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cp949(text));
    }
    QString programFile(const QString &name) const { return QDir(m_program.path()).filePath(name); }
    QStringList programEntries() const
    {
        return QDir(m_program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Starts the program as the user whose data folder is `dataHome`, and ends it.
    void startAs(const QString &dataHome)
    {
        // Set before KorvanelApp is built, so the start uses this user's data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
        KorvanelApp app;
        StartScreen &screen = app.start();
        EXPECT_TRUE(screen.isVisible());
        screen.close();
        // Carries out the deferred deletes queued by closing the screen, so nothing from this
        // start is left for the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void type(QLineEdit *box, const QString &text)
    {
        box->clear();
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    QTemporaryDir m_program;
    QTemporaryDir m_users;
    QByteArray m_formerDataHome;
};

} // namespace

TEST_F(InstalledProgramFolder, TheFirstStartMakesTheUsersFolderWithTheSamplesAndTheEditorSavesThere)
{
    const QString ann = m_users.filePath("ann");
    const QString annFolder = QDir(ann).filePath("korvanel");
    // Taken before any start, so the program folder can later be shown to be unchanged.
    const QStringList installed = programEntries();
    startAs(ann);
    for (const QString &name : kFiles)
        EXPECT_EQ(readFile(QDir(annFolder).filePath(name)), readFile(programFile(name))) << name.toStdString();
    EXPECT_EQ(quizGlobals().verseTable[0].verseText, "태초에 하나님이 천지를 창조하시니라");
    // A name line stays whole, semicolons included.
    EXPECT_EQ(quizGlobals().nameTable[0], "아담;하와;");

    // The editor reads the bank there and writes all three files there.
    namespace geo = editorGeometry;
    QWidget gameScreen;
    // The QPointer turns null once the editor is deleted, which the test uses to see that the save
    // succeeded.
    QPointer<QuestionEditor> editor = new QuestionEditor(quizGlobals(), 1, &gameScreen);
    editor->showForm();
    // One row, the single line of the Bible.KVD sample copied for this user.
    EXPECT_EQ(editor->bankModel()->rowCount(), 1);
    type(editor->verseTextBox(), QStringLiteral("나는 포도나무요 너희는 가지라"));
    type(editor->bookBox(), QStringLiteral("요한복음"));
    type(editor->chapterBox(), QStringLiteral("15"));
    type(editor->verseNumberBox(), QStringLiteral("5"));
    type(editor->wordBox(0), QStringLiteral("다윗"));
    ASSERT_TRUE(clickWindowCentreOf(*editor, geo::kAddButton));
    ASSERT_TRUE(clickWindowCentreOf(*editor, geo::kSaveButton));
    // A successful save deletes the editor later; this runs that delete now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull()) << "the save failed";
    const QByteArray verse = cp949(QStringLiteral("나는 포도나무요 너희는 가지라;요한복음;15;5;"));
    EXPECT_TRUE(readFile(QDir(annFolder).filePath("QST.KVD")).contains(verse));
    EXPECT_TRUE(readFile(QDir(annFolder).filePath("Bible.KVD")).contains(verse));
    EXPECT_TRUE(readFile(QDir(annFolder).filePath("QST2.KVD")).contains(cp949(QStringLiteral("다윗;"))));
    EXPECT_EQ(programEntries(), installed);
    // The sample in the program folder still lacks the new verse.
    EXPECT_FALSE(readFile(programFile("QST.KVD")).contains(verse));

    // A second user starts with the samples in a folder of their own; the first
    // user's work is kept at the next start.
    QMap<QString, QByteArray> annsWork;
    for (const QString &name : kFiles)
        annsWork[name] = readFile(QDir(annFolder).filePath(name));
    const QString bob = m_users.filePath("bob");
    startAs(bob);
    for (const QString &name : kFiles)
        EXPECT_EQ(readFile(QDir(bob).filePath("korvanel/" + name)), readFile(programFile(name))) << name.toStdString();
    // A later start keeps this user's files and does not copy the samples over them.
    startAs(ann);
    for (const QString &name : kFiles)
        EXPECT_EQ(readFile(QDir(annFolder).filePath(name)), annsWork[name]) << name.toStdString();
    // After reloading, the added verse comes second, behind the sample verse.
    EXPECT_EQ(quizGlobals().verseTable[1].verseText, "나는 포도나무요 너희는 가지라");
    EXPECT_EQ(QDir(ann).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"korvanel"})
        << "nothing is left beside the folder";
}
