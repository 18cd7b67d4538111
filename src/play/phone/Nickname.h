#pragma once

#include <QString>
#include <QStringList>

// Nicknames are plain text of at most 16 characters: controls and line breaks go,
// runs of spaces become one, and the ends are trimmed. Markup stays as typed text;
// whoever shows a nickname shows it as plain text.
namespace nickname {

inline constexpr int kMaxLength = 16;

QString clean(const QString &typed);
// `name`, or `name` with a number added when it is already taken ("철수" → "철수2").
QString unique(const QString &name, const QStringList &taken);

} // namespace nickname
