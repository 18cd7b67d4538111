#include "services/ProgramFolder.h"
#include "TestFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(ProgramFolder, IsTheFolderOfTheExecutableUnlessATestSetsAnother)
{
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());
    {
        TestFolder folder;
        EXPECT_EQ(ProgramFolder::path(), folder.path());
        EXPECT_EQ(ProgramFolder::file("\\QST.KVD"), folder.file("QST.KVD"));
    }
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());
}

TEST(ProgramFolder, PathsAreFormedWithOneSeparator)
{
    struct Case {
        QString folder;
        QString name;
        QString path;
    };
    // Cues and the sets are named with a leading backslash, the font and the bank
    // without; at the root and with a trailing separator there is still one.
    // The folders are this platform's own (a drive's root on Windows).
    const QString root = QDir::rootPath();
    const QString folder = root + "opt/korvanel";
    const Case cases[] = {
        {folder, "\\start.wav", folder + "/start.wav"}, {folder, "\\QST.KVD", folder + "/QST.KVD"},
        {folder, "h2gtre.ttf", folder + "/h2gtre.ttf"}, {folder + "/", "Bible.KVD", folder + "/Bible.KVD"},
        {root, "\\start.wav", root + "start.wav"},      {root, "h2gtre.ttf", root + "h2gtre.ttf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.folder + " + " + c.name).toStdString());
        EXPECT_EQ(QDir::cleanPath(ProgramFolder::fileIn(c.folder, c.name)), c.path);
        EXPECT_FALSE(ProgramFolder::fileIn(c.folder, c.name).contains("//"));
    }
}

// Whatever case the program names a file in, the file the operator has is the one
// read: on a file system that tells names apart by case through the folder's
// listing, on Windows through the system itself.
TEST(ProgramFolder, NamesMatchWithoutRegardToCase)
{
    TestFolder folder;
    folder.write("bible.kvd", "lower");
    QFile found(ProgramFolder::file("Bible.KVD"));
    ASSERT_TRUE(found.open(QIODevice::ReadOnly)) << found.fileName().toStdString();
    EXPECT_EQ(found.readAll(), "lower");
#ifdef Q_OS_WIN
    // The system itself finds the file whatever case it is named in.
    EXPECT_EQ(found.fileName(), folder.file("Bible.KVD"));
#else
    // The folder's listing gives the name the file has.
    EXPECT_EQ(found.fileName(), folder.file("bible.kvd"));
#endif
    // A file not there yet is named as given, so that writing creates it so.
    EXPECT_EQ(ProgramFolder::file("\\QST2.KVD"), folder.file("QST2.KVD"));
}

TEST(ProgramFolder, TheExactNameWinsOverOneThatDiffersInCase)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows keeps no two names that differ only in case in one folder";
#endif
    TestFolder folder;
    folder.write("bible.kvd", "lower");
    folder.write("Bible.KVD", "exact");
    EXPECT_EQ(ProgramFolder::file("Bible.KVD"), folder.file("Bible.KVD"));
    EXPECT_EQ(ProgramFolder::file("bible.kvd"), folder.file("bible.kvd"));
}
