#include "play/phone/Nickname.h"

#include "data/PlainName.h"

namespace nickname {

int length(const QString &text)
{
    return plainname::length(text);
}

QString left(const QString &text, int count)
{
    return plainname::left(text, count);
}

QString clean(const QString &typed)
{
    return plainname::clean(typed, kMaxLength);
}

QString unique(const QString &name, const QSet<QString> &taken, QHash<QString, int> &nextNumber)
{
    if (!taken.contains(name))
        return name;
    int &n = nextNumber[name];
    n = qMax(n, 2);
    for (;; ++n) {
        const QString number = QString::number(n);
        // The whole name stays, so that its child still reads it; the number goes
        // after it (a digit never joins the character before it).
        const QString candidate = name + number;
        if (!taken.contains(candidate)) {
            ++n;
            return candidate;
        }
    }
}

} // namespace nickname
