// Start-up as the program does it, from the same library: the start screen shown
// and painted, then quit. The program folder comes as the one argument, so the
// driver can live outside it; the program itself reads no arguments.
#include "PeakMemory.h"
#include "QuitAfterFirstPaint.h"
#include "app/KorvanelApp.h"
#include "services/ProgramFolder.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {
// Whether a library whose name holds `name` is loaded into this process.
bool isMapped(const char *name)
{
    std::FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, maps))
        found = std::strstr(line, name) != nullptr;
    std::fclose(maps);
    return found;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc > 1)
        ProgramFolder::setPathForTesting(QString::fromLocal8Bit(argv[1]));
    QuitAfterFirstPaint quit;
    KorvanelApp korvanel;
    korvanel.start();
    const int status = QApplication::exec();
    printPeakMemory();
    // The sound backend is brought up with the first game screen, never at the start.
    std::printf("sound-loaded %d\n", isMapped("libQt6Multimedia") ? 1 : 0);
    return status;
}
