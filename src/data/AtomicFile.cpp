#include "data/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(path, reason);
    }
    if (!file.commit())
        return failure(path, file.errorString());
    return WriteResult{true, path, QString()};
}

bool readWholeFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
