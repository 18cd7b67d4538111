#include "app/KorvanelApp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    KorvanelApp korvanel;
    korvanel.start();
    return QApplication::exec();
}
