#include "data/AtomicFile.h"

#include "data/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// The new content is written beside the target as "<name>.korvanel-XXXXXX" and then
// renamed over it. A save cut off (the program killed, the power gone) leaves that
// file behind: nothing reads it, and the next save of the same file removes it. The
// mark is our own, so no file of the operator's is ever taken for a leftover.
const QString kTempMark = QStringLiteral(".korvanel-");
constexpr int kTempLetters = 6;

// A file or folder that nobody may write is read-only, whoever runs the program:
// the operator's "read-only" keeps the file as it is, as it would on Windows.
bool isMarkedReadOnly(const QFileInfo &info)
{
    return info.exists() && (info.permissions() & kAnyWrite) == 0;
}

WriteResult failure(const QString &path, const QString &reason)
{
    return WriteResult{false, path, reason};
}

bool isLeftoverOf(const QString &entry, const QString &targetName)
{
    return entry.size() == targetName.size() + kTempMark.size() + kTempLetters &&
           entry.startsWith(targetName + kTempMark);
}

void removeLeftovers(const QFileInfo &target)
{
    QDir folder(target.absolutePath());
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString &entry : entries) {
        if (isLeftoverOf(entry, target.fileName()))
            folder.remove(entry);
    }
}

// Closes and removes an unfinished temporary file. The removal goes by name: a
// file whose last flush failed (a full disk) keeps that error, and QFile::remove
// on it would give up without removing anything.
void discard(QFile &temp)
{
    const QString name = temp.fileName();
    temp.close();
    QFile::remove(name);
}

// A new file beside the target, under a name no other file has.
bool openTemp(const QFileInfo &target, QFile &temp)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = target.absoluteFilePath() + kTempMark;
        for (int i = 0; i < kTempLetters; ++i) {
            const int letter = int(QRandomGenerator::global()->bounded(52));
            name += QChar(letter < 26 ? u'A' + letter : u'a' + letter - 26);
        }
        temp.setFileName(name);
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(name))
            return false;
    }
    return false;
}
} // namespace

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return failure(path, QStringLiteral("같은 이름의 폴더가 있습니다"));
    if (isMarkedReadOnly(target))
        return failure(path, QStringLiteral("읽기 전용 파일입니다"));
    if (isMarkedReadOnly(QFileInfo(target.absolutePath())))
        return failure(path, QStringLiteral("읽기 전용 폴더입니다"));
    // A link is followed, so the file it points to gets the new content.
    const QFileInfo finalTarget(target.isSymLink() && target.exists() ? target.canonicalFilePath()
                                                                      : target.absoluteFilePath());
    removeLeftovers(finalTarget);
    QFile temp;
    if (!openTemp(finalTarget, temp))
        return failure(path, temp.errorString());
    if (temp.write(bytes) != bytes.size() || !temp.flush()) {
        const QString reason = temp.errorString();
        discard(temp);
        return failure(path, reason);
    }
    // On disk before it takes the file's place, so a power cut cannot leave an empty file.
    if (const QString reason = flushToDisk(temp); !reason.isEmpty()) {
        discard(temp);
        return failure(path, reason);
    }
    if (finalTarget.exists())
        temp.setPermissions(QFile::permissions(finalTarget.filePath()));
    temp.close();
    if (const QString reason = replaceFile(temp.fileName(), finalTarget.filePath()); !reason.isEmpty()) {
        discard(temp);
        return failure(path, reason);
    }
    return WriteResult{true, path, QString()};
}

bool readWholeFile(const QString &path, QByteArray &bytes)
{
    // Only a plain file is read: a pipe would block the program for ever and a
    // device may never end.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
