/*
 * Keeps one address in a file, as the first field of its first line, decoded and encoded like the
 * other files beside it.
 */
#include "data/PhoneAddressFile.h"

#include "data/CodePage.h"
#include "data/TextLines.h"

QString parsePhoneAddress(QStringView fileText)
{
    FileLines lines(fileText);
    QStringView line;
    if (!lines.next(line))
        return {};
    QStringView fields[1];
    // A first line with no field gives an empty address, as a missing file does.
    if (firstFields(line, fields, 1) < 1)
        return {};
    return fields[0].trimmed().toString();
}

QString phoneAddressText(const QString &address)
{
    // Any ";" is removed, since it would end the field early on reading.
    return QString(address).remove(u';') + QStringLiteral(";\r\n");
}

QString loadPhoneAddress(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    return parsePhoneAddress(codepage::decodeFile(bytes));
}

WriteResult savePhoneAddress(const QString &path, const QString &address)
{
    return writeFileAtomically(path, codepage::encode949(phoneAddressText(address)));
}
