#include "data/FileReplacement.h"

#include <QDir>

#include <io.h>
#include <windows.h>

QString flushToDisk(QFile &file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE)
        return qt_error_string(ERROR_INVALID_HANDLE);
    return FlushFileBuffers(handle) ? QString() : qt_error_string(int(GetLastError()));
}

QString replaceFile(const QString &from, const QString &to)
{
    // A file another program holds open without sharing (an editor's lock) makes
    // this fail as a whole: the old file stays as it was.
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (!MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
                     reinterpret_cast<const wchar_t *>(target.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return qt_error_string(int(GetLastError()));
    return QString();
}
