#include "data/bible/BibleEncoding.h"

#include "data/CodePage.h"

#include <QStringDecoder>

#include <algorithm>

namespace bibleEncoding {

Utf16 utf16Kind(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16::BigEndian;
    // Without a mark: text of this kind starts with ASCII ("<?xml", "book,"), so one
    // byte of each of the first pairs is zero, always on the same side.
    const qsizetype pairs = std::min<qsizetype>(bytes.size() / 2, 16);
    if (pairs < 2)
        return Utf16::No;
    int zeroFirst = 0;
    int zeroSecond = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const char a = bytes[2 * i];
        const char b = bytes[2 * i + 1];
        zeroFirst += a == 0 && b != 0;
        zeroSecond += b == 0 && a != 0;
    }
    if (zeroSecond == pairs)
        return Utf16::LittleEndian;
    if (zeroFirst == pairs)
        return Utf16::BigEndian;
    return Utf16::No;
}

QByteArray asLittleEndianWithMark(const QByteArray &bytes, Utf16 kind)
{
    const bool marked = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (kind == Utf16::LittleEndian)
        return marked ? bytes : QByteArray("\xFF\xFE", 2) + bytes;
    QByteArray out;
    const qsizetype from = marked ? 2 : 0;
    out.reserve(bytes.size() - from + 2);
    out.append("\xFF\xFE", 2);
    for (qsizetype i = from; i + 1 < bytes.size(); i += 2) {
        out.append(bytes[i + 1]);
        out.append(bytes[i]);
    }
    return out;
}

QByteArray readableByXmlReader(const QByteArray &bytes)
{
    const Utf16 kind = utf16Kind(bytes);
    return kind == Utf16::BigEndian ? asLittleEndianWithMark(bytes, kind) : bytes;
}

QString decode(const QByteArray &bytes)
{
    // The decoder leaves out a byte-order mark at the start.
    switch (utf16Kind(bytes)) {
    case Utf16::LittleEndian:
        return QStringDecoder(QStringDecoder::Utf16LE)(bytes);
    case Utf16::BigEndian:
        return QStringDecoder(QStringDecoder::Utf16BE)(bytes);
    case Utf16::No:
        break;
    }
    return codepage::decodeFile(bytes);
}

} // namespace bibleEncoding
