/*
 * Gives GoogleTest PrintTo overloads so that failures print Qt strings as quoted UTF-8, byte
 * arrays as spaced hex and verse entries as their four texts in braces.
 */
#pragma once

#include "data/VerseEntry.h"

#include <QByteArray>
#include <QString>
#include <ostream>

// Readable failure messages: texts as UTF-8, bytes as hex.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << '[' << bytes.toHex(' ').toStdString() << ']';
}
inline void PrintTo(const VerseEntry &entry, std::ostream *out)
{
    *out << '{';
    PrintTo(entry.verseText, out);
    for (const QString *field : {&entry.book, &entry.chapter, &entry.verse}) {
        *out << ", ";
        PrintTo(*field, out);
    }
    *out << '}';
}
