#pragma once

#include <QString>

// A person's name as the program keeps it, typed on a phone or read from a roster:
// plain text, cut to a number of characters as a reader counts them (a syllable, an
// emoji or a letter with its marks is one). Controls and line breaks go, runs of
// spaces become one, the ends are trimmed, and the text is kept composed (NFC), so
// that two names that look the same are the same name.
namespace plainname {

QString clean(const QString &typed, int maxLength);
// How many characters a reader sees in `text`.
int length(const QString &text);
// The first `count` characters of `text`, never cutting one in two.
QString left(const QString &text, int count);

} // namespace plainname
