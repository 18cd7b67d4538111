#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// Nicknames are plain names (data/PlainName.h) of at most 16 characters, the same
// rule as a class roster's names. Markup stays as typed text; whoever shows a
// nickname shows it as plain text.
namespace nickname {

inline constexpr int kMaxLength = 16;

QString clean(const QString &typed);
// How many characters a reader sees in `text`.
int length(const QString &text);
// The first `count` characters of `text`, never cutting one in two.
QString left(const QString &text, int count);
// `name`, or the whole `name` with a number added when it is already taken ("철수" →
// "철수2"): a name at the limit keeps every character, and the number goes beyond it.
// `nextNumber` remembers, for each name, the number to try first, so that finding a
// free name does not get slower with the number of players who took it.
QString unique(const QString &name, const QSet<QString> &taken, QHash<QString, int> &nextNumber);

} // namespace nickname
