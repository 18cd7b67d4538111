#include "app/KorvanelApp.h"
#include "services/GameFont.h"
#include "services/KoreanTranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    koreanTranslations::install();
    gameFont::useSystemFaceForQtWindows();
    KorvanelApp korvanel;
    korvanel.start();
    return QApplication::exec();
}
