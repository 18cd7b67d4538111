/*
 * Installs the translations before the app object is built, then starts it and hands control to
 * Qt's event loop.
 */
#include "app/KorvanelApp.h"
#include "services/KoreanTranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    koreanTranslations::install();
    KorvanelApp korvanel;
    korvanel.giveQtWindowsTheSystemFace();
    korvanel.start();
    return QApplication::exec();
}
