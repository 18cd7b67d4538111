/*
 * Reads and writes files by name inside a temporary folder, each name joined to the folder's path,
 * and turns text into code page 949 bytes for question files.
 */
#include "ScratchFolder.h"

#include "data/CodePage.h"

#include <QDir>
#include <QFile>

QString ScratchFolder::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void ScratchFolder::write(const QString &name, const QByteArray &bytes) const
{
    QFile f(file(name));
    // If the file cannot be opened, nothing is written and the caller is not told.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray ScratchFolder::read(const QString &name) const
{
    QFile f(file(name));
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ScratchFolder::exists(const QString &name) const
{
    return QFile::exists(file(name));
}

QByteArray cp949(const QString &text)
{
    return codepage::encode949(text);
}
