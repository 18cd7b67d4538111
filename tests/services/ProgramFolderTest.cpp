#include "services/ProgramFolder.h"
#include "TestFolder.h"

#include <QCoreApplication>
#include <QDir>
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
    const Case cases[] = {
        {"/opt/korvanel", "\\start.wav", "/opt/korvanel/start.wav"},
        {"/opt/korvanel", "\\QST.KVD", "/opt/korvanel/QST.KVD"},
        {"/opt/korvanel", "h2gtre.ttf", "/opt/korvanel/h2gtre.ttf"},
        {"/opt/korvanel/", "Bible.KVD", "/opt/korvanel/Bible.KVD"},
        {"/", "\\start.wav", "/start.wav"},
        {"/", "h2gtre.ttf", "/h2gtre.ttf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.folder + " + " + c.name).toStdString());
        EXPECT_EQ(QDir::cleanPath(ProgramFolder::fileIn(c.folder, c.name)), c.path);
        EXPECT_FALSE(ProgramFolder::fileIn(c.folder, c.name).contains("//"));
    }
}

TEST(ProgramFolder, NamesMatchWithoutRegardToCaseAndTheExactNameWins)
{
    TestFolder folder;
    folder.write("bible.kvd", "lower");
    EXPECT_EQ(ProgramFolder::file("Bible.KVD"), folder.file("bible.kvd"));
    folder.write("Bible.KVD", "exact");
    EXPECT_EQ(ProgramFolder::file("Bible.KVD"), folder.file("Bible.KVD"));
    // A file not there yet is named as given, so that writing creates it so.
    EXPECT_EQ(ProgramFolder::file("\\QST2.KVD"), folder.file("QST2.KVD"));
}
