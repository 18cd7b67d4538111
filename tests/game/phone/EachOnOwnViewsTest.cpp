/*
 * Checks, on a real game screen, how EachOnOwnViews shows the count, podium, list of hardest words
 * and board notice as EachOnOwnShow moves through its parts. EachClassOnScreen builds a
 * ScreenDriver and a PhoneRoom in each-on-own mode with two joined, connected seats. Over the
 * room's game it adds an EachOnOwnPlay and an EachOnOwnShow, and puts the views on the driver's
 * screen. Members are built in declaration order, so the room exists before the play, show and
 * views built from it. The clock moves by hand and timers never come due, so parts change only on
 * calls to partTimeUp, next, close or noticeTimeUp. Tests check what is visible, what the views
 * list and what lies on top where the score panel covers a view.
 */
#include "game/phone/EachOnOwnViews.h"
#include "OffscreenScreens.h"
#include "ScreenDriver.h"
#include "game/EachBoardNotice.h"
#include "game/EachCountView.h"
#include "game/EachHardestView.h"
#include "game/EachPodiumView.h"
#include "game/Hotspots.h"
#include "game/ScorePanel.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"
#include "play/phone/SessionPhoneGame.h"
#include "toolkit/PictureBox.h"

#include <gtest/gtest.h>

namespace {

// A game screen played each on their own by the room's seats, on a clock the test
// moves, with the words in board order: 은혜 answers every word right at once, 요셉
// every word wrong while another tile is covered. No timer comes due.
class EachClassOnScreen {
  public:
    explicit EachClassOnScreen(GameMode mode) : driver(mode)
    {
        EXPECT_TRUE(setOffscreenScreens({OffscreenScreen{QStringLiteral("laptop"), QRect(0, 0, 1366, 768)}}));
        driver.globals.verseTable[0] = {"가 나 다", "책", "1", "2"};
        // The name table is filled too, so the same fixture serves the name game in the score
        // test.
        driver.globals.nameTable[0] = "아브라함;이삭;야곱;요셉;";
        neverComesDue(play.timer());
        neverComesDue(show.partTimer());
        neverComesDue(show.noticeTimer());
        // A fresh code comes first, since each join passes room.code() and expects Joined.
        room.newCode();
        room.setMode(PhoneRoom::Mode::EachOnOwn);
        for (const QString &name : {QStringLiteral("은혜"), QStringLiteral("요셉")}) {
            // Each seat joins from its own address, made by appending its nickname. room.answer
            // later refers to the seats as 0 and 1, in join order.
            const PhoneRoom::Join joined = room.join(u"10.0.3."_qs + name, room.code(), name, -1);
            EXPECT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined);
            // Each joined seat is also marked connected before any game starts.
            room.seatConnected(joined.player);
        }
    }
    ~EachClassOnScreen() { setOffscreenScreens({desktopScreen()}); }

    EachOnOwnGame &game() { return room.eachOnOwn().game(); }
    void answerWord()
    {
        // The wrong tile is the last covered tile that is not the word tile. If none is left,
        // wrong stays the word tile and 요셉 answers right, as happens on the last word.
        int wrong = game().wordTile();
        for (int tile : game().coveredTiles())
            wrong = tile != game().wordTile() ? tile : wrong;
        room.answer(0, game().word(), game().wordTile());
        room.answer(1, game().word(), wrong);
    }
    void nextWord()
    {
        // The clock moves on by the time a result is shown, and a tick lets the play go to the
        // next word.
        now += EachOnOwnGame::kResultShownMs;
        play.tick();
    }
    // A whole game, to the last word's count.
    void playGame()
    {
        driver.chooseQuestion(0);
        driver.start();
        ASSERT_TRUE(game().running());
        answerWord();
        // A cap of 50 words keeps a game that never ends from looping forever; the running check
        // stops the loop after the last word.
        for (int word = 0; word < 50 && game().running(); ++word) {
            nextWord();
            answerWord();
        }
        ASSERT_FALSE(game().running());
    }

    ScreenDriver driver;
    // The room reads the clock through its first lambda; next gives its second lambda 0, 1, 2 and
    // so on, one per call.
    qint64 now = 50'000;
    quint32 next = 0;
    // Connects the driver's session to the room; it is declared before room, which is built from
    // it.
    SessionPhoneGame phoneGame{driver.session()};
    PhoneRoom room{phoneGame, [this] { return now; }, [this] { return next++; }};
    // The play and the show both use the room's game, so room must be built before them.
    EachOnOwnPlay play{room.eachOnOwn().game(), driver.session()};
    EachOnOwnShow show{room.eachOnOwn().game(), driver.session().play()};
    EachOnOwnViews views{driver.screen(), show, room};
};

class EachViewsOnScreen : public testing::Test, public EachClassOnScreen {
  protected:
    EachViewsOnScreen() : EachClassOnScreen(GameMode::Verse) {}
};

} // namespace

TEST_F(EachViewsOnScreen, TheCountThePodiumAndTheListFollowTheGameOverTheScreen)
{
    EXPECT_FALSE(views.count()->isVisible());
    driver.chooseQuestion(0);
    driver.start();
    ASSERT_TRUE(game().running());
    answerWord();
    EXPECT_TRUE(views.count()->isVisible());
    // The count text for the first word, where of the two seats only 은혜 answered right.
    EXPECT_EQ(views.count()->count(), EachCountView::countText(2, 1));
    EXPECT_EQ(views.count()->fastestNames(), QStringList{u"은혜"_qs}) << "named by the seat's nickname";
    show.partTimeUp();
    EXPECT_FALSE(views.count()->isVisible());

    // Plays out the rest of the words; on the last one no wrong tile is left for 요셉.
    while (game().running()) {
        nextWord();
        answerWord();
    }
    EXPECT_TRUE(views.count()->isVisible()) << "the last word's count";
    EXPECT_FALSE(views.podium()->isVisible());
    show.partTimeUp();
    EXPECT_FALSE(views.count()->isVisible());
    ASSERT_TRUE(views.podium()->isVisible());
    const QList<EachPodiumView::Step> steps = views.podium()->steps();
    QStringList names;
    for (const EachPodiumView::Step &step : steps)
        for (const EachPodiumView::Player &player : step.players)
            names.append(player.name.text);
    // Left to right: the second (요셉, right only on the last word), the first.
    EXPECT_EQ(names, (QStringList{u"요셉"_qs, u"은혜"_qs}));

    // A click on the podium moves the show on, as show.next would.
    driver.click(views.podium());
    EXPECT_FALSE(views.podium()->isVisible());
    ASSERT_TRUE(views.hardest()->isVisible()) << "a click on the podium brings the list";
    const QList<EachHardestView::Row> rows = views.hardest()->rowsShown();
    ASSERT_FALSE(rows.isEmpty());
    // The list fits every tile of the board on one page, so the rows shown equal the board's tile
    // count.
    EXPECT_EQ(rows.size(), driver.play().tileCount()) << "every word of the board, on one page";
    // The view's closeRequested signal is emitted directly, and the list is expected to close in
    // response.
    emit views.hardest()->closeRequested();
    EXPECT_FALSE(views.hardest()->isVisible());
    // Once closed, the list can still be brought back, since no game has started.
    EXPECT_TRUE(show.showHardestAgain());
    EXPECT_TRUE(views.hardest()->isVisible());
}

TEST_F(EachViewsOnScreen, NobodyScoringGoesFromTheLastCountStraightToTheList)
{
    driver.chooseQuestion(0);
    driver.start();
    // Each seat answers the first covered tile that is not the word, then stops; when only the
    // word tile is left, nobody answers.
    const auto answerWrong = [this] {
        for (int player : {0, 1})
            for (int tile : game().coveredTiles())
                if (tile != game().wordTile()) {
                    room.answer(player, game().word(), tile);
                    break;
                }
    };
    answerWrong();
    // Up to two more words are answered wrong, as long as the game runs.
    for (int word = 1; word < 3 && game().running(); ++word) {
        nextWord();
        answerWrong();
    }
    // The last word has no wrong tile left: its passage runs out.
    now += 60'000;
    play.tick();
    ASSERT_FALSE(game().running());
    EXPECT_TRUE(views.count()->isVisible()) << "the last word's count";
    show.partTimeUp();
    EXPECT_FALSE(views.podium()->isVisible()) << "no podium of 0 points";
    EXPECT_TRUE(views.hardest()->isVisible());
}

// 처음 화면으로 and the other game: the list of the game played comes back on the
// next screen, named as the game that made it names its words, until any game starts.
TEST_F(EachViewsOnScreen, TheListOfTheLastGameIsOfferedOnTheNextScreenUntilAGameStarts)
{
    driver.chooseQuestion(0);
    driver.start();
    answerWord();
    while (game().running()) {
        nextWord();
        answerWord();
    }
    // Kept to compare with the list the next screen shows.
    const QStringList verseTiles = show.tileTexts();
    ASSERT_TRUE(show.canShowHardestAgain());
    EXPECT_EQ(show.listMode(), GameMode::Verse);

    // A second ScreenDriver for the name game acts as the next screen, with its own name table.
    ScreenDriver names{GameMode::Name};
    names.globals.nameTable[0] = QStringLiteral("아브라함;이삭;야곱;");
    // The new show uses the same room game but the name screen's play, and still offers the verse
    // game's list.
    EachOnOwnShow nextShow{game(), names.session().play()};
    EachOnOwnViews nextViews{names.screen(), nextShow, room};
    EXPECT_EQ(nextShow.part(), EachOnOwnShow::Part::None) << "nothing over the new board by itself";
    ASSERT_TRUE(nextShow.canShowHardestAgain()) << "offered on the other game's screen";
    EXPECT_EQ(nextShow.listMode(), GameMode::Verse);
    ASSERT_TRUE(nextShow.showHardestAgain());
    ASSERT_TRUE(nextViews.hardest()->isVisible());
    EXPECT_EQ(nextViews.hardest()->title(), u"어려웠던 낱말"_qs) << "the verse game's words, on the name screen";
    EXPECT_EQ(nextViews.hardest()->rowsShown().size(), verseTiles.size());
    EXPECT_EQ(nextShow.tileTexts(), verseTiles);

    // A game of any kind on the new screen ends the offer, there and on any screen after.
    names.chooseQuestion(0);
    names.start();
    ASSERT_EQ(names.play().state(), GameState::Ing);
    EXPECT_FALSE(nextShow.canShowHardestAgain());
    EXPECT_FALSE(nextViews.hardest()->isVisible());
    // A third show, built afterwards on the first screen's play, sees no offer either, so the
    // offer belongs to no single show.
    EachOnOwnShow third{game(), driver.session().play()};
    EXPECT_FALSE(third.canShowHardestAgain());
}

TEST_F(EachViewsOnScreen, AClickOnATileAnswersForNoOneAndTheBoardSaysSo)
{
    QObject::connect(&play, &EachOnOwnPlay::boardAnswerIgnored, &show, &EachOnOwnShow::tellBoardAnswerIgnored);
    driver.chooseQuestion(0);
    driver.start();
    const int tile = game().wordTile();
    // A click on the word tile itself does not count it as found; only the notice appears.
    driver.answer(tile);
    EXPECT_FALSE(driver.play().tileFound(tile));
    EXPECT_TRUE(views.notice()->isVisible());
    show.noticeTimeUp();
    EXPECT_FALSE(views.notice()->isVisible());
}

TEST(EachViewsAndTheScore, TheClassScoreComesInFrontOfThePodiumAndTheListInBothGames)
{
    // The whole check runs in both games, each with a fresh fixture built inside the loop.
    for (const GameMode mode : {GameMode::Verse, GameMode::Name}) {
        SCOPED_TRACE(mode == GameMode::Verse ? "verse game" : "name game");
        EachClassOnScreen screen(mode);
        ScreenDriver &driver = screen.driver;
        screen.playGame();
        screen.show.partTimeUp();
        ASSERT_TRUE(screen.views.podium()->isVisible());
        const QWidget *panel = screen.driver.screen().scorePanel().panel();
        // Samples three points inside the overlap: its centre, and points 2 pixels in from two
        // opposite corners, so edges shared with a neighbouring widget are not sampled.
        const auto scoreInFront = [&](const QWidget *view, const char *what) {
            ASSERT_TRUE(panel->isVisible()) << what;
            // Where the score panel and the view overlap, the window shows the panel.
            const QRect panelRect(panel->mapTo(&driver.screen(), QPoint(0, 0)), panel->size());
            const QRect viewRect(view->mapTo(&driver.screen(), QPoint(0, 0)), view->size());
            const QRect common = panelRect.intersected(viewRect);
            ASSERT_FALSE(common.isEmpty()) << what << ": the panel lies over the view";
            for (const QPoint &point :
                 {common.center(), common.topLeft() + QPoint(2, 2), common.bottomRight() - QPoint(2, 2)}) {
                const QWidget *top = driver.widgetAt(point);
                // A child of the panel lying on top also counts as the panel in front.
                EXPECT_TRUE(top == panel || panel->isAncestorOf(top))
                    << what << ": at " << point.x() << "," << point.y() << " lies "
                    << (top ? top->metaObject()->className() : "nothing");
            }
        };
        driver.click(driver.screen().hotspots().score()); // 점수보기
        scoreInFront(screen.views.podium(), "the podium");
        // Closing the score hides the panel before the list is tried.
        screen.driver.session().closeScore();
        EXPECT_FALSE(panel->isVisible());

        // Calling next on the podium brings the list.
        screen.show.next();
        ASSERT_TRUE(screen.views.hardest()->isVisible());
        driver.click(driver.screen().hotspots().score()); // 점수보기
        scoreInFront(screen.views.hardest(), "the list");
        screen.driver.session().closeScore();

        // The list again from the class menu, with the score already up.
        screen.show.close();
        // This time the score is opened first, so the list comes up after the panel and must still
        // lie under it.
        driver.click(driver.screen().hotspots().score()); // 점수보기
        ASSERT_TRUE(screen.show.showHardestAgain());
        scoreInFront(screen.views.hardest(), "the list shown again");
    }
}
