#include "DrivenSession.h"
#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "OffscreenScreens.h"
#include "ProgramWindows.h"
#include "RawPlayingPhone.h"
#include "SilentCueOutput.h"
#include "TestFolder.h"
#include "WindowClicks.h"
#include "app/KorvanelApp.h"
#include "app/StartScreen.h"
#include "data/QuizGlobals.h"
#include "game/ClassControls.h"
#include "game/GameScreen.h"
#include "play/GameSession.h"
#include "play/phone/PhoneRoom.h"
#include "services/CueOutput.h"
#include "services/phone/PhoneMode.h"
#include "services/phone/PhoneServer.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QMenu>
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The answers a phone was told were right: a tap the mouse beat to its tile is
// told late and counts nothing.
qsizetype rightResults(const RawPlayingPhone &phone)
{
    const QList<QJsonObject> results = phone.heard(QStringLiteral("result"));
    return std::count_if(results.cbegin(), results.cend(),
                         [](const QJsonObject &result) { return result.value("right").toBool(); });
}

// The whole program with its class of phones on loopback: the start screen, both
// games with a few questions, and phones that answer when told.
class ClassAcrossGames : public testing::Test {
  protected:
    ClassAcrossGames()
    {
        quizGlobals() = QuizGlobals{};
        quizGlobals().verseTable[0] = {"가 나 다 라", "책", "1", "2"};
        quizGlobals().nameTable[0] = "아브라함;이삭;야곱;요셉;모세;아론;";
    }
    ~ClassAcrossGames() override
    {
        phones.clear();
        deleteAllWindows();
        korvanel.reset();
        quizGlobals() = QuizGlobals{};
    }

    // The game chosen on the start screen, its timers never coming due and its
    // moving tile always the first one covered, so the phones know the right tile.
    GameScreen &choose(bool verse)
    {
        StartScreen &start = korvanel->startScreen().exists() ? korvanel->startScreen().get() : korvanel->start();
        clickWindowAt(start, start.stage()->mapTo(&start, verse ? kVerseButtonPoint : kNameButtonPoint));
        finishClosing();
        GameScreen &screen = (verse ? korvanel->verseScreen() : korvanel->nameScreen()).get();
        GameSession &session = screen.session();
        for (PlayTimer timer : {PlayTimer::Clock, PlayTimer::Track, PlayTimer::Pause})
            neverComesDue(session.timer(timer));
        session.play().setRandom(firstCoveredDraw(session.play()));
        return screen;
    }

    void backToStart(GameScreen &screen)
    {
        menuAction(screen, QStringLiteral("처음 화면으로"))->trigger();
        finishClosing();
    }

    RawPlayingPhone &seat(const QString &name, int team)
    {
        PhoneMode &mode = *korvanel->classroom().phones();
        // Each phone from an address of its own, as each child's phone is a device of its own.
        const QHostAddress from(QStringLiteral("127.0.0.%1").arg(20 + phones.size()));
        phones.push_back(std::make_unique<RawPlayingPhone>(mode.server().port(), name, team, mode.code(), from));
        RawPlayingPhone &phone = *phones.back();
        EXPECT_TRUE(phone.opened());
        EXPECT_TRUE(waitUntil([&] { return !phone.heard("welcome").isEmpty(); }))
            << phone.lastHeardType().toStdString();
        return phone;
    }

    TestFolder folder;
    std::unique_ptr<KorvanelApp> korvanel =
        std::make_unique<KorvanelApp>([] { return std::make_unique<SilentCueOutput>(); });
    std::vector<std::unique_ptr<RawPlayingPhone>> phones;
};

// Each seat as "name team points", most points first.
QString seatsOf(const PhoneMode &mode)
{
    QStringList seats;
    for (const PlayerStanding &line : mode.standings())
        seats.append(QStringLiteral("%1 %2 %3").arg(line.nickname).arg(line.team).arg(line.points));
    return seats.join(QStringLiteral("; "));
}

// The right tile of a round: the first covered one, as the draw above lays it.
int firstCovered(const QJsonObject &round)
{
    return round.value("covered").toArray().first().toInt();
}

} // namespace

// 처음 화면으로 and the other game, both ways, with phone mode on and phones seated:
// the class goes on as it was, and the phones play the next game unasked.
TEST_F(ClassAcrossGames, TheClassAndItsPhonesOutliveTheGameScreen)
{
    ASSERT_TRUE(setOffscreenScreens({{"laptop", QRect(0, 0, 1366, 768)}}));
    GameScreen *screen = &choose(true);
    PhoneMode *mode = korvanel->classroom().phones();
    ASSERT_NE(mode, nullptr);
    mode->setAddresses([] { return QList<NetworkAddress>{{QHostAddress(QHostAddress::LocalHost), {}}}; });
    mode->setFirstPort(0);
    TeamBoard &teams = screen->session().teams();
    teams.setTeams({"사랑팀", "믿음팀"});
    teams.setTotal(0, 30);
    teams.pickTeam(1);
    menuAction(*screen, QStringLiteral("휴대폰으로 참가 켜기"))->trigger();
    ASSERT_TRUE(mode->on());
    const quint16 port = mode->server().port();
    const QString code = mode->code();

    RawPlayingPhone &love = seat(QStringLiteral("하늘"), 0);
    RawPlayingPhone &faith = seat(QStringLiteral("바다"), 1);
    // 믿음팀's turn: its phone answers the verse game's first round right; the mouse does the rest.
    faith.onRound = firstCovered;
    GameSession &verse = screen->session();
    verse.chooseQuestion(0);
    verse.start();
    ASSERT_TRUE(waitUntil([&] { return !faith.heard("result").isEmpty(); })) << faith.lastHeardType().toStdString();
    faith.onRound = nullptr;
    while (verse.play().state() == GameState::Ing)
        verse.answer(verse.play().currentTile());
    ASSERT_NE(teams.teams().totals().at(1), 0) << "the game was credited to 믿음팀";
    ASSERT_EQ(teams.teams().turn(), 0) << "and the turn passed";
    // The game's list comes after the last answer's result: every result has come by then.
    ASSERT_TRUE(waitUntil([&] { return !faith.heard("scores").isEmpty(); })) << faith.lastHeardType().toStdString();
    ASSERT_EQ(seatsOf(*mode), QStringLiteral("바다 1 %1; 하늘 0 0").arg(rightResults(faith)));

    struct Step {
        const char *what;
        bool verse;
    };
    const Step steps[] = {{"to 인명지명", false}, {"back to 성경구절", true}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        const TeamBoard &left = screen->session().teams();
        const std::vector<int> totals = left.teams().totals();
        const int turn = left.teams().turn();
        // Everything the last game said has reached the phones: it ended with the scores.
        ASSERT_TRUE(waitUntil([&, games = qsizetype(&step - steps) + 1] {
            return love.heard("scores").size() == games && faith.heard("scores").size() == games;
        })) << love.lastHeardType().toStdString();
        const QString seats = seatsOf(*mode);
        const qsizetype roundsBefore = love.heard("round").size();
        backToStart(*screen);
        screen = &choose(step.verse);
        EXPECT_EQ(korvanel->classroom().phones(), mode) << "one class for the whole run";
        EXPECT_TRUE(mode->on());
        EXPECT_EQ(mode->server().port(), port);
        EXPECT_EQ(mode->server().address(), QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(mode->code(), code);
        EXPECT_EQ(seatsOf(*mode), seats) << "every seat with its team and points";
        const TeamBoard &kept = screen->session().teams();
        ASSERT_TRUE(kept.on());
        EXPECT_EQ(kept.teams().name(1), QStringLiteral("믿음팀"));
        EXPECT_EQ(kept.teams().totals(), totals);
        EXPECT_EQ(kept.teams().turn(), turn);
        for (RawPlayingPhone *phone : {&love, &faith}) {
            EXPECT_TRUE(phone->heard("teams").isEmpty()) << "nobody is asked to choose a team again";
            EXPECT_TRUE(phone->heard("close").isEmpty()) << phone->lastHeardType().toStdString();
        }

        // 사랑팀's turn: its phone plays the new game without a touch, from the
        // second round on (the mouse answers the first).
        screen->session().teams().pickTeam(0);
        love.onRound = [](const QJsonObject &) { return -1; };
        GameSession &next = screen->session();
        const qsizetype rightsBefore = rightResults(love);
        next.chooseQuestion(0);
        ASSERT_TRUE(next.start());
        ASSERT_TRUE(waitUntil([&] { return love.heard("round").size() > roundsBefore; }))
            << love.lastHeardType().toStdString();
        const QJsonObject round = love.heard("round").last();
        EXPECT_EQ(round.value("covered").toArray().size(), next.play().tileCount()) << "the new game's board";
        EXPECT_EQ(round.value("turnName").toString(), QStringLiteral("사랑팀"));
        const qsizetype resultsBefore = love.heard("result").size();
        love.onRound = firstCovered;
        next.answer(next.play().currentTile());
        ASSERT_TRUE(waitUntil([&] { return love.heard("result").size() > resultsBefore; }))
            << love.lastHeardType().toStdString();
        EXPECT_TRUE(love.heard("result").last().value("right").toBool());
        love.onRound = nullptr;
        const qsizetype listsBefore = love.heard("scores").size();
        while (next.play().state() == GameState::Ing)
            next.answer(next.play().currentTile());
        ASSERT_TRUE(waitUntil([&] { return love.heard("scores").size() > listsBefore; }))
            << love.lastHeardType().toStdString();
        EXPECT_EQ(mode->room().player(0)->points, rightResults(love) - rightsBefore)
            << "every right answer of 하늘 in this game counted, and this game's alone";
    }
    setOffscreenScreens({desktopScreen()});
}
