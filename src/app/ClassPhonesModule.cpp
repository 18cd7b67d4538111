#include "app/PlatformClassPhones.h"

#include <QDir>
#include <QLibrary>

std::unique_ptr<ClassPhones> loadClassPhonesModule(const QString &folder, const QString &settingsPath)
{
    using Make = ClassPhones *(*)(const QString &);
    // Never unloaded: the phones and their objects live until the program ends.
    QLibrary module(QDir(folder).filePath(QStringLiteral("korvanel-phones")));
    const auto make = reinterpret_cast<Make>(module.resolve("korvanelMakeClassPhones"));
    return make ? std::unique_ptr<ClassPhones>(make(settingsPath)) : nullptr;
}
