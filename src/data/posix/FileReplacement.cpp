/*
 * POSIX file helpers return an empty string on success and errno's message otherwise. rename
 * replaces an existing target.
 */
#include "data/FileReplacement.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

QString flushToDisk(QFile &file)
{
    return ::fsync(file.handle()) == 0 ? QString() : qt_error_string(errno);
}

QString replaceFile(const QString &from, const QString &to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return qt_error_string(errno);
    return QString();
}
