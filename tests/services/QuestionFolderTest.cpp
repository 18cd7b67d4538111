/*
 * Tests where question files are kept. With a TestFolder as a writable program folder, the
 * question folder is that folder. On Linux, choose picks from a described situation between the
 * program folder and the user's data folder.
 */
#include "services/QuestionFolder.h"
#include "TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

// On both platforms the rule's first case; on Windows the only one.
TEST(QuestionFolder, AProgramFolderThatMayBeWrittenHoldsTheQuestionFiles)
{
    TestFolder folder;
    EXPECT_EQ(QuestionFolder::path(), folder.path());
    folder.write("qst.kvd", "questions");
    // The file was written in lower case yet is found under the upper-case name.
    EXPECT_TRUE(QFile::exists(QuestionFolder::file("\\QST.KVD")));
}

TEST(QuestionFolder, TheProgramFolderWhenItMayBeWrittenElseTheUsersDataFolder)
{
#ifdef Q_OS_WIN
    // Skips the Linux-only choice, since on Windows the question files stay in the program folder.
    GTEST_SKIP() << "the XDG data folder is the Linux rule; on Windows the question files "
                    "always live in the program folder";
#endif
    struct Case {
        const char *what;
        QuestionFolder::Situation situation;
        QString expected;
    };
    const Case cases[] = {
        {"a built or copied folder", {"/home/ann/korvanel", true, "/home/ann/data", "/home/ann"}, "/home/ann/korvanel"},
        {"installed, XDG_DATA_HOME set",
         {"/usr/lib/korvanel", false, "/home/ann/data", "/home/ann"},
         "/home/ann/data/korvanel"},
        {"installed, XDG_DATA_HOME unset",
         {"/usr/lib/korvanel", false, "", "/home/ann"},
         "/home/ann/.local/share/korvanel"},
        {"installed, XDG_DATA_HOME relative",
         {"/usr/lib/korvanel", false, "data", "/home/ann"},
         "/home/ann/.local/share/korvanel"},
        // An administrator may write there, but the package owns that folder.
        {"installed, run by an administrator", {"/usr/lib/korvanel", true, "", "/root"}, "/root/.local/share/korvanel"},
        {"a read-only copy",
         {"/media/cd/korvanel", false, "/home/bob/.data/", "/home/bob"},
         "/home/bob/.data/korvanel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A writable folder counts only when it is not an installed location: /usr/lib run as root
        // still gives /root/.local/share/korvanel. An empty or relative data home falls back to
        // .local/share under home. A trailing slash on the data home yields no doubled separator.
        EXPECT_EQ(QuestionFolder::choose(c.situation), c.expected);
    }
}
