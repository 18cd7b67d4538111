// Start-up as the program does it, from the same library: the start screen shown
// and painted, then quit. The program folder comes as the one argument, so the
// driver can live outside it; the program itself reads no arguments.
#include "PeakMemory.h"
#include "QuitAfterFirstPaint.h"
#include "app/KorvanelApp.h"
#include "services/ProgramFolder.h"

#include <QApplication>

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
    return status;
}
