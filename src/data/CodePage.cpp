/*
 * Picks how a question file's bytes are turned into text. looksLikeUtf8 walks them one sequence at
 * a time and rebuilds each code point to check it.
 */
#include "data/CodePage.h"

namespace codepage {

bool looksLikeUtf8(const QByteArray &bytes)
{
    bool nonAscii = false;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        nonAscii = true;
        int extra = 0;
        char32_t cp = 0;
        // Lead bytes 0xC0, 0xC1 and 0xF5 or above start no valid sequence and fall to the
        // rejecting branch. For U+AC00, sent as EA B0 80: cp is 0x0A, then 0x2B0, then 0xAC00.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte would be at i + extra, so a sequence cut off by the end of
        // the bytes is rejected.
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = p[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are not UTF-8.
        if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    // Bytes that are all ASCII give false and go to code page 949, which reads them the same way.
    return nonAscii;
}

QString decodeFile(const QByteArray &bytes)
{
    // The byte-order mark is skipped so that it does not start the text as U+FEFF.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (looksLikeUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decode949(bytes);
}

} // namespace codepage
