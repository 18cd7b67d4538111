#pragma once

#include <QByteArray>
#include <QString>

// The question files are Korean text in Windows code page 949 (Unified Hangul
// Code). Files prepared with today's editors are often UTF-8; those are read as
// such. Files are always written in code page 949.
namespace codepage {

// UTF-8 when the bytes start with a UTF-8 byte-order mark, or are valid UTF-8
// holding non-ASCII bytes; code page 949 otherwise.
QString decodeFile(const QByteArray &bytes);
bool looksLikeUtf8(const QByteArray &bytes);

QString decode949(const QByteArray &bytes);
QByteArray encode949(QStringView text);

// Whether code page 949 can hold the character (a code point, surrogate pairs joined).
bool canEncode(char32_t codePoint);

} // namespace codepage
