#include "data/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

// Code page 949 through Qt's converters, which ICU serves.
namespace codepage {

namespace {
// ICU's "CP949" and "EUC-KR" are other tables: only this name is Unified Hangul Code.
constexpr const char *kCodePageName = "windows-949";
} // namespace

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
