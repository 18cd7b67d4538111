#include "ChromiumQtClient.h"
#include "DrivenSession.h"
#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "play/phone/PhoneRoom.h"
#include "play/phone/SessionPhoneGame.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// The laptop's side on loopback: a verse game of five tiles whose draw takes the
// first covered tile, every phone answering for itself.
struct Laptop {
    Laptop()
        : session(GameMode::Verse, globals(), cues), game(session),
          room(
              game, [this] { return now; }, [this] { return bits += 7919; }),
          link(server, room)
    {
        session.play().setRandom(firstCoveredDraw(session.play()));
        session.chooseQuestion(0);
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }
    static const QuizGlobals &globals()
    {
        static const QuizGlobals kept = [] {
            QuizGlobals g;
            g.verseTable[0] = {"태초에 하나님이 천지를 창조 하시니라", "창", "1", "1"};
            return g;
        }();
        return kept;
    }
    QString tileButton(int tile) const { return QStringLiteral("#tiles button[data-tile=\"%1\"]").arg(tile); }

    RecordedCues cues;
    DrivenSession session;
    SessionPhoneGame game;
    qint64 now = 0;
    quint32 bits = 1;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
};

QString text(const char *id)
{
    return QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id));
}

} // namespace

TEST(PhonePageInChromium, JoinsFromTheQrAddressTapsTilesAndRejoinsAfterAReload)
{
    Laptop laptop;
    HeadlessChromium phone;
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();

    // The QR code's address fills in the code; the player types a nickname.
    ASSERT_TRUE(phone.open(laptop.server.pageAddress() + QStringLiteral("/?code=") + laptop.room.code()));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('joinView').hidden")));
    EXPECT_EQ(phone.evaluate(QStringLiteral("document.getElementById('code').value")).toString(), laptop.room.code());
    phone.evaluate(QStringLiteral("document.getElementById('name').value = '은혜';"
                                  "document.querySelector('#joinForm button[type=submit]').click(); true"));
    ASSERT_TRUE(waitUntil([&] { return laptop.room.playerCount() == 1; }));
    EXPECT_EQ(laptop.room.player(0)->nickname, QStringLiteral("은혜"));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('playView').hidden")));

    // The game starts: the covered tiles are big buttons, numbered as on the board.
    ASSERT_TRUE(laptop.session.start());
    const int tiles = laptop.session.play().tileCount();
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#tiles button').length === %1").arg(tiles)));
    EXPECT_EQ(
        phone.evaluate(QStringLiteral("document.querySelector('%1').textContent").arg(laptop.tileButton(2))).toString(),
        QStringLiteral("3"));
    EXPECT_GE(phone.evaluate(QStringLiteral("document.querySelector('#tiles button').offsetHeight")).toInt(), 60);

    // A wrong tap: 오답, a point off, and only this phone waits.
    const int moving = laptop.session.play().currentTile();
    const int wrong = moving + 1;
    phone.evaluate(QStringLiteral("document.querySelector('%1').click(); true").arg(laptop.tileButton(wrong)));
    ASSERT_TRUE(phone.waitFor(text("verdict") + QStringLiteral(" === '오답'")));
    EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QStringLiteral("-1"));
    EXPECT_FALSE(laptop.session.play().isRunning(PlayTimer::Pause)) << "the board does not stop for a phone";
    laptop.now += PhoneRoom::kShutOutMs;

    // The page reloads: it rejoins by itself, with the same seat and points.
    ASSERT_TRUE(phone.reload());
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('playView').hidden && "
                                             "document.querySelectorAll('#tiles button').length === %1")
                                  .arg(tiles)));
    EXPECT_EQ(laptop.room.playerCount(), 1);
    EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QStringLiteral("-1"));
    EXPECT_TRUE(phone.evaluate(text("myName")).toString().startsWith(QStringLiteral("은혜")));

    // The tile tried before the reload is not answered twice; the right one is.
    phone.evaluate(QStringLiteral("document.querySelector('%1').click(); true").arg(laptop.tileButton(wrong)));
    phone.evaluate(QStringLiteral("document.querySelector('%1').click(); true").arg(laptop.tileButton(moving)));
    ASSERT_TRUE(phone.waitFor(text("verdict") + QStringLiteral(" === '정답'")));
    EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QStringLiteral("0"));
    EXPECT_EQ(laptop.room.player(0)->points, 0);
    EXPECT_TRUE(laptop.session.play().tileFound(moving));
    ASSERT_TRUE(phone.waitFor(
        QStringLiteral("document.querySelectorAll('#tiles button').length === %1 && !document.querySelector('%2')")
            .arg(tiles - 1)
            .arg(laptop.tileButton(moving))));
    const QString shot = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("phone-page.png"));
    EXPECT_TRUE(phone.saveScreenshot(shot)) << shot.toStdString();

    // The game ends: the scoreboard, this phone's line marked.
    while (laptop.session.play().state() == GameState::Ing)
        laptop.session.answer(laptop.session.play().currentTile());
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('scoresView').hidden")));
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.querySelector('#scores li.me').textContent"))
                    .toString()
                    .startsWith(QStringLiteral("은혜")));
    EXPECT_TRUE(phone.saveScreenshot(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("phone-page-scores.png"))));

    // The list numbers the lines by the places the laptop sent: equal points share one.
    phone.evaluate(QStringLiteral("showScores([{place: 1, name: 'a', team: -1, points: 5},"
                                  "{place: 2, name: 'b', team: -1, points: 3},"
                                  "{place: 2, name: 'c', team: -1, points: 3},"
                                  "{place: 4, name: 'd', team: -1, points: 0}]); true"));
    EXPECT_EQ(phone.evaluate(QStringLiteral("[...document.querySelectorAll('#scores li')].map(li => li.value).join()"))
                  .toString(),
              QStringLiteral("1,2,2,4"));
}

TEST(PhonePageInChromium, AfterTheTeamsChangeThePageAsksForATeamAndTakesTheTap)
{
    Laptop laptop;
    laptop.room.setMode(PhoneRoom::Mode::TeamTurns);
    laptop.room.setTeams({QStringLiteral("1팀"), QStringLiteral("2팀")});
    HeadlessChromium phone;
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    ASSERT_TRUE(phone.open(laptop.server.pageAddress() + QStringLiteral("/?code=") + laptop.room.code()));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#teams button').length === 2")));
    phone.evaluate(QStringLiteral("document.getElementById('name').value = '은혜';"
                                  "document.querySelectorAll('#teams button')[1].click();"
                                  "document.querySelector('#joinForm button[type=submit]').click(); true"));
    ASSERT_TRUE(waitUntil([&] { return laptop.room.playerCount() == 1; }));
    EXPECT_EQ(laptop.room.player(0)->team, 1);
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('playView').hidden")));
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('teamPick').hidden")).toBool());

    // The operator makes three teams: the phone asks which is its own.
    laptop.room.setTeams({QStringLiteral("사랑"), QStringLiteral("믿음"), QStringLiteral("소망")});
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('teamPick').hidden && "
                                             "document.querySelectorAll('#pickTeams button').length === 3")));
    EXPECT_EQ(phone.evaluate(text("myName")).toString(), QStringLiteral("은혜"));
    EXPECT_TRUE(phone.saveScreenshot(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("phone-page-teams.png"))));
    laptop.now += 1000;
    phone.evaluate(QStringLiteral("document.querySelectorAll('#pickTeams button')[2].click(); true"));
    ASSERT_TRUE(waitUntil([&] { return laptop.room.player(0)->team == 2; }));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.getElementById('teamPick').hidden")));
    EXPECT_EQ(phone.evaluate(text("myName")).toString(), QStringLiteral("은혜 · 소망"));
}
