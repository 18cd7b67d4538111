/*
 * Tests writeFileAtomically and the three question-file writers. A successful write replaces the
 * file and leaves nothing beside it. A failed write leaves the old bytes in place, reports the
 * path and gives a reason. The failures tried are a read-only folder, a read-only file, a folder
 * with the file's name and a missing parent folder. readWholeFile is checked to fail on a missing
 * file or a folder without changing its output, and to read an empty file as empty.
 */
#include "data/AtomicFile.h"
#include "ScratchFolder.h"
#include "data/QuestionBankFile.h"
#include "data/QuestionSetFile.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {
// These bytes are written before each attempt and compared afterwards, to show a failed write left
// the file as it was.
const QByteArray kOldBytes = "old;file;1;1;\r\n\r\n";

void makeReadOnly(const QString &path)
{
    // Read and execute for everyone, no write. Execute keeps a folder listable and its files
    // readable.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                                    QFile::ExeGroup | QFile::ExeOther);
}

void makeWritable(const QString &path)
{
    // Gives the owner write permission again after the failing attempt.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

TEST(AtomicFile, AWriteThatSucceedsReplacesTheFileAndLeavesNothingBeside)
{
    ScratchFolder folder;
    folder.write("Bible.KVD", kOldBytes);
    const WriteResult result = writeFileAtomically(folder.file("Bible.KVD"), "new\r\n");
    EXPECT_TRUE(result.ok) << result.reason.toStdString();
    EXPECT_EQ(folder.read("Bible.KVD"), "new\r\n");
    // QDir::Hidden is included so that a leftover temporary file whose name starts with a dot is
    // also caught.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Bible.KVD"});
}

TEST(AtomicFile, AWriteThatFailsLeavesTheFormerFileWholeAndSaysWhy)
{
    // Each writer of the three question files, each way a write can fail.
    const VerseTable verses{};
    const NameTable names{};
    const BankRows rows{BankRow{"0000", {"새 구절", "책", "1", "1"}}};
    struct Writer {
        const char *name;
        std::function<WriteResult(const QString &)> write;
    };
    const Writer writers[] = {
        {"QST.KVD", [&](const QString &path) { return saveVerseSet(path, verses); }},
        {"QST2.KVD", [&](const QString &path) { return saveNameSet(path, names); }},
        {"Bible.KVD", [&](const QString &path) { return saveBank(path, rows); }},
    };
    struct Failure {
        const char *what;
        std::function<void(const ScratchFolder &, const QString &)> arrange;
        std::function<void(const ScratchFolder &, const QString &)> tidy;
    };
    const Failure failures[] = {
#ifndef _WIN32
        // Windows has no read-only folders: its attribute on a folder forbids nothing.
        {"read-only folder", [](const ScratchFolder &f, const QString &) { makeReadOnly(f.path()); },
         [](const ScratchFolder &f, const QString &) { makeWritable(f.path()); }},
#endif
        {"read-only file", [](const ScratchFolder &f, const QString &name) { makeReadOnly(f.file(name)); },
         [](const ScratchFolder &f, const QString &name) { makeWritable(f.file(name)); }},
    };
    for (const Writer &writer : writers) {
        for (const Failure &failure : failures) {
            SCOPED_TRACE(std::string(writer.name) + ", " + failure.what);
            ScratchFolder folder;
            folder.write(writer.name, kOldBytes);
            // arrange and tidy take the same folder and name. On Windows only the read-only file
            // case runs, because a folder's read-only attribute forbids nothing there.
            failure.arrange(folder, writer.name);
            const WriteResult result = writer.write(folder.file(writer.name));
            // Permissions are restored before the checks, so that reading and listing the folder
            // cannot fail because of them.
            failure.tidy(folder, writer.name);
            EXPECT_FALSE(result.ok);
            EXPECT_FALSE(result.reason.isEmpty());
            EXPECT_EQ(result.path, folder.file(writer.name));
            EXPECT_EQ(folder.read(writer.name), kOldBytes);
            // After a failure, the folder holds only the original file and no temporary.
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{writer.name});
        }

        SCOPED_TRACE(std::string(writer.name) + ", a folder of that name");
        ScratchFolder folder;
        // A folder sits where the file should be, with a file inside it. The failed write must
        // leave that inner file untouched.
        QDir(folder.path()).mkdir(writer.name);
        folder.write(QString(writer.name) + "/keep.txt", kOldBytes);
        const WriteResult result = writer.write(folder.file(writer.name));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(folder.read(QString(writer.name) + "/keep.txt"), kOldBytes);

        // The parent folder does not exist, so the write fails before any file is made.
        const WriteResult nowhere = writer.write(folder.file("no such folder/") + writer.name);
        EXPECT_FALSE(nowhere.ok);
    }
}

TEST(AtomicFile, ReadingMissingFilesAndFoldersFails)
{
    ScratchFolder folder;
    QByteArray bytes = "untouched";
    EXPECT_FALSE(readWholeFile(folder.file("QST.KVD"), bytes));
    EXPECT_FALSE(readWholeFile(folder.path(), bytes));
    EXPECT_EQ(bytes, "untouched");
    folder.write("QST.KVD", "");
    EXPECT_TRUE(readWholeFile(folder.file("QST.KVD"), bytes));
    EXPECT_TRUE(bytes.isEmpty());
}
