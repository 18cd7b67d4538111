#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading a class roster's names from what a teacher has: a spreadsheet column
// pasted as text, or a CSV file. Each name is cleaned as a nickname is (at most 16
// characters), empty names are dropped, and a name seen again is kept once.
namespace rostertext {

inline constexpr int kMaxNameLength = 16;
inline constexpr int kMaxNames = 1000;
inline constexpr qsizetype kMaxBytes = 1024 * 1024;

struct RosterNames {
    QStringList names;
    bool tooLarge = false; // over kMaxBytes (characters, for pasted text): nothing read
    bool cut = false;      // more than kMaxNames: the first ones kept
};

QString cleanName(const QString &typed);
// Whether a header cell names the column of names ("이름", "name", ...).
bool isNameHeader(const QString &cell);

// One name per line; a line with tabs (cells of a row) gives its first cell. A first
// line that is only a header such as 이름 is no name.
RosterNames fromPaste(const QString &text);

// UTF-8 with or without a byte-order mark, or code page 949 as Korean Excel saves
// it. Quoted fields may hold commas, quotes ("") and line breaks. A header cell
// such as 이름 or name picks its column and is no name; otherwise the first column.
RosterNames fromCsv(const QByteArray &bytes);

} // namespace rostertext
