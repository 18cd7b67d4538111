/*
 * Resolves file paths in the program folder, which a test may replace through a function-local
 * static; lookups try the exact path first, then a case-insensitive match among the folder's
 * entries.
 */
#include "services/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString ProgramFolder::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setPathForTesting(const QString &folder)
{
    overridePath() = folder;
}

QString ProgramFolder::file(const QString &name)
{
    return fileIn(path(), name);
}

QString ProgramFolder::fileIn(const QString &folder, const QString &name)
{
    QString bare = name;
    // Every leading slash or backslash is dropped, so "\start.wav" and "//start.wav" both become
    // "start.wav".
    while (bare.startsWith(u'\\') || bare.startsWith(u'/'))
        bare.remove(0, 1);
    const QDir dir(folder);
    const QString exact = dir.filePath(bare);
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(bare, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // With no match, the exact path is returned even though nothing exists there yet, so a file
    // still to be written gets the name as given.
    return exact;
}
