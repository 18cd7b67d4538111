#include "data/SettingsFile.h"

#include "data/CodePage.h"
#include "data/TextLines.h"

Settings parseSettings(QStringView fileText)
{
    Settings settings;
    FileLines lines(fileText);
    QStringView line;
    while (lines.next(line)) {
        QStringView fields[2];
        if (firstFields(line, fields, 2) < 2)
            continue;
        const QString name = fields[0].trimmed().toString();
        const QString value = fields[1].trimmed().toString();
        if (!name.isEmpty() && !value.isEmpty())
            settings.insert(name, value);
    }
    return settings;
}

QString settingsText(const Settings &settings)
{
    QString text;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        text += QString(it.key()).remove(u';') + u';' + QString(it.value()).remove(u';') + QStringLiteral(";\r\n");
    return text;
}

Settings loadSettings(const QString &path)
{
    QByteArray bytes;
    if (!readWholeFile(path, bytes))
        return {};
    return parseSettings(codepage::decodeFile(bytes));
}

WriteResult saveSettings(const QString &path, const Settings &settings)
{
    return writeFileAtomically(path, codepage::encode949(settingsText(settings)));
}
