#pragma once

#include <QByteArray>
#include <QString>

// The outcome of a file write: on failure the former file is whole and `reason`
// says why, in words for the user.
struct WriteResult {
    bool ok = true;
    QString path;
    QString reason;
};

// Writes beside the target and renames over it, so a write that fails part-way
// leaves the former file as it was.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// Reads a whole file; false when it is missing, a directory or unreadable.
bool readWholeFile(const QString &path, QByteArray &bytes);
