#include "app/PlatformClassPhones.h"

#ifdef KORVANEL_PHONE
extern "C" ClassPhones *korvanelMakeClassPhones(const QString &settingsPath);
#endif

// Qt Network and the QR encoder are linked into the program here: Qt Core already
// brings the system's network libraries into every start.
std::unique_ptr<ClassPhones> makePlatformClassPhones(const QString &settingsPath)
{
#ifdef KORVANEL_PHONE
    return std::unique_ptr<ClassPhones>(korvanelMakeClassPhones(settingsPath));
#else
    Q_UNUSED(settingsPath);
    return nullptr;
#endif
}

std::unique_ptr<ClassPhones> loadClassPhonesModule(const QString &, const QString &settingsPath)
{
    return makePlatformClassPhones(settingsPath);
}
