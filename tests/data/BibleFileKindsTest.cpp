// What the import's file chooser may hand over besides a Bible: a folder, a pipe,
// a file nobody may read, a file far too large. Each is refused with a message
// naming it, without reading it.
#include "data/bible/BibleFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
QString refusal(const QString &path)
{
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(readBibleFile(path, bytes, &error)) << path.toStdString();
    EXPECT_TRUE(bytes.isEmpty());
    return error;
}
} // namespace

TEST(BibleFileKinds, AFolderOrAMissingFileIsRefusedByName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("성경.xml"));
    EXPECT_TRUE(refusal(dir.filePath("성경.xml")).contains(QStringLiteral("성경.xml 은(는) 폴더입니다")));
    EXPECT_TRUE(refusal(dir.filePath("없는.xml")).contains(QStringLiteral("없는.xml 파일이 없습니다")));
}

TEST(BibleFileKinds, AFileLargerThanAnyBibleIsRefusedWithoutReadingIt)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a sparse file of 1 GB needs the POSIX file system; NTFS would fill it";
#else
    QTemporaryDir dir;
    QFile big(dir.filePath("big.xml"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("<?xml version=\"1.0\"?><XMLBIBLE>");
    // A hole of 1 GB: nothing is written to the disk, and reading it would take a
    // gigabyte of memory.
    ASSERT_TRUE(big.resize(qint64(1) << 30));
    big.close();
    EXPECT_TRUE(refusal(big.fileName()).contains(QStringLiteral("big.xml 파일이 너무 큽니다 (1024 MB)")));

    // Just inside the limit is read.
    QFile largest(dir.filePath("largest.xml"));
    ASSERT_TRUE(largest.open(QIODevice::WriteOnly) && largest.resize(kLargestBibleFile));
    largest.close();
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(readBibleFile(largest.fileName(), bytes, &error)) << error.toStdString();
    EXPECT_EQ(bytes.size(), kLargestBibleFile);
#endif
}

TEST(BibleFileKinds, APipeOrAFileWithoutReadPermissionIsRefused)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows has no named pipes in folders and no POSIX read permission";
#else
    QTemporaryDir dir;
    // The folder itself open to everyone, so that only the file's own permission keeps it unread.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const QString fifo = dir.filePath("pipe.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Were it opened and read, nothing would ever write to it and the read would never end.
    EXPECT_TRUE(refusal(fifo).contains(QStringLiteral("pipe.xml 은(는) 보통 파일이 아닙니다")));

    QFile locked(dir.filePath("locked.xml"));
    ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
    locked.write("<XMLBIBLE/>");
    locked.close();
    ASSERT_TRUE(locked.setPermissions(QFileDevice::WriteOwner));
    // An administrator reads any file: check with the rights of an ordinary user ("nobody").
    const int former = ::setfsuid(::geteuid() == 0 ? 65534 : ::geteuid());
    const QString error = refusal(locked.fileName());
    ::setfsuid(static_cast<uid_t>(former));
    EXPECT_TRUE(error.contains(QStringLiteral("locked.xml 파일을 열 수 없습니다"))) << error.toStdString();
#endif
}

TEST(BibleFileKinds, AFileNameLikeAFormatIsShownAsItIs)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a sparse file of 1 GB needs the POSIX file system; NTFS would fill it";
#else
    QTemporaryDir dir;
    QFile big(dir.filePath("%1 %2.xml"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(1) << 30));
    big.close();
    EXPECT_TRUE(refusal(big.fileName()).startsWith(QStringLiteral("%1 %2.xml 파일이 너무 큽니다 (1024 MB)")))
        << refusal(big.fileName()).toStdString();
#endif
}
