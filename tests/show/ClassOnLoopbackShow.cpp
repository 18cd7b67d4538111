// The whole program, to be played by hand under a window system with phones on
// this computer: korvanel-show-class-on-loopback. Phone mode offers loopback
// (127.0.0.1) as the computer's only network, so that browsers here can join
// and nothing listens on a real network. It prints where the phones join and,
// for a scripted class, each word's own tile as it sets off each on their own.

#include "SilentCueOutput.h"
#include "app/Classroom.h"
#include "app/KorvanelApp.h"
#include "play/EachOnOwnGame.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"
#include "services/KoreanTranslations.h"
#include "services/ProgramFolder.h"
#include "services/phone/PhoneMode.h"
#include "services/phone/PhoneServer.h"

#include <QApplication>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProgramFolder::setPathForTesting(QStringLiteral(KORVANEL_PROGRAM_DIR));
    koreanTranslations::install();
    KorvanelApp korvanel([] { return std::make_unique<SilentCueOutput>(); });
    korvanel.giveQtWindowsTheSystemFace();
    korvanel.start();

    // The class's phones come with the first game screen: give them loopback as soon
    // as they are there, and say where they listen once they do.
    QPointer<PhoneMode> followed;
    QString told;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        PhoneMode *mode = korvanel.classroom().phones();
        if (mode && mode != followed) {
            followed = mode;
            mode->setAddresses([] { return QList<NetworkAddress>{{QHostAddress(QHostAddress::LocalHost), {}}}; });
            QObject::connect(&mode->room().eachOnOwn().game(), &EachOnOwnGame::wordSetOff, [](int word, int tile) {
                QTextStream(stdout) << "word " << word << " tile " << tile << Qt::endl;
            });
        }
        const QString now =
            mode && mode->on()
                ? QStringLiteral("phones 127.0.0.1 %1 code %2").arg(mode->server().port()).arg(mode->code())
                : QString();
        if (now != told && !now.isEmpty())
            QTextStream(stdout) << now << Qt::endl;
        told = now;
    });
    watch.start(200);
    return QApplication::exec();
}
