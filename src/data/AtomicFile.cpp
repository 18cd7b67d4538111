#include "data/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    WriteResult result;
    result.path = path;
    if (QFileInfo(path).isDir()) {
        result.ok = false;
        result.reason = QStringLiteral("a folder of that name is in the way");
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.ok = false;
        result.reason = file.errorString();
        return result;
    }
    if (file.write(bytes) != bytes.size()) {
        result.ok = false;
        result.reason = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.ok = false;
        result.reason = file.errorString();
    }
    return result;
}

bool readWholeFile(const QString &path, QByteArray &bytes)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
