#pragma once

#include <QByteArray>
#include <QString>

// The outcome of a file write: on failure the former file is whole and `reason`
// says why, in words for the user (Korean for our own checks, the system's words otherwise).
struct WriteResult {
    bool ok = true;
    QString path;
    QString reason;
};

// Writes beside the target and renames over it, so a write that fails part-way
// leaves the former file as it was. A file or folder without any write permission
// is read-only and refused, also for an administrator.
WriteResult writeFileAtomically(const QString &path, const QByteArray &bytes);

// Reads a whole file; false when it is missing, unreadable or no plain file (a
// directory, a pipe, a device).
bool readWholeFile(const QString &path, QByteArray &bytes);
