#include "game/phone/JoinPanel.h"
#include "game/phone/QrPicture.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What zbarimg reads from a picture, without its trailing newline.
QString decodedQr(const QImage &picture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    if (!picture.save(file))
        return QStringLiteral("(not saved)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return QStringLiteral("(not decoded)");
    return QString::fromUtf8(zbar.readAllStandardOutput()).chopped(1);
}

} // namespace

TEST(JoinPanel, TheDrawnQrCodeReadsBackAsTheExactAddress)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) << "zbar-tools is needed";
    for (const QString &address : {u"http://192.168.0.23:8765"_qs, u"http://[fe80::1]:8770"_qs}) {
        JoinPanel panel;
        panel.resize(900, 500);
        panel.setAddress(address, u"0420"_qs);
        EXPECT_EQ(panel.qrText(), address + u"/?code=0420"_qs);
        EXPECT_EQ(panel.addressLabel()->text(), address);
        EXPECT_TRUE(panel.codeLabel()->text().contains(u"0420"_qs));
        // Read from the panel as drawn, not from the picture handed to it.
        const QImage shown = panel.grab().toImage();
        EXPECT_EQ(decodedQr(shown), panel.qrText());
    }
    EXPECT_TRUE(qrPicture(QString(5000, u'a'), 4).isNull()) << "too long for any QR code";
}

TEST(JoinPanel, CountsPhonesByTeamAndShowsNamesAsPlainText)
{
    JoinPanel panel;
    panel.setJoined({u"<b>1팀</b>"_qs, u"2팀"_qs}, {3, 1, 0});
    EXPECT_EQ(panel.joinedLabel()->text(), u"참가한 휴대폰 4대\n<b>1팀</b>: 3\n2팀: 1"_qs);
    EXPECT_EQ(panel.joinedLabel()->textFormat(), Qt::PlainText);
    panel.setJoined({}, {5});
    EXPECT_EQ(panel.joinedLabel()->text(), u"참가한 휴대폰 5대"_qs);
}
