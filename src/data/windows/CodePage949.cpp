#include "data/CodePage.h"

#include <windows.h>

// Code page 949 through the system's own conversion. It is told to refuse what is
// not code page 949, and what it refuses is replaced as the ICU converter of the
// Linux build replaces it, so both builds read every file the same:
// - a lead byte followed by a byte that can never trail (0x00 to 0x3F, 0x7F, 0xFF)
//   or by nothing becomes U+FFFD and the following byte is read again;
// - a lead byte and a trail byte that name no character become one U+FFFD.
namespace codepage {

namespace {
constexpr UINT kCodePage = 949;
constexpr char16_t kReplacement = 0xFFFD;

// Characters that are never seen (joiners, direction marks, variation selectors,
// the byte-order mark): where code page 949 cannot hold them the Linux build's
// converter leaves them out instead of writing '?', and so does this one.
bool isIgnorable(char32_t c)
{
    return c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || (c >= 0x17B4 && c <= 0x17B5) ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF0 && c <= 0xFFF8);
}

bool isLeadByte(unsigned char c)
{
    return c >= 0x81 && c <= 0xFE;
}

bool canTrail(unsigned char c)
{
    return c >= 0x40 && c != 0x7F && c != 0xFF;
}

// One character from one or two bytes, or U+FFFD.
char16_t decodeOne(const char *bytes, int count)
{
    wchar_t out[2];
    const int n = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes, count, out, 2);
    return n == 1 ? char16_t(out[0]) : kReplacement;
}

bool encodeWhole(QStringView text, QByteArray &out)
{
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    out.resize(qsizetype(length) * 2);
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, length, out.data(), int(out.size()),
                                      nullptr, &usedDefault);
    out.resize(n);
    return n > 0 && !usedDefault;
}
} // namespace

QString decode949(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    // Most files are whole code page 949: one call reads them.
    QString text(bytes.size(), Qt::Uninitialized);
    const int whole = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()),
                                          reinterpret_cast<wchar_t *>(text.data()), int(text.size()));
    if (whole > 0) {
        text.resize(whole);
        return text;
    }
    text.clear();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            text += QChar(c);
            ++i;
        } else if (c == 0xFF) {
            // The code page's table gives this byte alone a character of the private use area.
            text += QChar(char16_t(0xF8F7));
            ++i;
        } else if (!isLeadByte(c)) {
            text += QChar(decodeOne(bytes.constData() + i, 1));
            ++i;
        } else if (i + 1 >= n || !canTrail(p[i + 1])) {
            text += QChar(kReplacement);
            ++i;
        } else {
            text += QChar(decodeOne(bytes.constData() + i, 2));
            i += 2;
        }
    }
    return text;
}

QByteArray encode949(QStringView text)
{
    QByteArray out;
    if (text.isEmpty() || encodeWhole(text, out))
        return out;
    // Something has no place in code page 949: each such character, a surrogate
    // pair counted as one, becomes one '?' and the rest is kept.
    out.clear();
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype width =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QByteArray one;
        const bool highAtEnd = text[i].isHighSurrogate() && i + 1 == text.size();
        if (encodeWhole(text.mid(i, width), one))
            out += one;
        else if (!isIgnorable(text[i].unicode()) && !highAtEnd) // half a pair at the end waits for more
            out += '?';
        i += width;
    }
    return out;
}

bool canEncode(char32_t codePoint)
{
    if (codePoint < 0x80)
        return true;
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return false;
    const QString one = QString::fromUcs4(&codePoint, 1);
    QByteArray bytes;
    return encodeWhole(one, bytes);
}

} // namespace codepage
