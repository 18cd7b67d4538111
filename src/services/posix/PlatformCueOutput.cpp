#include "services/PlatformCueOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

std::unique_ptr<CueOutput> makePlatformCueOutput()
{
    // The module is code and lies beside the executable, wherever the files are.
    return loadCueOutputModule(QCoreApplication::applicationDirPath());
}

std::unique_ptr<CueOutput> loadCueOutputModule(const QString &folder)
{
    using Make = CueOutput *(*)();
    // Never unloaded: the output and its objects live until the program ends.
    QLibrary module(QDir(folder).filePath(QStringLiteral("korvanel-sound")));
    const auto make = reinterpret_cast<Make>(module.resolve("korvanelMakeCueOutput"));
    return make ? std::unique_ptr<CueOutput>(make()) : nullptr;
}
