#include "play/phone/Nickname.h"

namespace nickname {

QString clean(const QString &typed)
{
    QString plain;
    bool space = false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (c.isSpace()) {
            space = true;
            continue;
        }
        QString character(c);
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate())
            character.append(typed[++i]);
        else if (c.isSurrogate())
            continue; // half a pair is no character
        const QChar::Category category = QChar::category(character.toUcs4().front());
        const bool invisible = category == QChar::Other_Control || category == QChar::Other_Format ||
                               category == QChar::Other_NotAssigned || category == QChar::Other_PrivateUse;
        if (invisible)
            continue;
        if (space && !plain.isEmpty())
            plain.append(u' ');
        space = false;
        plain.append(character);
    }
    // Cut by characters as the player sees them, never inside a surrogate pair.
    QString cut;
    int count = 0;
    for (qsizetype i = 0; i < plain.size() && count < kMaxLength; ++i, ++count) {
        cut.append(plain[i]);
        if (plain[i].isHighSurrogate() && i + 1 < plain.size())
            cut.append(plain[++i]);
    }
    return cut.trimmed();
}

QString unique(const QString &name, const QStringList &taken)
{
    if (!taken.contains(name))
        return name;
    for (int n = 2;; ++n) {
        const QString number = QString::number(n);
        // The number fits inside the limit by shortening the name.
        const QString candidate = name.left(kMaxLength - number.size()) + number;
        if (!taken.contains(candidate))
            return candidate;
    }
}

} // namespace nickname
