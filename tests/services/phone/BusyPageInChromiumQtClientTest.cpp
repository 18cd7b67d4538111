#include "ChromiumQtClient.h"
#include "EventWait.h"
#include "RawPhone.h"
#include "ServerOnLoopback.h"

#include <QDir>
#include <gtest/gtest.h>

// A phone past its address's connections opens the page in a real browser: it must
// see the Korean page that says what to do, not the browser's own error, so the
// refusal has to reach it whole before the connection closes.
TEST(BusyPageInChromium, APhoneOverItsConnectionsSeesWhatToDoInKorean)
{
    ServerOnLoopback l;
    PhoneServerLimits limits;
    limits.connectionsPerAddress = 1;
    l.server.setLimits(limits);
    RawPhone otherTab(l.port());
    otherTab.send("GET / HT"); // the one connection this address may hold
    ASSERT_TRUE(waitUntil([&] { return l.server.connectionCount() == 1; }));

    HeadlessChromium phone;
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    ASSERT_TRUE(phone.open(l.server.pageAddress() + QStringLiteral("/?code=1234")));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.body && document.body.innerText.includes('퀴즈 화면')")));
    const QString shown = phone.evaluate(QStringLiteral("document.body.innerText")).toString();
    EXPECT_TRUE(shown.contains(QStringLiteral("이 휴대폰에서 퀴즈 화면이 너무 많이 열려 있어요")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("다른 탭이나 창에 열어 둔 퀴즈 화면을 닫고"))) << shown.toStdString();
    EXPECT_EQ(phone.evaluate(QStringLiteral("document.characterSet")).toString(), QStringLiteral("UTF-8"));
    EXPECT_EQ(phone.evaluate(QStringLiteral("location.search")).toString(), QStringLiteral("?code=1234"))
        << "opening itself again keeps the code from the QR";
    const QString shot = qEnvironmentVariable("KORVANEL_SHOTS");
    if (!shot.isEmpty())
        phone.saveScreenshot(QDir(shot).filePath(QStringLiteral("phone-busy-page.png")));
}
