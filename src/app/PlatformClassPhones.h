#pragma once

#include "game/ClassPhones.h"

#include <QString>

// The class's phones as this system has them, their settings kept in
// `settingsPath`: none in a build without phones.
std::unique_ptr<ClassPhones> makePlatformClassPhones(const QString &settingsPath);

// The phones' library in `folder` loaded, and the phones made from it; none when it
// is not there or does not load.
std::unique_ptr<ClassPhones> loadClassPhonesModule(const QString &folder, const QString &settingsPath);
