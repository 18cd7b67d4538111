#pragma once

#include <QByteArray>
#include <QString>

// Bible files are UTF-8, code page 949 or UTF-16 of either byte order, with or
// without a byte-order mark.
namespace bibleEncoding {

enum class Utf16 { No, LittleEndian, BigEndian };

// UTF-16 by its byte-order mark, or without one by the zero bytes ASCII leaves in
// every other place of the first characters.
Utf16 utf16Kind(const QByteArray &bytes);

// The same text as UTF-16 little-endian behind a byte-order mark, which the XML
// reader takes whatever the declaration says.
QByteArray asLittleEndianWithMark(const QByteArray &bytes, Utf16 kind);

// The bytes as the XML stream reader can take them: it finds UTF-16 of either
// order behind a byte-order mark, but without one only little-endian.
QByteArray readableByXmlReader(const QByteArray &bytes);

// The whole text: UTF-16, else as the question files are read (UTF-8 or code page 949).
QString decode(const QByteArray &bytes);

} // namespace bibleEncoding
