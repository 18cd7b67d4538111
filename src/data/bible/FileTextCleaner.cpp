/*
 * Rewrites text for the code-page-949 question files, with a quick check first so that text that
 * already fits is returned as it is and shared.
 */
#include "data/bible/FileTextCleaner.h"

#include "data/CodePage.h"

#include <QList>
#include <QStringEncoder>

namespace {
bool fitsAsIs(QStringView text)
{
    for (QChar c : text) {
        if (c == u';' || c == u'\r' || c == u'\n')
            return false;
    }
    QStringEncoder encoder("windows-949");
    const QByteArray bytes = encoder.encode(text);
    // A text passes only if it encodes without error and to no fewer bytes than it has UTF-16
    // units.
    return !encoder.hasError() && bytes.size() >= text.size();
}
} // namespace

QString cleanForQuestionFile(const QString &text, bool *changed)
{
    if (fitsAsIs(text)) {
        if (changed)
            *changed = false;
        return text;
    }
    QString out;
    out.reserve(text.size());
    // Working on code points keeps a surrogate pair together, so codepage::canEncode keeps or
    // drops a character outside the BMP whole.
    const QList<uint> codePoints = text.toUcs4();
    for (uint cp : codePoints) {
        if (cp == u';')
            out += u',';
        else if (cp == u'\r' || cp == u'\n')
            out += u' ';
        else if (codepage::canEncode(static_cast<char32_t>(cp))) {
            const char32_t c = static_cast<char32_t>(cp);
            out += QString::fromUcs4(&c, 1);
        }
    }
    if (changed)
        *changed = out != text;
    return out;
}
