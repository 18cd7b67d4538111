#include "ChromiumQtClient.h"
#include "EventWait.h"
#include "LaptopOnLoopback.h"
#include "RawPlayingPhone.h"
#include "ScriptedEachLaptop.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/phone/EachOnOwnRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

// The phone page when every child answers every word, on a small phone (320 × 568),
// against a laptop whose messages the test writes. Screens are saved beside the test
// program, to be looked at.
namespace {

const QSize kSmallPhone(320, 568);

QString shot(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QString text(const char *id)
{
    return QStringLiteral("document.getElementById('%1').textContent").arg(QLatin1String(id));
}

QString shown(const char *id)
{
    return QStringLiteral("!document.getElementById('%1').hidden").arg(QLatin1String(id));
}

QString tileButton(int tile)
{
    return QStringLiteral("document.querySelector('#tiles button[data-tile=\"%1\"]')").arg(tile);
}

const QString kEveryTileDisabled =
    QStringLiteral("[...document.querySelectorAll('#tiles button')].every(b => b.disabled)");

// Opens the page and joins; the laptop seats the phone at once.
void join(HeadlessChromium &phone, ScriptedEachLaptop &laptop)
{
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    ASSERT_TRUE(phone.open(laptop.server.pageAddress() + QStringLiteral("/?code=1234")));
    ASSERT_TRUE(phone.waitFor(shown("joinView")));
    phone.evaluate(QStringLiteral("document.getElementById('name').value = '은혜';"
                                  "document.querySelector('#joinForm button[type=submit]').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("playView")));
}

// What the page sent for the word `word` up to now: it sends a marker after whatever
// taps the test made, and the laptop has heard everything before it once the marker is in.
QList<QJsonObject> answersSentFor(HeadlessChromium &phone, ScriptedEachLaptop &laptop, int word)
{
    const qsizetype markers = laptop.heardOf(QStringLiteral("team")).size();
    phone.evaluate(QStringLiteral("send({ t: 'team', team: 0 }); true"));
    EXPECT_TRUE(waitUntil([&] { return laptop.heardOf(QStringLiteral("team")).size() > markers; }));
    QList<QJsonObject> answers;
    for (const QJsonObject &answer : laptop.heardOf(QStringLiteral("answer"))) {
        if (answer.value("round").toInt() == word)
            answers.append(answer);
    }
    return answers;
}

// The round `word` as a raw phone heard it.
QJsonObject heardFor(const RawPlayingPhone &phone, int word)
{
    for (const QJsonObject &round : phone.heard(QStringLiteral("round"))) {
        if (round.value("round").toInt() == word)
            return round;
    }
    return {};
}

} // namespace

// Three words in a row, as a game sends them: one answered right, one wrong (with a
// reload while it waits for the verdict) and one left unanswered. Each takes one tap
// however many are made, says it was sent with the tile chosen, and then says how
// it went, where the word belonged and the points so far.
TEST(EachPageInChromium, TakesOneTapAWordAndTellsRightWrongAndMissingAnswers)
{
    struct Word {
        const char *what;
        int tap; // -1: the child does not answer
        int wordTile;
        bool right;
        int points;
        const char *head;
        const char *mark;
        const char *note;
        QJsonObject count; // the class's, as the projector shows it
        const char *countText;
    };
    const Word words[] = {
        {"right",
         2,
         2,
         true,
         10,
         "정답",
         "3번 자리",
         "지금까지 10점",
         {{"of", 10}, {"right", 10}, {"none", 0}},
         "10명 중 10명 정답"},
        {"wrong",
         4,
         6,
         false,
         10,
         "오답",
         "7번 자리",
         "내 답 5번 · 지금까지 10점",
         {{"of", 10}, {"right", 7}, {"none", 2}},
         "10명 중 7명 정답 · 무응답 2명"},
        {"missing",
         -1,
         1,
         false,
         10,
         "못 풀었어요",
         "2번 자리",
         "지금까지 10점",
         {{"of", 9}, {"right", 0}, {"none", 9}},
         "9명 중 0명 정답 · 무응답 9명"},
    };
    constexpr int kTiles = 10;
    ScriptedEachLaptop laptop;
    HeadlessChromium phone(kSmallPhone);
    join(phone, laptop);

    for (int word = 0; word < 3; ++word) {
        const Word &w = words[word];
        SCOPED_TRACE(w.what);
        laptop.setOff(word, kTiles, kTiles, 8000);
        ASSERT_TRUE(
            phone.waitFor(QStringLiteral("document.querySelectorAll('#tiles button:enabled').length === %1 && %2")
                              .arg(kTiles)
                              .arg(shown("tiles"))));
        EXPECT_EQ(phone.evaluate(text("turn")).toString(),
                  QStringLiteral("모두 각자 풀어요 · %1/%2").arg(word + 1).arg(kTiles));
        EXPECT_TRUE(phone.evaluate(shown("passage")).toBool()) << "the word's passage as a bar";
        EXPECT_FALSE(phone.evaluate(shown("eachCard")).toBool()) << "the last word's verdict has gone";
        EXPECT_EQ(phone.evaluate(tileButton(3) + QStringLiteral(".textContent")).toString(), QStringLiteral("4"));
        if (word == 0) {
            EXPECT_TRUE(phone.saveScreenshot(shot(QStringLiteral("each-phone-round.png"))));
        }

        if (w.tap >= 0) {
            // Two taps before the laptop has answered, then one more after: one answer goes.
            phone.evaluate(tileButton(w.tap) + QStringLiteral(".click();") + tileButton(w.tap + 1) +
                           QStringLiteral(".click(); true"));
            EXPECT_TRUE(phone.evaluate(kEveryTileDisabled).toBool());
            const QList<QJsonObject> sent = answersSentFor(phone, laptop, word);
            ASSERT_EQ(sent.size(), 1);
            EXPECT_EQ(sent.first().value("tile").toInt(), w.tap);
            laptop.answered = w.tap;
            laptop.toSeated({{"t", "taken"}, {"round", word}, {"tile", w.tap}});
            ASSERT_TRUE(phone.waitFor(text("eachHead") + QStringLiteral(" === '답을 보냈어요'")));
            EXPECT_EQ(phone.evaluate(text("eachMark")).toString(), QStringLiteral("%1번").arg(w.tap + 1));
            EXPECT_FALSE(phone.evaluate(shown("tiles")).toBool());
            if (word == 0) {
                EXPECT_TRUE(phone.saveScreenshot(shot(QStringLiteral("each-phone-taken.png"))));
            }
            phone.evaluate(tileButton(w.tap + 2) + QStringLiteral(".click(); true"));
            EXPECT_EQ(answersSentFor(phone, laptop, word).size(), 1);
        }
        if (word == 1) {
            // A reload while the word runs: the laptop says what was answered; no tile takes a tap.
            ASSERT_TRUE(phone.reload());
            ASSERT_TRUE(phone.waitFor(shown("playView") + QStringLiteral(" && ") + text("eachHead") +
                                      QStringLiteral(" === '답을 보냈어요'")));
            EXPECT_EQ(phone.evaluate(text("eachMark")).toString(), QStringLiteral("%1번").arg(w.tap + 1));
            EXPECT_TRUE(phone.evaluate(kEveryTileDisabled).toBool());
            phone.evaluate(tileButton(0) + QStringLiteral(".click(); true"));
            EXPECT_EQ(answersSentFor(phone, laptop, word).size(), 1);
        }

        laptop.points = w.points;
        laptop.wordInFlight = {};
        laptop.toSeated({{"t", "verdict"},
                         {"round", word},
                         {"tile", w.wordTile},
                         {"answer", w.tap},
                         {"right", w.right},
                         {"points", w.points},
                         {"count", w.count}});
        ASSERT_TRUE(phone.waitFor(text("eachHead") + QStringLiteral(" === '%1'").arg(QString::fromUtf8(w.head))));
        EXPECT_EQ(phone.evaluate(text("eachMark")).toString(), QString::fromUtf8(w.mark));
        EXPECT_EQ(phone.evaluate(text("eachNote")).toString(), QString::fromUtf8(w.note));
        EXPECT_EQ(phone.evaluate(text("eachCount")).toString(), QString::fromUtf8(w.countText));
        EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QString::number(w.points));
        EXPECT_FALSE(phone.evaluate(shown("passage")).toBool());
        EXPECT_TRUE(phone.saveScreenshot(shot(QStringLiteral("each-phone-%1.png").arg(QLatin1String(w.what)))));
    }

    // The game ends: the class's places, as in the other ways to play.
    laptop.toSeated({{"t", "closed"}, {"round", 2}});
    laptop.toSeated(
        {{"t", "scores"},
         {"lines", QJsonArray{QJsonObject{{"place", 1}, {"name", "은혜"}, {"team", -1}, {"points", 10}, {"me", true}}}},
         {"players", 1}});
    ASSERT_TRUE(phone.waitFor(shown("scoresView")));
    EXPECT_FALSE(phone.evaluate(shown("eachCard")).toBool());
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.querySelector('#scores li.me').textContent"))
                    .toString()
                    .startsWith(QStringLiteral("1위은혜")));
}

// Up to fifty covered tiles share the small screen without scrolling, each still big
// enough for a finger; the other ways to play keep their tall tiles.
TEST(EachPageInChromium, FiftyTilesFitASmallPhoneWhileOtherWaysKeepTheirLook)
{
    ScriptedEachLaptop laptop;
    HeadlessChromium phone(kSmallPhone);
    join(phone, laptop);
    const QString fits = QStringLiteral(
        "document.documentElement.scrollHeight <= innerHeight && "
        "[...document.querySelectorAll('#tiles button')].every(b => b.getBoundingClientRect().bottom <= innerHeight)");
    const QString smallest = QStringLiteral("Math.min(...[...document.querySelectorAll('#tiles button')].map(b => "
                                            "Math.min(b.offsetWidth, b.offsetHeight)))");
    for (int tiles : {4, 10, 20, 36, 50}) {
        SCOPED_TRACE(tiles);
        laptop.setOff(0, tiles, tiles, 5000);
        ASSERT_TRUE(
            phone.waitFor(QStringLiteral("document.querySelectorAll('#tiles button').length === %1").arg(tiles)));
        EXPECT_TRUE(phone.evaluate(fits).toBool());
        EXPECT_GE(phone.evaluate(smallest).toInt(), tiles <= 20 ? 60 : 38);
    }
    EXPECT_TRUE(phone.saveScreenshot(shot(QStringLiteral("each-phone-fifty.png"))));

    // A phone seated while a word runs waits for the next one.
    laptop.toSeated({{"t", "wait"}});
    ASSERT_TRUE(phone.waitFor(text("eachHead") + QStringLiteral(" === '다음 단어부터 풀어요'")));
    EXPECT_EQ(phone.evaluate(QStringLiteral("document.querySelectorAll('#tiles button').length")).toInt(), 0);
    EXPECT_TRUE(phone.saveScreenshot(shot(QStringLiteral("each-phone-wait.png"))));

    // Everyone together: four tall tiles a row as before, nothing of this way left.
    laptop.toSeated({{"t", "round"},
                     {"round", 1},
                     {"covered", QJsonArray{0, 1, 2, 3, 4, 5}},
                     {"turn", -1},
                     {"mode", "everyone"},
                     {"turnName", ""}});
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.querySelectorAll('#tiles button:enabled').length === 6")));
    EXPECT_FALSE(phone.evaluate(QStringLiteral("document.body.classList.contains('each')")).toBool());
    EXPECT_FALSE(phone.evaluate(shown("eachCard")).toBool());
    EXPECT_FALSE(phone.evaluate(shown("passage")).toBool());
    EXPECT_EQ(phone.evaluate(text("turn")).toString(), QStringLiteral("모두 함께 풀어요"));
    EXPECT_GE(phone.evaluate(smallest).toInt(), 64);
    EXPECT_EQ(phone
                  .evaluate(QStringLiteral("getComputedStyle(document.getElementById('tiles')).gridTemplateColumns"
                                           ".split(' ').length"))
                  .toInt(),
              4);
}

// What the page does when the laptop refuses its tap.
TEST(EachPageInChromium, ARefusedTapIsSaidOrFreesTheTilesAsTheReasonWants)
{
    struct Case {
        const char *reason;
        bool tilesFreed;
        const char *head;
    };
    const Case cases[] = {
        {"again", false, "답을 보냈어요"},
        {"late", false, ""},
        {"not-covered", true, ""},
        {"from-next", false, "다음 단어부터 풀어요"},
    };
    ScriptedEachLaptop laptop;
    HeadlessChromium phone(kSmallPhone);
    join(phone, laptop);
    int word = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        laptop.setOff(word, 6, 10, 5000);
        ASSERT_TRUE(phone.waitFor(QStringLiteral("state.round === %1 && "
                                                 "document.querySelectorAll('#tiles button:enabled').length === 6")
                                      .arg(word)));
        phone.evaluate(tileButton(1) + QStringLiteral(".click(); true"));
        ASSERT_EQ(answersSentFor(phone, laptop, word).size(), 1);
        laptop.toSeated({{"t", "ignored"}, {"tile", 1}, {"reason", c.reason}});
        ASSERT_TRUE(phone.waitFor(QStringLiteral("!state.sending")));
        EXPECT_EQ(
            phone.evaluate(QStringLiteral("document.querySelectorAll('#tiles button:enabled').length > 0")).toBool(),
            c.tilesFreed);
        const QString head =
            phone.evaluate(shown("eachCard")).toBool() ? phone.evaluate(text("eachHead")).toString() : QString();
        EXPECT_EQ(head, QString::fromUtf8(c.head));
        // The tile a refusal names is the tap refused, never shown as the answer taken.
        EXPECT_FALSE(phone.evaluate(shown("eachCard") + QStringLiteral(" && ") + shown("eachMark")).toBool());
        ++word;
    }
}

// The same page over the real link, beside a classmate's phone that never answers (so
// that each word runs its whole passage): a right answer, a wrong one with a reload
// while the word runs, and none at all.
TEST(EachPageInChromium, OverTheLinkSaysRightWrongAndMissingAnswers)
{
    enum class Tap { Right, Wrong, None };
    struct Word {
        const char *what;
        Tap tap;
        const char *head;
    };
    const Word words[] = {
        {"right", Tap::Right, "정답"},
        {"wrong", Tap::Wrong, "오답"},
        {"missing", Tap::None, "못 풀었어요"},
    };
    LaptopOnLoopback l;
    l.room.setMode(PhoneRoom::Mode::EachOnOwn);
    EachOnOwnGame &game = l.room.eachOnOwn().game();
    EachOnOwnPlay driver(game, l.session);
    neverComesDue(driver.timer());
    HeadlessChromium phone(kSmallPhone);
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    ASSERT_TRUE(phone.open(l.server.pageAddress() + QStringLiteral("/?code=") + l.room.code()));
    ASSERT_TRUE(phone.waitFor(shown("joinView")));
    phone.evaluate(QStringLiteral("document.getElementById('name').value = '은혜';"
                                  "document.querySelector('#joinForm button[type=submit]').click(); true"));
    RawPlayingPhone mate(l.server.port(), QStringLiteral("친구"), -1, l.room.code());
    ASSERT_TRUE(waitUntil([&] { return l.link.seatedCount() == 2; }));
    ASSERT_TRUE(phone.waitFor(shown("playView")));

    ASSERT_TRUE(l.session.start());
    const int tiles = l.play.tileCount();
    int points = 0;
    for (int word = 0; word < 3; ++word) {
        const Word &w = words[word];
        SCOPED_TRACE(w.what);
        ASSERT_EQ(game.word(), word);
        const int tile = game.wordTile();
        const int covered = int(game.coveredTiles().size());
        ASSERT_TRUE(phone.waitFor(QStringLiteral("state.round === %1 && "
                                                 "document.querySelectorAll('#tiles button:enabled').length === %2")
                                      .arg(word)
                                      .arg(covered)));
        EXPECT_EQ(phone.evaluate(text("turn")).toString(),
                  QStringLiteral("모두 각자 풀어요 · %1/%2").arg(word + 1).arg(tiles));
        int tapped = w.tap == Tap::Right ? tile : -1;
        for (int other : game.coveredTiles()) {
            if (w.tap == Tap::Wrong && tapped < 0 && other != tile)
                tapped = other;
        }
        if (tapped >= 0) {
            phone.evaluate(tileButton(tapped) + QStringLiteral(".click(); true"));
            ASSERT_TRUE(phone.waitFor(text("eachHead") + QStringLiteral(" === '답을 보냈어요'")));
            EXPECT_EQ(phone.evaluate(text("eachMark")).toString(), QStringLiteral("%1번").arg(tapped + 1));
        }
        if (w.tap == Tap::Wrong) {
            ASSERT_TRUE(phone.reload());
            ASSERT_TRUE(phone.waitFor(shown("playView") + QStringLiteral(" && ") + text("eachHead") +
                                      QStringLiteral(" === '답을 보냈어요'")));
            EXPECT_EQ(phone.evaluate(text("eachMark")).toString(), QStringLiteral("%1번").arg(tapped + 1));
            EXPECT_TRUE(phone.evaluate(kEveryTileDisabled).toBool());
        }
        // The classmate never answers: the word closes at the end of its passage.
        ASSERT_EQ(game.word(), word);
        const qint64 passage = heardFor(mate, word).value("ms").toInteger();
        ASSERT_GT(passage, 0);
        l.now += passage;
        driver.tick();
        if (w.tap == Tap::Right)
            points = int(std::lround(100.0 / game.wordCount())); // answered at once: the word's whole share
        ASSERT_TRUE(phone.waitFor(text("eachHead") + QStringLiteral(" === '%1'").arg(QString::fromUtf8(w.head))));
        EXPECT_EQ(phone.evaluate(text("eachMark")).toString(), QStringLiteral("%1번 자리").arg(tile + 1));
        EXPECT_EQ(phone.evaluate(text("myPoints")).toString(), QString::number(points));
        EXPECT_TRUE(phone.saveScreenshot(shot(QStringLiteral("each-phone-link-%1.png").arg(QLatin1String(w.what)))));
        l.now += EachOnOwnGame::kResultShownMs;
        driver.tick();
    }
}
