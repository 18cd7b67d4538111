/*
 * Checks what the join panel shows: a QR code that reads back as the join address, the count of
 * joined phones by team, and a hint for each way phones may fail to reach the laptop. It also
 * checks the standings and the names listed before any game, with player and team names always
 * shown as plain text. The QR test reads the drawn panel with zbarimg when that tool is on the
 * path. Otherwise it needs a folder named in KORVANEL_QR_PICTURES and writes each picture and its
 * expected text there. The other tests set values on a JoinPanel and compare label texts, line
 * counts and visibility.
 */
#include "game/phone/JoinPanel.h"
#include "game/phone/QrPicture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What zbarimg reads from a picture, without its trailing newline.
QString decodedQr(const QImage &picture)
{
    // The temporary folder and the picture in it are removed when dir goes out of scope, after
    // zbarimg has read the picture.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    if (!picture.save(file))
        return QStringLiteral("(not saved)");
    QProcess zbar;
    // --raw prints only the decoded data and -q silences the status lines, so the output is the
    // text itself followed by a newline.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // Waits up to 30 seconds; a timeout or a non-zero exit gives a marker text that differs from
    // any QR text, so the comparison fails.
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return QStringLiteral("(not decoded)");
    return QString::fromUtf8(zbar.readAllStandardOutput()).chopped(1);
}

// Under Wine there is no zbarimg to start: the Windows build's tests leave each drawn
// code and the text it must read as in this folder, and tools/windows/test reads
// them back with the build machine's own zbarimg.
bool leaveForTheBuildMachine(const QString &folder, int index, const QImage &picture, const QString &text)
{
    // Files are named qr-0, qr-1 and so on by index, each a .png and a .txt with the same base.
    const QString base = QDir(folder).filePath(QStringLiteral("qr-%1").arg(index));
    QFile expected(base + QStringLiteral(".txt"));
    // True only if the picture saves, the text file opens and every byte of the text is written.
    return picture.save(base + QStringLiteral(".png")) && expected.open(QIODevice::WriteOnly) &&
           expected.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

TEST(JoinPanel, TheDrawnQrCodeReadsBackAsTheExactAddress)
{
    // The test needs zbarimg on the path or a hand-over folder; with neither it fails at once.
    const bool zbar = !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
    const QString handOver = qEnvironmentVariable("KORVANEL_QR_PICTURES");
    ASSERT_TRUE(zbar || !handOver.isEmpty()) << "zbar-tools is needed";
    int index = 0;
    // An IPv4 address and a bracketed IPv6 address, each with a port.
    for (const QString &address : {u"http://192.168.0.23:8765"_qs, u"http://[fe80::1]:8770"_qs}) {
        JoinPanel panel;
        panel.resize(900, 500);
        panel.setAddress(address, u"0420"_qs);
        // The QR text adds /?code= and the code to the address, while the address label shows the
        // address alone.
        EXPECT_EQ(panel.qrText(), address + u"/?code=0420"_qs);
        EXPECT_EQ(panel.addressLabel()->text(), address);
        EXPECT_TRUE(panel.codeLabel()->text().contains(u"0420"_qs));
        // Read from the panel as drawn, not from the picture handed to it.
        const QImage shown = panel.grab().toImage();
        // index rises only when a picture is handed over, so the files are numbered 0 and 1.
        if (zbar)
            EXPECT_EQ(decodedQr(shown), panel.qrText());
        else
            EXPECT_TRUE(leaveForTheBuildMachine(handOver, index++, shown, panel.qrText()));
    }
    // A 5000-character text is more than any QR version holds, so qrPicture gives a null image.
    EXPECT_TRUE(qrPicture(QString(5000, u'a'), 4).isNull()) << "too long for any QR code";
}

TEST(JoinPanel, CountsPhonesByTeamAndShowsNamesAsPlainText)
{
    JoinPanel panel;
    // With counts 3, 1 and 0 the total is 4; only the two named teams appear on the team line.
    panel.setJoined({u"<b>1팀</b>"_qs, u"2팀"_qs}, {3, 1, 0});
    // The teams run on in one paragraph.
    EXPECT_EQ(panel.joinedLabel()->text(), u"참가한 휴대폰 4대\n<b>1팀</b>: 3 · 2팀: 1"_qs);
    // Plain text, so the <b> in a team name is shown as written, not rendered.
    EXPECT_EQ(panel.joinedLabel()->textFormat(), Qt::PlainText);
    panel.setJoined({}, {5});
    EXPECT_EQ(panel.joinedLabel()->text(), u"참가한 휴대폰 5대"_qs);
    // Seats kept for phones that have gone are no phones joined: said apart.
    panel.setJoined({u"1팀"_qs}, {2, 0}, 2);
    EXPECT_EQ(panel.joinedLabel()->text(), u"참가한 휴대폰 2대 · 연결이 끊긴 휴대폰 2대\n1팀: 2"_qs);
}

TEST(JoinPanel, SaysWhatToTryForEachWayPhonesMayFailToReachTheLaptop)
{
    struct Case {
        ReachHint hint;
        const char16_t *says; // empty: nothing shown
    };
    const Case cases[] = {
        {ReachHint::None, u""},
        {ReachHint::ThisComputerOnly, u"휴대폰이 접속할 주소"},
        {ReachHint::NoOtherDevice, u"다른 기기가 보이지 않습니다"},
        {ReachHint::NobodyReached, u"손님용 Wi-Fi"},
        {ReachHint::IfItDoesNotOpen, u"열리지 않으면"},
    };
    JoinPanel panel;
    panel.show();
    for (const Case &c : cases) {
        // Each hint in turn on the same shown panel; None must hide the label.
        panel.setReachHint(c.hint);
        const QString says = QString::fromUtf16(c.says);
        EXPECT_EQ(panel.reachLabel()->isVisible(), !says.isEmpty()) << says.toStdString();
        // An empty string is contained in any text, so for None only the hidden label is really
        // checked.
        EXPECT_TRUE(panel.reachLabel()->text().contains(says)) << says.toStdString();
        if (c.hint == ReachHint::NoOtherDevice || c.hint == ReachHint::NobodyReached) {
            EXPECT_TRUE(panel.reachLabel()->text().contains(u"핫스폿"_qs)) << "the laptop's hotspot is suggested";
        }
    }
}

TEST(JoinPanel, ListsTheBestInFiveLinesByPointsAsPlainText)
{
    JoinPanel panel;
    panel.show();
    panel.setStandings({});
    EXPECT_FALSE(panel.standingsLabel()->isVisible()) << "nothing to list before anyone has points";
    QList<PlayerStanding> standings;
    for (int i = 0; i < 7; ++i)
        standings.append({i, QStringLiteral("<i>폰%1</i>").arg(i), -1, 7 - i});
    panel.setStandings(standings);
    EXPECT_TRUE(panel.standingsLabel()->isVisible());
    EXPECT_EQ(panel.standingsLabel()->textFormat(), Qt::PlainText);
    const QStringList lines = panel.standingsLabel()->text().split(u'\n');
    // With 7 players only four are ranked, and the fifth line is the total.
    ASSERT_EQ(lines.size(), 5) << "five lines, the count one of them";
    EXPECT_EQ(lines.first(), u"1위 <i>폰0</i>  7점"_qs);
    EXPECT_EQ(lines.at(3), u"4위 <i>폰3</i>  4점"_qs);
    EXPECT_EQ(lines.last(), u"모두 7명"_qs) << "the class is more than the lines listed";
    // Cut to five players, all fit in five lines and no total is added.
    standings.resize(5);
    panel.setStandings(standings);
    EXPECT_EQ(panel.standingsLabel()->text().split(u'\n').size(), 5) << "all listed: no count";
}

// Before any game nobody has a place or points: the panel lists who joined, a few to a
// line, and says how many there are when not all fit.
TEST(JoinPanel, BeforeAnyGameListsTheNamesWithoutPlacesOrPoints)
{
    struct Case {
        int players;
        qsizetype lines; // with the count when not all are listed
        const char16_t *last;
    };
    // For example, nine names make three lines of three ending 이름7 · 이름8 · 이름9; thirty make four
    // lines of names and a fifth line with the total.
    const Case cases[] = {
        {0, 0, u""},
        {2, 1, u"이름1 · 이름2"},
        {9, 3, u"이름7 · 이름8 · 이름9"},
        {30, 5, u"모두 30명"},
    };
    JoinPanel panel;
    panel.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.players);
        QStringList names;
        for (int i = 1; i <= c.players; ++i)
            names.append(QStringLiteral("이름%1").arg(i));
        panel.setSeatedNames(names);
        EXPECT_EQ(panel.standingsLabel()->isVisible(), c.players > 0);
        const QString text = panel.standingsLabel()->text();
        if (c.players == 0)
            continue;
        const QStringList lines = text.split(u'\n');
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.last(), QString::fromUtf16(c.last));
        EXPECT_FALSE(text.contains(u"위"_qs) || text.contains(u"점"_qs)) << text.toStdString();
        // At most twelve names are listed: 이름12 appears from twelve players on, 이름13 never does.
        EXPECT_EQ(text.contains(u"이름12"_qs), c.players >= 12);
        EXPECT_FALSE(text.contains(u"이름13"_qs));
    }
    // When KORVANEL_SHOT is set, a filled panel is saved to that path as a picture to look at.
    if (qEnvironmentVariableIsSet("KORVANEL_SHOT")) {
        panel.resize(760, 420);
        panel.setAddress(u"http://192.168.0.23:8765"_qs, u"0420"_qs);
        panel.setJoined({u"사랑팀"_qs, u"믿음팀"_qs, u"소망팀"_qs}, {3, 3, 1, 0}, 2);
        panel.setSeatedNames({u"세상에서제일귀여운아이들이다모여"_qs, u"은혜"_qs, u"다윗"_qs, u"요셉"_qs, u"룻"_qs,
                              u"은혜2"_qs, u"사무엘"_qs, u"한나"_qs, u"에스더"_qs});
        panel.grab().save(qEnvironmentVariable("KORVANEL_SHOT"));
    }
}

TEST(JoinPanel, PlayersWithEqualPointsShareAPlaceAndNamesAreNeverReadAsFormats)
{
    JoinPanel panel;
    // Names carry % markers, so any substitution of arguments would change them; the expected text
    // keeps them as given.
    panel.setStandings({{0, u"철수 %2 %3"_qs, 0, 7},
                        {1, u"%1"_qs, 1, 7},
                        {2, u"%L1%"_qs, 0, 3},
                        {3, u"%%1 %99"_qs, 1, 3},
                        {4, u"영희"_qs, 1, -2}});
    // Equal points share a place and the next place is skipped: the two players on 7 are both 1위,
    // the two on 3 are both 3위, and the player on -2 is 5위.
    EXPECT_EQ(panel.standingsLabel()->text().split(u'\n'),
              QStringList({u"1위 철수 %2 %3  7점"_qs, u"1위 %1  7점"_qs, u"3위 %L1%  3점"_qs, u"3위 %%1 %99  3점"_qs,
                           u"5위 영희  -2점"_qs}));
    // Team names with % markers stay as given on the joined line too.
    panel.setJoined({u"%1팀"_qs, u"%2 %3"_qs}, {2, 1});
    EXPECT_EQ(panel.joinedLabel()->text(), u"참가한 휴대폰 3대\n%1팀: 2 · %2 %3: 1"_qs);
}
