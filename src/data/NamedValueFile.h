#pragma once

#include "data/AtomicFile.h"

#include <QList>
#include <QString>
#include <QStringView>

// The small files kept beside the question files and written like them: one
// Name;Value; a line, CR LF, code page 949 (Settings.KVD, Teams.KVD).
struct NamedValue {
    QString name;
    QString value;
};

// Each line's first two fields, trimmed; lines with fewer are passed over, and
// what a name or a value must be is for the reader of the file to say.
QList<NamedValue> parseNamedValues(QStringView fileText);
// A ";" cannot be part of a name or a value in the file; it is left out.
QString namedValuesText(const QList<NamedValue> &lines);

// A missing or unreadable file has no lines.
QList<NamedValue> loadNamedValues(const QString &path);
WriteResult saveNamedValues(const QString &path, const QList<NamedValue> &lines);
