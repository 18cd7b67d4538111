#include "DrivenSession.h"
#include "EventWait.h"
#include "RawPhone.h"
#include "RawPlayingPhone.h"
#include "RecordedCues.h"
#include "ScratchFolder.h"
#include "data/QuizGlobals.h"
#include "services/phone/PhoneMode.h"
#include "services/phone/PhoneServer.h"
#include "services/phone/WebSocketFrame.h"

#include <QJsonDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each message a raw phone hears, in order, as "t why", up to the close frame as "close <code>".
QStringList allHeard(RawPhone &phone)
{
    QStringList heard;
    while (const auto frame = phone.nextFrame()) {
        if (frame->first == (0x80 | websocket::Close) && frame->second.size() >= 2) {
            heard.append(QStringLiteral("close %1").arg((quint8(frame->second[0]) << 8) | quint8(frame->second[1])));
            break; // the last thing a closing server sends
        }
        const QJsonObject message = QJsonDocument::fromJson(frame->second).object();
        heard.append((message.value("t").toString() + ' ' + message.value("why").toString()).trimmed());
    }
    return heard;
}

// The program's own loop ends, as END ends it.
void endTheProgram(PhoneMode &)
{
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace

// Phone mode switched off and the program ending close every phone's connection on
// purpose: each phone, seated or still at the join form, first hears why.
TEST(PhonesToldWhy, BeforeTheLaptopClosesEveryPhoneHearsWhy)
{
    struct Case {
        const char *what;
        std::function<void(PhoneMode &)> close;
        const char *why;
    };
    const Case cases[] = {
        {"phone mode switched off", [](PhoneMode &mode) { mode.switchOff(); }, "off"},
        {"the program ending", endTheProgram, "end"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        RecordedCues cues;
        QuizGlobals globals;
        DrivenSession session(GameMode::Verse, globals, cues);
        PhoneMode mode(session, folder.file(QStringLiteral("settings")), [] {
            return QList<NetworkAddress>{{QHostAddress(QHostAddress::LocalHost), {}}};
        });
        mode.setFirstPort(0);
        ASSERT_TRUE(mode.switchOn());
        const quint16 port = mode.server().port();
        RawPlayingPhone seated(port, QStringLiteral("하늘"), -1, mode.code());
        ASSERT_TRUE(waitUntil([&] { return !seated.heard("welcome").isEmpty(); }));
        RawPhone joining(port);
        ASSERT_TRUE(joining.openWebSocket(port));
        ASSERT_TRUE(waitUntil([&] { return mode.server().connectionCount() == 2; }));

        c.close(mode);
        EXPECT_FALSE(mode.on());
        EXPECT_EQ(allHeard(joining), (QStringList{"hello", QStringLiteral("bye %1").arg(c.why), "close 1001"}));
        ASSERT_TRUE(waitUntil([&] { return !seated.heard("close").isEmpty(); }))
            << seated.lastHeardType().toStdString();
        ASSERT_EQ(seated.heard("bye").size(), 1);
        EXPECT_EQ(seated.heard("bye").first().value("why").toString(), QString::fromLatin1(c.why));
        EXPECT_EQ(seated.heard("close").first().value("code").toInt(), websocket::GoingAway);
    }
}
