/*
 * Converts the settings map to and from the shared Name;Value; line form; the file layout itself
 * belongs to the named-value helpers.
 */
#include "data/SettingsFile.h"

#include "data/NamedValueFile.h"

namespace {

Settings fromLines(const QList<NamedValue> &lines)
{
    Settings settings;
    for (const NamedValue &line : lines) {
        // A line with an empty name or value is dropped. Because insert replaces, a repeated name
        // keeps the value of its later line.
        if (!line.name.isEmpty() && !line.value.isEmpty())
            settings.insert(line.name, line.value);
    }
    return settings;
}

QList<NamedValue> toLines(const Settings &settings)
{
    QList<NamedValue> lines;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        lines.append({it.key(), it.value()});
    return lines;
}

} // namespace

Settings parseSettings(QStringView fileText)
{
    return fromLines(parseNamedValues(fileText));
}

QString settingsText(const Settings &settings)
{
    return namedValuesText(toLines(settings));
}

Settings loadSettings(const QString &path)
{
    return fromLines(loadNamedValues(path));
}

WriteResult saveSettings(const QString &path, const Settings &settings)
{
    return saveNamedValues(path, toLines(settings));
}
