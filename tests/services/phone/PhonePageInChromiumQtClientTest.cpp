#include "ChromiumQtClient.h"
#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "RawPlayingPhone.h"
#include "VerseClassWithPhones.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The laptop's side on loopback: a verse game of five tiles whose draw takes the
// first covered tile, every phone answering for itself, within the server's own limits.
struct Laptop : VerseClassWithPhones {
    Laptop() : VerseClassWithPhones(RoomTime::Test, 1)
    {
        globals.verseTable[0] = {"태초에 하나님이 천지를 창조 하시니라", "창", "1", "1"};
        play.setRandom(firstCoveredDraw(play));
        session.chooseQuestion(0);
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }
    QString tileButton(int tile) const { return QStringLiteral("#tiles button[data-tile=\"%1\"]").arg(tile); }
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
                    .startsWith(QStringLiteral("1위은혜")));
    EXPECT_TRUE(phone.saveScreenshot(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("phone-page-scores.png"))));

    // The list numbers the lines by the places the laptop sent: equal points share one.
    phone.evaluate(QStringLiteral("showScores([{place: 1, name: 'a', team: -1, points: 5},"
                                  "{place: 2, name: 'b', team: -1, points: 3},"
                                  "{place: 2, name: 'c', team: -1, points: 3},"
                                  "{place: 4, name: 'd', team: -1, points: 0}]); true"));
    EXPECT_EQ(phone
                  .evaluate(QStringLiteral(
                      "[...document.querySelectorAll('#scores li .place')].map(p => p.textContent).join()"))
                  .toString(),
              QStringLiteral("1위,2위,2위,4위"));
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

// The laptop closing on purpose says why: the page says so, stops retrying and
// waits for a tap to try again. A connection lost without a word is retried as
// before, and the page comes back by itself.
TEST(PhonePageInChromium, AClosedQuizIsSaidAndWaitsForATapWhileALostConnectionRetries)
{
    struct Case {
        const char *what;
        std::optional<PhoneLink::Farewell> farewell;
        const char *said;
    };
    const Case cases[] = {
        {"phone mode switched off", PhoneLink::Farewell::PhonesOff, "선생님이 휴대폰 참가를 껐습니다"},
        {"the program ending", PhoneLink::Farewell::ProgramEnds, "퀴즈가 끝났습니다"},
        {"the connection lost", std::nullopt, ""},
    };
    const QString shown = QStringLiteral("!document.getElementById('%1').hidden");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Laptop laptop;
        const quint16 port = laptop.server.port();
        HeadlessChromium phone;
        ASSERT_TRUE(phone.start()) << phone.error().toStdString();
        ASSERT_TRUE(phone.open(laptop.server.pageAddress() + QStringLiteral("/?code=") + laptop.room.code()));
        ASSERT_TRUE(phone.waitFor(shown.arg("joinView")));
        phone.evaluate(QStringLiteral("document.getElementById('name').value = '은혜';"
                                      "document.querySelector('#joinForm button[type=submit]').click(); true"));
        ASSERT_TRUE(phone.waitFor(shown.arg("playView")));

        if (c.farewell)
            laptop.link.sayGoodbye(*c.farewell);
        laptop.server.stop();
        if (c.farewell) {
            // The close is handled (no socket left) with the page still on its word:
            // the retry goes with the connecting view, which never came.
            ASSERT_TRUE(phone.waitFor(shown.arg("endView") + QStringLiteral(" && state.socket === null")));
            EXPECT_EQ(phone.evaluate(text("endText")).toString(), QString::fromUtf8(c.said));
            EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('linkView').hidden")).toBool());
            // Coming back to the page does not retry either.
            EXPECT_TRUE(phone
                            .evaluate(QStringLiteral("document.dispatchEvent(new Event('visibilitychange'));"
                                                     "state.socket === null"))
                            .toBool());
            EXPECT_TRUE(phone.saveScreenshot(
                QDir(QCoreApplication::applicationDirPath())
                    .filePath(QStringLiteral("phone-page-bye-%1.png")
                                  .arg(QLatin1String(c.farewell == PhoneLink::Farewell::PhonesOff ? "off" : "end")))));
        } else {
            ASSERT_TRUE(phone.waitFor(shown.arg("linkView")));
        }

        // The laptop listens again where it did: a tap (or, for a lost connection,
        // the page itself) brings the player back to the same seat.
        ASSERT_TRUE(laptop.server.start(QHostAddress::LocalHost, port));
        ASSERT_EQ(laptop.server.port(), port);
        if (c.farewell)
            phone.evaluate(QStringLiteral("document.getElementById('again').click(); true"));
        ASSERT_TRUE(phone.waitFor(shown.arg("playView")));
        EXPECT_EQ(laptop.room.playerCount(), 1);
        EXPECT_TRUE(phone.evaluate(text("myName")).toString().startsWith(QStringLiteral("은혜")));
    }
}

// A small phone (320 × 568) in team turns beside a teammate's phone over raw frames:
// tiles the team tried stay disabled after the pause and a reload, a right tap after
// another phone's says 늦었어요, between games the teams' totals and the last result
// show, and after the teams change (and team mode goes off) nothing of the old teams
// stays. Screens saved beside the test program, to be looked at.
TEST(PhonePageInChromium, OnASmallPhoneTriedTilesStayDisabledLateTapsSaySoAndTeamsShowBetweenGames)
{
    Laptop laptop;
    PhoneServerLimits limits;
    limits.connectionsPerAddress = 16; // the page, its reload and the teammate all come from loopback
    laptop.server.setLimits(limits);
    const QStringList teams{QStringLiteral("사랑팀"), QStringLiteral("믿음팀")};
    laptop.session.teams().setTeams(teams);
    laptop.room.setMode(PhoneRoom::Mode::TeamTurns);
    laptop.room.setTeams(teams);
    const auto shot = [](const char *name) {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
    };
    const auto disabled = [&](HeadlessChromium &page, int tile) {
        return page.evaluate(QStringLiteral("document.querySelector('%1').disabled").arg(laptop.tileButton(tile)))
            .toBool();
    };

    HeadlessChromium phone(QSize(320, 568));
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    ASSERT_TRUE(phone.open(laptop.server.pageAddress() + QStringLiteral("/?code=") + laptop.room.code()));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#teams button').length === 2")));
    phone.evaluate(QStringLiteral("document.getElementById('name').value = '은혜';"
                                  "document.querySelectorAll('#teams button')[0].click();"
                                  "document.querySelector('#joinForm button[type=submit]').click(); true"));
    RawPlayingPhone mate(laptop.server.port(), QStringLiteral("믿음이"), 0, laptop.room.code());
    ASSERT_TRUE(waitUntil([&] { return laptop.room.playerCount() == 2; }));
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('playView').hidden")));
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('turn').hidden")).toBool())
        << "no empty bar while waiting";
    EXPECT_TRUE(phone.saveScreenshot(shot("phone-small-waiting.png")));

    // The teammate taps a wrong tile: the board pauses, and after the pause the page
    // shows that tile disabled for the same moving tile.
    ASSERT_TRUE(laptop.session.start());
    const int tiles = laptop.session.play().tileCount();
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#tiles button').length === %1").arg(tiles)));
    const int moving = laptop.session.play().currentTile();
    const int mateWrong = (moving + 1) % tiles;
    const int ownWrong = (moving + 2) % tiles;
    ASSERT_TRUE(waitUntil([&] { return !mate.heard(QStringLiteral("round")).isEmpty(); }));
    mate.answer(laptop.room.round(), mateWrong);
    ASSERT_TRUE(waitUntil([&] { return laptop.session.play().isRunning(PlayTimer::Pause); }));
    laptop.session.play().endPause();
    ASSERT_TRUE(phone.waitFor(QStringLiteral("state.round === %1 && state.open").arg(laptop.room.round())));
    EXPECT_TRUE(disabled(phone, mateWrong)) << "tried by the team";
    EXPECT_FALSE(disabled(phone, ownWrong));

    // Its own wrong tap, the pause, and a reload: both tiles stay disabled.
    phone.evaluate(QStringLiteral("document.querySelector('%1').click(); true").arg(laptop.tileButton(ownWrong)));
    ASSERT_TRUE(phone.waitFor(text("verdict") + QStringLiteral(" === '오답'")));
    ASSERT_TRUE(waitUntil([&] { return laptop.session.play().isRunning(PlayTimer::Pause); }));
    laptop.session.play().endPause();
    ASSERT_TRUE(phone.reload());
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('playView').hidden && "
                                             "document.querySelectorAll('#tiles button').length === %1")
                                  .arg(tiles)));
    EXPECT_TRUE(disabled(phone, mateWrong));
    EXPECT_TRUE(disabled(phone, ownWrong));
    EXPECT_FALSE(disabled(phone, moving));
    EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QStringLiteral("-1"));
    EXPECT_TRUE(phone.saveScreenshot(shot("phone-small-tried.png")));

    // The teammate takes the moving tile; the page's tap for the same round comes late.
    const int round = laptop.room.round();
    mate.answer(round, moving);
    ASSERT_TRUE(waitUntil([&] { return laptop.session.play().tileFound(moving); }));
    phone.evaluate(QStringLiteral("send({ t: 'answer', round: %1, tile: %2 }); true").arg(round).arg(moving));
    ASSERT_TRUE(phone.waitFor(text("verdict") + QStringLiteral(" === '늦었어요'")));
    EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QStringLiteral("-1")) << "nothing gained or lost";
    for (const PlayerStanding &line : laptop.room.standings()) {
        if (line.nickname == QStringLiteral("은혜")) {
            EXPECT_EQ(line.points, -1);
        }
    }
    EXPECT_TRUE(phone.saveScreenshot(shot("phone-small-late.png")));

    // The game ends: the teams' totals and the last game's result, and the players.
    while (laptop.session.play().state() == GameState::Ing)
        laptop.session.answer(laptop.session.play().currentTile());
    const int score = laptop.session.play().score();
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('scoresView').hidden && "
                                             "!document.getElementById('teamsView').hidden")));
    EXPECT_EQ(phone.evaluate(text("lastResult")).toString(), QStringLiteral("사랑팀 +%1").arg(score));
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('turn').hidden")).toBool());
    EXPECT_TRUE(phone.evaluate(text("scores")).toString().contains(QStringLiteral("사랑팀")));
    EXPECT_TRUE(phone.saveScreenshot(shot("phone-small-between-games.png")));

    // New teams: the old names leave the list, and no turn bar stays.
    const QStringList three{QStringLiteral("사자"), QStringLiteral("독수리"), QStringLiteral("어린양")};
    laptop.session.teams().setTeams(three);
    laptop.room.setTeams(three);
    ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('teamPick').hidden")));
    ASSERT_TRUE(phone.waitFor(
        QStringLiteral("!%1.includes('사랑팀') && %2.includes('사자')").arg(text("scores"), text("totals"))));
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('turn').hidden")).toBool());
    EXPECT_TRUE(phone.saveScreenshot(shot("phone-small-new-teams.png")));

    // Team mode off: no teams' totals, no bar.
    laptop.session.teams().switchOff();
    laptop.room.setMode(PhoneRoom::Mode::Everyone);
    laptop.room.setTeams({});
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.getElementById('teamsView').hidden && "
                                             "document.getElementById('teamPick').hidden")));
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('turn').hidden")).toBool());
    EXPECT_FALSE(phone.evaluate(text("scores")).toString().contains(QStringLiteral("·")));
    EXPECT_TRUE(phone.saveScreenshot(shot("phone-small-teams-off.png")));
}

namespace {

// Every text kept whole under `selector`: what does not sit on one line inside its box,
// or in a face under 10 px; empty when all do.
QString brokenOrCut(HeadlessChromium &phone, const QString &selector)
{
    return phone
        .evaluate(QStringLiteral("[...document.querySelectorAll('%1')].filter(s => {"
                                 "  const rects = s.getClientRects(), box = s.parentElement;"
                                 "  const room = box.getBoundingClientRect();"
                                 "  return rects.length !== 1 || rects[0].left < room.left - 0.5 ||"
                                 "    rects[0].right > room.right + 0.5 || box.scrollWidth > box.clientWidth ||"
                                 "    parseFloat(getComputedStyle(s).fontSize) < 10;"
                                 "}).map(s => s.textContent).join(' | ')")
                      .arg(selector))
        .toString();
}

} // namespace

// A name the page takes (16 characters) and a long team name, on a small and a common
// phone: the header, the list after a game and the teams' line show each whole, never
// broken inside, in a smaller face where they must. A 17th character is refused with a
// reason, not cut. The next game starts the phone's points from 0. Screens saved
// beside the test program, to be looked at.
TEST(PhonePageInChromium, LongNamesShowWholeEverywhereAndATooLongNameIsSaid)
{
    struct Phone {
        const char *name;
        QSize size;
    };
    const Phone phones[] = {{"phone-long-name-320", QSize(320, 568)}, {"phone-long-name-360", QSize(360, 740)}};
    const QString name = QStringLiteral("세상에서제일귀여운아이들이다모여");
    const QStringList teams{QStringLiteral("사랑팀"), QStringLiteral("믿음팀"), QStringLiteral("세상을이기는믿음팀")};
    for (const Phone &p : phones) {
        SCOPED_TRACE(p.name);
        Laptop laptop;
        laptop.session.teams().setTeams(teams);
        laptop.room.setTeams(teams);
        const auto shot = [&](const char *what) {
            return QDir(QCoreApplication::applicationDirPath())
                .filePath(QLatin1String(p.name) + u'-' + QLatin1String(what) + QStringLiteral(".png"));
        };
        HeadlessChromium phone(p.size);
        ASSERT_TRUE(phone.start()) << phone.error().toStdString();
        ASSERT_TRUE(phone.open(laptop.server.pageAddress() + QStringLiteral("/?code=") + laptop.room.code()));
        ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#teams button').length === 3")));

        // Seventeen characters: the form says why and sends nothing.
        phone.evaluate(QStringLiteral("document.getElementById('name').value = '%1라';"
                                      "document.getElementById('name').dispatchEvent(new Event('input'));"
                                      "document.querySelectorAll('#teams button')[2].click();"
                                      "document.querySelector('#joinForm button[type=submit]').click(); true")
                           .arg(name));
        EXPECT_EQ(phone.evaluate(text("nameMessage")).toString(), QStringLiteral("별명은 16글자까지 쓸 수 있습니다."));
        EXPECT_EQ(phone.evaluate(text("joinMessage")).toString(), QStringLiteral("별명은 16글자까지 쓸 수 있습니다."));
        EXPECT_TRUE(phone.saveScreenshot(shot("too-long")));
        EXPECT_FALSE(phone.evaluate(QStringLiteral("document.getElementById('joinView').hidden")).toBool());

        // Sixteen: taken whole.
        phone.evaluate(QStringLiteral("document.getElementById('name').value = '%1';"
                                      "document.getElementById('name').dispatchEvent(new Event('input'));"
                                      "document.querySelector('#joinForm button[type=submit]').click(); true")
                           .arg(name));
        EXPECT_EQ(phone.evaluate(text("nameMessage")).toString(), QString());
        ASSERT_TRUE(waitUntil([&] { return laptop.room.playerCount() == 1; }));
        EXPECT_EQ(laptop.room.player(0)->nickname, name);
        ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('playView').hidden")));
        EXPECT_EQ(phone.evaluate(text("myName")).toString(), name + QStringLiteral(" · 세상을이기는믿음팀"));
        EXPECT_EQ(brokenOrCut(phone, QStringLiteral("#myName .whole")), QString());
        EXPECT_TRUE(phone.saveScreenshot(shot("waiting")));

        // A game with a right tap, then its list and the teams' line.
        ASSERT_TRUE(laptop.session.start());
        ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#tiles button').length > 0")));
        const int moving = laptop.session.play().currentTile();
        phone.evaluate(QStringLiteral("document.querySelector('%1').click(); true").arg(laptop.tileButton(moving)));
        ASSERT_TRUE(phone.waitFor(text("myPoints") + QStringLiteral(" === '1'")));
        while (laptop.session.play().state() == GameState::Ing)
            laptop.session.answer(laptop.session.play().currentTile());
        ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('scoresView').hidden && "
                                                 "!document.getElementById('lastResult').hidden")));
        EXPECT_EQ(phone.evaluate(QStringLiteral("document.querySelectorAll('#totals .whole').length")).toInt(), 3);
        for (const char *selector : {"#myName .whole", "#scores .who .whole", "#lastResult .whole", "#totals .whole"})
            EXPECT_EQ(brokenOrCut(phone, QString::fromLatin1(selector)), QString()) << selector;
        EXPECT_TRUE(phone.saveScreenshot(shot("between-games")));

        // The next game: the phone's points are this game's from its start.
        laptop.session.chooseQuestion(0);
        ASSERT_TRUE(laptop.session.start());
        ASSERT_TRUE(phone.waitFor(QStringLiteral("document.getElementById('scoresView').hidden")));
        EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QStringLiteral("0"));
    }
}
