#pragma once

#include "VerseClassWithPhones.h"
#include "data/record/RecordTypes.h"
#include "play/phone/GameRecorder.h"
#include "play/phone/RecordedGameStart.h"
#include "services/phone/ClassRecordLink.h"
#include "services/record/RecordKeeper.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

// The laptop of a class for the figures, on real time. Every figure's phone comes
// from 127.0.0.1, so by default the limits per address and on phones not yet joined
// are lifted; the soak keeps the server's own. The class's record is kept as the
// program keeps it, in a scratch folder: every game, seat and word is written on the
// keeper's thread while the figures run.
struct PhoneClass : VerseClassWithPhones {
    explicit PhoneClass(bool ownLimits = false) : VerseClassWithPhones(RoomTime::Real, 4242)
    {
        play.reset();
        play.chooseQuestion(0);
        if (!ownLimits)
            liftLimitsPerAddress();
        server.start(QHostAddress::LocalHost, 0);
        keeper = std::make_unique<RecordKeeper>(recordFolder.filePath(QStringLiteral("Korvanel-record.db")));
        recorder = std::make_unique<GameRecorder>(room, [this] { return started.elapsed(); });
        recordLink = std::make_unique<ClassRecordLink>(
            *recorder, *keeper, [this] { return recordedGameStart(session); }, [] { return QDate::currentDate(); },
            [] { return QDateTime::currentMSecsSinceEpoch(); });
        QObject::connect(keeper.get(), &RecordKeeper::classLoaded,
                         [this](const SchoolClass &chosen) { recordLink->setClass(chosen.id); });
        // The figures start once the class is known, as a class's games do.
        QEventLoop loaded;
        QObject::connect(keeper.get(), &RecordKeeper::classLoaded, &loaded, &QEventLoop::quit);
        QTimer::singleShot(5000, &loaded, &QEventLoop::quit);
        keeper->loadClass(QStringLiteral("우리 반"));
        loaded.exec();
    }
    ~PhoneClass()
    {
        // What is queued is written before the folder goes.
        recordLink.reset();
        recorder.reset();
        keeper.reset();
    }
    void newGame()
    {
        if (play.state() == GameState::Ing)
            return;
        play.reset();
        play.chooseQuestion(0);
        play.start();
    }

    QTemporaryDir recordFolder;
    std::unique_ptr<RecordKeeper> keeper;
    std::unique_ptr<GameRecorder> recorder;
    std::unique_ptr<ClassRecordLink> recordLink;
};
