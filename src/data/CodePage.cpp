#include "data/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace codepage {

namespace {
// ICU's "CP949" and "EUC-KR" are other tables: only this name is Unified Hangul Code.
constexpr const char *kCodePageName = "windows-949";
} // namespace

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
    return nonAscii;
}

QString decodeFile(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (looksLikeUtf8(bytes))
        return QString::fromUtf8(bytes);
    return decode949(bytes);
}

QString decode949(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodePageName);
    QString text = decoder.decode(bytes);
    // A lead byte at the very end waits for a trail byte that never comes. A line
    // end finishes it as a replacement character, as a lead byte before any line
    // end is; the line end itself is not part of the file.
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) >= 0x80) {
        const QString tail = decoder.decode(QByteArrayView("\n"));
        text += QStringView(tail).chopped(1);
    }
    return text;
}

QByteArray encode949(QStringView text)
{
    QStringEncoder encoder(kCodePageName);
    return encoder.encode(text);
}

bool canEncode(char32_t codePoint)
{
    if (codePoint < 0x80)
        return true;
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    QStringEncoder encoder(kCodePageName);
    const QString one = QString::fromUcs4(&codePoint, 1);
    const QByteArray bytes = encoder.encode(one);
    return !encoder.hasError() && !bytes.isEmpty();
}

} // namespace codepage
