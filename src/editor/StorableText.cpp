/*
 * Filters text down to what the question files can store: isStorable judges one code point, and
 * keepStorable rebuilds a string from the storable ones while keeping the caller's cursor on the
 * same character.
 */
#include "editor/StorableText.h"

#include "data/CodePage.h"

#include <algorithm>

namespace storableText {

bool isStorable(char32_t codePoint)
{
    if (codePoint == U';' || codePoint == U'\r' || codePoint == U'\n')
        return false;
    return codepage::canEncode(codePoint);
}

bool keepStorable(QString &text, int &cursor)
{
    QString kept;
    kept.reserve(text.size());
    int keptCursor = cursor;
    bool removed = false;
    qsizetype i = 0;
    while (i < text.size()) {
        // A surrogate pair is one character: both halves go or stay together.
        qsizetype length = 1;
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        if (isStorable(codePoint)) {
            kept += QStringView(text).mid(i, length);
        } else {
            removed = true;
            // Example: "가;나" with the cursor at 3 loses the ";" at 1, so the cursor becomes 2,
            // still after "나". The min moves it by 1 when the cursor sits between the halves of a
            // removed pair.
            if (i < cursor)
                keptCursor -= static_cast<int>(std::min<qsizetype>(length, cursor - i));
        }
        i += length;
    }
    if (removed) {
        text = kept;
        cursor = keptCursor;
    }
    return removed;
}

} // namespace storableText
