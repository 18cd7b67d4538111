/*
 * Reads and writes files of Name;Value; lines. FileLines splits the decoded text into lines, and
 * firstFields splits each line at ";".
 */
#include "data/NamedValueFile.h"

#include "data/CodePage.h"
#include "data/TextLines.h"

QList<NamedValue> parseNamedValues(QStringView fileText)
{
    QList<NamedValue> named;
    FileLines lines(fileText);
    QStringView line;
    while (lines.next(line)) {
        QStringView fields[2];
        if (firstFields(line, fields, 2) == 2)
            named.append({fields[0].trimmed().toString(), fields[1].trimmed().toString()});
    }
    return named;
}

QString namedValuesText(const QList<NamedValue> &lines)
{
    QString text;
    for (const NamedValue &line : lines)
        text += QString(line.name).remove(u';') + u';' + QString(line.value).remove(u';') + QStringLiteral(";\r\n");
    return text;
}

QList<NamedValue> loadNamedValues(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    // The bytes are decoded as UTF-8 or code page 949, and saving always writes code page 949.
    return parseNamedValues(codepage::decodeFile(bytes));
}

WriteResult saveNamedValues(const QString &path, const QList<NamedValue> &lines)
{
    return writeFileAtomically(path, codepage::encode949(namedValuesText(lines)));
}
