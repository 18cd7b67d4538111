#include "app/PlatformClassPhones.h"

#include <QCoreApplication>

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
