/*
 * Checks writeFileAtomically on Windows while another handle holds the target open without
 * sharing: the write must fail with a reason, leave the old bytes in place and no other file in
 * the folder, and succeed once that handle is closed.
 */
#include "ScratchFolder.h"
#include "data/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <windows.h>

// Another program (an editor) holds the question file open without sharing it.
TEST(AtomicFileOnWindows, AFileHeldOpenByAnotherProgramIsRefusedAndKeptWhole)
{
    ScratchFolder folder;
    const QString path = folder.file("QST.KVD");
    const QByteArray before("old;1;2;\r\n");
    ASSERT_TRUE(writeFileAtomically(path, before).ok);

    const QString native = QDir::toNativeSeparators(path);
    // Share mode 0 refuses every other open of the file, for reading or writing, until
    // CloseHandle.
    HANDLE lock = CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ, 0, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    const WriteResult held = writeFileAtomically(path, "new;1;2;\r\n");
    // Closed before the checks, so readWholeFile can open the file.
    CloseHandle(lock);

    EXPECT_FALSE(held.ok);
    EXPECT_FALSE(held.reason.isEmpty()) << "the user is told why";
    QByteArray after;
    ASSERT_TRUE(readWholeFile(path, after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"QST.KVD"}) << "no temporary file is left";

    // Once the other program lets go, the save goes through.
    EXPECT_TRUE(writeFileAtomically(path, "new;1;2;\r\n").ok);
    ASSERT_TRUE(readWholeFile(path, after));
    EXPECT_EQ(after, QByteArray("new;1;2;\r\n"));
}
