// The floor of start-up: the least a Qt Widgets program does to show one empty
// window of the start screen's size, painted, then quit.
#include "PeakMemory.h"
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QuitAfterFirstPaint quit;
    QWidget window;
    window.resize(635, 475);
    window.show();
    const int status = QApplication::exec();
    printPeakMemory();
    return status;
}
