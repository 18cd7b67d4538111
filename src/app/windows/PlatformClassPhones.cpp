#include "app/PlatformClassPhones.h"

#include <QCoreApplication>
#include <qt_windows.h>

std::unique_ptr<ClassPhones> makePlatformClassPhones(const QString &settingsPath)
{
    // A program that links the phones in (their tests) exports their maker itself
    // (ClassPhonesEntry.cpp): a weak symbol cannot be trusted to tell on Windows.
    using Make = ClassPhones *(*)(const QString &);
    const FARPROC exported = GetProcAddress(GetModuleHandleW(nullptr), "korvanelMakeClassPhones");
    if (const auto linked = reinterpret_cast<Make>(reinterpret_cast<QFunctionPointer>(exported)))
        return std::unique_ptr<ClassPhones>(linked(settingsPath));
    // Otherwise they are korvanel-phones.dll beside the executable, loaded when the
    // first game screen opens, so that Qt Network and the system's network libraries
    // it imports never load at the start.
    return loadClassPhonesModule(QCoreApplication::applicationDirPath(), settingsPath);
}
