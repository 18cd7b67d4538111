#include "app/PlatformClassPhones.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

// Defined where a program links the phones in (their tests); otherwise the phones
// come from their library, so that Qt Network and the QR encoder are loaded only
// when the first game screen opens, never at the start.
extern "C" __attribute__((weak)) ClassPhones *korvanelMakeClassPhones(const QString &settingsPath);

std::unique_ptr<ClassPhones> makePlatformClassPhones(const QString &settingsPath)
{
    if (korvanelMakeClassPhones)
        return std::unique_ptr<ClassPhones>(korvanelMakeClassPhones(settingsPath));
    // The module is code and lies beside the executable, wherever the files are.
    return loadClassPhonesModule(QCoreApplication::applicationDirPath(), settingsPath);
}

std::unique_ptr<ClassPhones> loadClassPhonesModule(const QString &folder, const QString &settingsPath)
{
    using Make = ClassPhones *(*)(const QString &);
    // Never unloaded: the phones and their objects live until the program ends.
    QLibrary module(QDir(folder).filePath(QStringLiteral("korvanel-phones")));
    const auto make = reinterpret_cast<Make>(module.resolve("korvanelMakeClassPhones"));
    return make ? std::unique_ptr<ClassPhones>(make(settingsPath)) : nullptr;
}
