#pragma once

#include <QByteArray>
#include <QString>

// Bible files come from anywhere, so one is read only when it is a plain file of a
// size a Bible can have: a whole Bible with notes takes a few tens of megabytes.
inline constexpr qint64 kLargestBibleFile = 128ll * 1024 * 1024;

// Reads the whole file; false with `error` (in Korean, naming the file) when it is
// missing, a folder, a pipe or device, unreadable or larger than kLargestBibleFile.
bool readBibleFile(const QString &path, QByteArray &bytes, QString *error);
