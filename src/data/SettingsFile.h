#pragma once

#include "data/AtomicFile.h"

#include <QMap>
#include <QString>
#include <QStringView>

// The operator's choices kept between runs, by name.
using Settings = QMap<QString, QString>;

// "Settings.KVD", beside the question files and written like them: one setting a
// line, Name;Value; with CR LF, in the order of the names.
inline constexpr auto kSettingsFileName = "Settings.KVD";

// Lines without a name and a value are passed over; a later line wins.
Settings parseSettings(QStringView fileText);
// A ";" cannot be part of a name or a value in the file; it is left out.
QString settingsText(const Settings &settings);

// A missing or unreadable file holds no settings.
Settings loadSettings(const QString &path);
WriteResult saveSettings(const QString &path, const Settings &settings);
