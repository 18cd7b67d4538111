#pragma once

#include <QFile>
#include <QString>

// The two steps of a save that differ between systems. Each gives an empty text
// when it succeeded and the system's reason when it did not.

// Puts what was written to the open file on the disk itself.
QString flushToDisk(QFile &file);

// Puts the file `from` in the place of `to` in one step: a reader sees the old file
// or the new one, never a mix, and a crash leaves one of the two.
QString replaceFile(const QString &from, const QString &to);
