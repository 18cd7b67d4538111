/*
 * Checks that a WriteBatch runs each write through its callback and that, once one write fails, it
 * puts back the files written earlier in the batch. Former content is restored, and a file that
 * did not exist before is removed. Callbacks of later writes never run, and the batch reports the
 * failing path with a reason.
 */
#include "editor/WriteBatch.h"
#include "TestFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Wraps writeFileAtomically so each step of the batch is a one-line lambda.
WriteResult writeText(const QString &path, const char *text)
{
    return writeFileAtomically(path, QByteArray(text));
}

TEST(WriteBatchTest, AFailedWritePutsBackTheFilesWrittenBeforeIt)
{
    TestFolder folder;
    folder.write("first", "former first");
    // A directory named third makes the write of that path fail, which starts the rollback.
    QDir(folder.path()).mkdir("third"); // a folder in the way of the third file
    int writesAfterFailure = 0;

    WriteBatch batch;
    EXPECT_TRUE(batch.write(folder.file("first"), [&] { return writeText(folder.file("first"), "new first"); }));
    EXPECT_TRUE(batch.write(folder.file("second"), [&] { return writeText(folder.file("second"), "new second"); }));
    EXPECT_EQ(folder.read("first"), "new first");
    EXPECT_FALSE(batch.write(folder.file("third"), [&] { return writeText(folder.file("third"), "new third"); }));
    EXPECT_FALSE(batch.write(folder.file("fourth"), [&] {
        ++writesAfterFailure;
        return writeText(folder.file("fourth"), "new fourth");
    }));

    EXPECT_TRUE(batch.failed());
    EXPECT_EQ(batch.failure().path, folder.file("third"));
    EXPECT_FALSE(batch.failure().reason.isEmpty());
    EXPECT_EQ(folder.read("first"), "former first");
    EXPECT_FALSE(folder.exists("second")); // it was not there before
    EXPECT_EQ(writesAfterFailure, 0);
}

} // namespace
