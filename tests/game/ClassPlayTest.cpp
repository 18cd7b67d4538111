/*
 * Checks class play on the game screen for each game mode: teams set up through the class menu
 * take turns, are credited with game scores, and appear on a scoreboard. Totals can be adjusted,
 * cleared or cut to fewer teams, but only after the operator answers a question and only between
 * games. Each test builds a ScreenDriver with sample entries in table slot 0, plays whole games
 * through playOneGame, and then reads the shared TeamBoard, the menu's actions and the labels as
 * rendered. Menu actions are looked up by their text at each step, so the enabled state is read
 * from the current menu. Layout checks compare twip rectangles of the screen geometry and measure
 * the team line at two scales.
 */
#include "QtPrinting.h"
#include "SampleVerses.h"
#include "ScreenDriver.h"
#include "game/ClassSwitch.h"
#include "game/EndQuestion.h"
#include "game/FillScreenToggle.h"
#include "game/ScoreboardView.h"
#include "game/TeamSetupDialog.h"
#include "game/TeamTotalsDialog.h"
#include "geometry/ScreenGeometry.h"
#include "play/TeamBoard.h"
#include "toolkit/PictureBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Picks the twip layout of the mode under test, so layout checks cover both screens.
const ScreenGeometry &geometryOf(GameMode mode)
{
    return mode == GameMode::Verse ? verseScreenGeometry() : nameScreenGeometry();
}

// Rectangles overlap only if each starts before the other ends on both axes; touching edges do not
// count. With left 0, width 10 and left 10, width 5, the test 10 < 10 fails, so there is no
// overlap.
bool overlap(const twips::Rect &a, const twips::Rect &b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The action of a freshly built class menu, by its text (in a submenu too).
QAction *menuAction(GameScreen &screen, const QString &text)
{
    // findChildren searches recursively, so actions in submenus owned by the menu are found too;
    // the first match is returned, and null means there is none.
    QMenu *menu = screen.classControls().menu();
    for (QAction *action : menu->findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

// What a label shows, its rich text read as a viewer sees it.
QString shownText(const QLabel *label)
{
    // Parsing the label's HTML drops tags such as small and resolves entities; non-breaking spaces
    // become plain ones so that expected strings can use ordinary spaces.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().replace(QChar(0xa0), ' ');
}

class ClassPlay : public testing::TestWithParam<GameMode> {
  protected:
    // Both tables get a sample in slot 0, so chooseQuestion(0) has something to play in either
    // mode.
    ClassPlay() : driver(GetParam())
    {
        driver.globals.verseTable[0] = sampleVerses::kThreeWords;
        driver.globals.nameTable[0] = "아브라함;이삭;야곱;요셉;모세;아론;";
    }
    GameScreen &screen() { return driver.screen(); }
    // Lets each tile move and answers it, at most six rounds, then requires Finish. An ASSERT
    // inside a void helper returns only from the helper, so the calling test carries on after a
    // failure here.
    void playOneGame()
    {
        driver.chooseQuestion(0);
        driver.start();
        for (int i = 0; i < 6 && driver.play().state() == GameState::Ing; ++i) {
            driver.tickTrack();
            driver.answerMovingTile();
        }
        ASSERT_EQ(driver.play().state(), GameState::Finish);
    }
    ScreenDriver driver;
};

} // namespace

TEST_P(ClassPlay, TheClassSwitchAndTheTeamLineCoverNothingOfTheDesign)
{
    // Every design rectangle, question boxes included, is checked against both added controls, so
    // neither hides any part of the design.
    const ScreenGeometry &g = geometryOf(GetParam());
    std::vector<twips::Rect> design{g.start,        g.end,   g.showVerse,   g.showScore,       g.clock,
                                    g.speedCaption, g.maker, g.lengthUp,    g.lengthDown,      g.speedList,
                                    g.board,        g.track, g.typedNumber, g.fillScreenToggle};
    design.insert(design.end(), g.questionBoxes.begin(), g.questionBoxes.end());
    for (const twips::Rect &rect : design) {
        EXPECT_FALSE(overlap(g.classSwitch, rect)) << rect.left << ", " << rect.top;
        EXPECT_FALSE(overlap(g.teamTurn, rect)) << rect.left << ", " << rect.top;
    }
    EXPECT_FALSE(overlap(g.classSwitch, g.teamTurn));
    EXPECT_FALSE(overlap(g.classSwitch, g.scoreboard));
    // The team line must start on the screen, not above it.
    EXPECT_GE(g.teamTurn.top, 0);
    // And a click there reaches the switch, not the picture.
    EXPECT_EQ(driver.widgetAt(driver.centreOf(screen().classControls().classSwitch())),
              screen().classControls().classSwitch());
}

TEST_P(ClassPlay, TeamsAreSetUpTakeTurnsAndAreCreditedOnTheScreen)
{
    EXPECT_FALSE(screen().classControls().teamTurn()->isVisible()) << "a single player sees the screen as ever";
    QAction *setUp = menuAction(screen(), "팀 나누기…");
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(menuAction(screen(), "점수판 보기"), nullptr) << "no scoreboard without teams";
    setUp->trigger();
    auto *dialog = screen().findChild<TeamSetupDialog *>();
    ASSERT_NE(dialog, nullptr);
    // The dialog opens with two teams named by default, the second one 2팀.
    EXPECT_EQ(dialog->countBox()->value(), 2);
    EXPECT_EQ(dialog->nameField(1)->text(), "2팀");
    dialog->countBox()->setValue(3);
    dialog->nameField(0)->setText("사자");
    // Accepting applies three teams and the first name; the other two keep default names, as the
    // later 2팀 and 3팀 items show.
    dialog->accept();
    ASSERT_TRUE(screen().session().teams().on());
    EXPECT_EQ(screen().session().teams().teams().count(), 3);
    EXPECT_TRUE(screen().classControls().teamTurn()->isVisible());
    EXPECT_EQ(screen().classControls().teamTurn()->text(), "사자 차례");

    // 사자 is team 0 and on turn, so its total must equal the game's score.
    playOneGame();
    const int score = driver.play().score();
    EXPECT_EQ(screen().session().teams().teams().total(0), score);
    // The score on the screen is the team's that played; the next team is named apart.
    const QString result = QStringLiteral("사자 +%1").arg(score);
    EXPECT_TRUE(shownText(screen().classControls().teamTurn()).startsWith(result))
        << shownText(screen().classControls().teamTurn()).toStdString();
    EXPECT_TRUE(shownText(screen().classControls().teamTurn()).endsWith("다음 차례: 2팀"))
        << shownText(screen().classControls().teamTurn()).toStdString();
    // Page Down shows the score panel; the result must still head the turn line.
    driver.press(Qt::Key_PageDown);
    ASSERT_TRUE(driver.play().scorePanelShown());
    EXPECT_TRUE(shownText(screen().classControls().teamTurn()).startsWith(result)) << "beside the score panel too";

    // The operator picks the team before the next game.
    QAction *third = menuAction(screen(), "3팀");
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->isEnabled());
    // Choosing 3팀 changes only the tail of the line; the last result stays at its head.
    third->trigger();
    EXPECT_TRUE(shownText(screen().classControls().teamTurn()).endsWith("다음 차례: 3팀"))
        << shownText(screen().classControls().teamTurn()).toStdString();
    driver.chooseQuestion(0);
    EXPECT_EQ(screen().classControls().teamTurn()->text(), "3팀 차례") << "the next question ends the last result";
    driver.start();
    // During a game the turn, scoreboard and setup items are all disabled, each looked up afresh.
    EXPECT_FALSE(menuAction(screen(), "3팀")->isEnabled()) << "no change of turn during a game";
    EXPECT_FALSE(menuAction(screen(), "점수판 보기")->isEnabled());
    EXPECT_FALSE(menuAction(screen(), "팀 나누기…")->isEnabled());
}

TEST_P(ClassPlay, TheScoreboardShowsHighestFirstAndClosesByClickOrEsc)
{
    screen().session().teams().setTeams({"사자", "독수리"});
    playOneGame(); // 사자 scores
    const int first = driver.play().score();
    menuAction(screen(), "점수판 보기")->trigger();
    ScoreboardView *board = screen().classControls().scoreboard();
    ASSERT_TRUE(board->isVisible());
    // Two teams give two standings, and 사자 leads as the only team with points.
    ASSERT_EQ(board->standings().size(), 2u);
    EXPECT_EQ(board->standings()[0].name, "사자");
    EXPECT_EQ(board->standings()[0].total, first);
    // lastGameMark gives (+N) for a team credited in the last game and an empty string for one
    // that was not.
    EXPECT_EQ(ScoreboardView::lastGameMark(board->standings()[0]), QStringLiteral("(+%1)").arg(first));
    EXPECT_EQ(ScoreboardView::lastGameMark(board->standings()[1]), "");
    // It lies over the whole play area, the panels included.
    EXPECT_EQ(driver.widgetAt(driver.centreOf(screen().board().panel())), board);

    driver.click(board);
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(screen().session().teams().scoreboardShown());

    // Escape hides the board, and the screen stays windowed rather than filling the screen.
    ASSERT_TRUE(screen().session().teams().showScoreboard());
    driver.press(Qt::Key_Escape);
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(screen().fillsScreen());
}

TEST_P(ClassPlay, WhileEveryTeamAnswersTheTeamLineSaysSoAndTheResultAndScoreboardShowEachShare)
{
    TeamBoard &teams = screen().session().teams();
    teams.setTeams({"사랑팀", "믿음팀"});
    // With everyone answering, the turn line names no single team.
    teams.setEveryoneAnswers(true);
    EXPECT_EQ(screen().classControls().teamTurn()->text(), "모두 함께 풀어요");
    driver.chooseQuestion(0);
    driver.start();
    // Two right answers from 사랑팀's phones for each one from 믿음팀's.
    for (int i = 0; i < 6 && driver.play().state() == GameState::Ing; ++i) {
        driver.tickTrack();
        // The second argument picks the team: i % 3 == 2 gives team 1, so rounds 2 and 5 go to
        // team 1 and rounds 0, 1, 3 and 4 to team 0.
        screen().session().answerFor(driver.play().currentTile(), i % 3 == 2 ? 1 : 0);
    }
    ASSERT_EQ(driver.play().state(), GameState::Finish);
    const std::vector<int> shares = {teams.teams().total(0), teams.teams().total(1)};
    // The shares add up to the game's score, and the result line lists both, joined by a middle
    // dot.
    EXPECT_EQ(shares[0] + shares[1], driver.play().score());
    EXPECT_EQ(shownText(screen().classControls().teamTurn()),
              QStringLiteral("사랑팀 +%1 · 믿음팀 +%2").arg(shares[0]).arg(shares[1]));
    EXPECT_EQ(teams.teams().turn(), 0) << "no turn passes";
    menuAction(screen(), "점수판 보기")->trigger();
    ScoreboardView *board = screen().classControls().scoreboard();
    ASSERT_TRUE(board->isVisible());
    // Each mark is looked up by the line's team number, not its rank, because standings are sorted
    // highest first.
    for (const TeamStanding &line : board->standings())
        EXPECT_EQ(ScoreboardView::lastGameMark(line), QStringLiteral("(+%1)").arg(shares[std::size_t(line.team)]));
    // Saved beside the test program, to be looked at.
    const QDir beside(QCoreApplication::applicationDirPath());
    // The mode's number in the file name keeps the two parameter runs from overwriting each
    // other's pictures.
    screen().grab().save(beside.filePath(QStringLiteral("shared-scoreboard-%1.png").arg(int(GetParam()))));
    driver.click(board);
    screen().grab().save(beside.filePath(QStringLiteral("shared-result-%1.png").arg(int(GetParam()))));
}

TEST_P(ClassPlay, ClearingTheTotalsAsksFirst)
{
    screen().session().teams().setTeams(Teams::defaultNames(2));
    playOneGame();
    const int first = screen().session().teams().teams().total(0);
    ASSERT_NE(first, 0);
    // Each call opens a fresh question; No leaves the totals alone and Yes clears them.
    QMessageBox *ask = screen().classControls().askClearTotals();
    ask->button(QMessageBox::No)->click();
    EXPECT_EQ(screen().session().teams().teams().total(0), first);
    ask = screen().classControls().askClearTotals();
    ask->button(QMessageBox::Yes)->click();
    EXPECT_EQ(screen().session().teams().teams().total(0), 0);
    EXPECT_EQ(screen().session().teams().teams().turn(), 1) << "the totals go, the turn stays";
}

TEST_P(ClassPlay, ClearingTheTotalsWaitsWhileAGameRunsLikeTheOtherClassItems)
{
    screen().session().teams().setTeams(Teams::defaultNames(2));
    playOneGame();
    const int first = screen().session().teams().teams().total(0);
    ASSERT_TRUE(menuAction(screen(), "점수 지우기…")->isEnabled());
    // A question asked between games closes when a game starts behind it.
    QPointer<QMessageBox> ask = screen().classControls().askClearTotals();
    // (The question keeps the operator's window; the room's window can still start a game.)
    driver.play().chooseQuestion(0);
    driver.play().start();
    ASSERT_EQ(driver.play().state(), GameState::Ing);
    // Flushing deferred deletes removes a question the screen deleted on start; a question that is
    // only hidden passes too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ask.isNull() || !ask->isVisible()) << "no question stays open while the clock runs";
    EXPECT_FALSE(menuAction(screen(), "점수 지우기…")->isEnabled());
    // Clearing is refused while the game runs and returns false, so team 0 keeps its total.
    EXPECT_FALSE(screen().session().teams().clearTotals());
    EXPECT_EQ(screen().session().teams().teams().total(0), first);
}

TEST_P(ClassPlay, FewerTeamsAskFirstNamingTheTeamsWhosePointsWouldGo)
{
    screen().session().teams().setTeams(Teams::defaultNames(4));
    // Three games pass the turn over teams 0, 1 and 2, which leaves team 3 without points.
    for (int game = 0; game < 3; ++game)
        playOneGame();
    const Teams &teams = screen().session().teams().teams();
    ASSERT_NE(teams.total(1), 0);
    ASSERT_NE(teams.total(2), 0);
    ASSERT_EQ(teams.total(3), 0);

    // Down to three: the fourth team has no points, nothing is asked.
    TeamSetupDialog *dialog = screen().classControls().openTeamSetup();
    dialog->countBox()->setValue(3);
    dialog->accept();
    // No points would be lost, so nothing is asked and the count drops at once.
    EXPECT_EQ(dialog->dropQuestion(), nullptr);
    ASSERT_EQ(teams.count(), 3);

    // Down to one fewer again: 2팀 keeps its points, 3팀 would lose them.
    dialog = screen().classControls().openTeamSetup();
    dialog->countBox()->setValue(2);
    dialog->accept();
    // Going from three teams to two would drop only 3팀; the question names it with its points and
    // leaves 2팀 out.
    QMessageBox *ask = dialog->dropQuestion();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->text().contains(QStringLiteral("3팀 (%1점)").arg(teams.total(2)))) << ask->text().toStdString();
    EXPECT_FALSE(ask->text().contains("2팀")) << ask->text().toStdString();
    EXPECT_EQ(teams.count(), 3) << "nothing changes before the answer";
    ask->button(QMessageBox::No)->click();
    EXPECT_EQ(teams.count(), 3);
    EXPECT_TRUE(dialog->isVisible()) << "the operator can still change the count";

    const int second = teams.total(1);
    // Accepting again asks again; Yes drops the third team and leaves team 1's points untouched.
    dialog->accept();
    dialog->dropQuestion()->button(QMessageBox::Yes)->click();
    ASSERT_EQ(teams.count(), 2);
    EXPECT_EQ(teams.total(1), second);
}

TEST_P(ClassPlay, TeamTotalsAreAdjustedByHandBetweenGamesAndAMistakenCreditIsUndone)
{
    screen().session().teams().setTeams({"사랑팀", "믿음팀"});
    playOneGame(); // 사랑팀's game, but it was 믿음팀 that played
    const int points = screen().session().teams().teams().total(0);
    ASSERT_NE(points, 0);
    QAction *adjust = menuAction(screen(), "팀 점수 고치기…");
    ASSERT_NE(adjust, nullptr);
    ASSERT_TRUE(adjust->isEnabled());
    adjust->trigger();
    auto *dialog = screen().findChild<TeamTotalsDialog *>();
    ASSERT_NE(dialog, nullptr);
    // The dialog starts from the current totals, and undoing the last credit sets team 0's box
    // back to zero.
    EXPECT_EQ(dialog->totalBox(0)->value(), points);
    ASSERT_NE(dialog->undoLastButton(), nullptr);
    dialog->undoLastButton()->click();
    EXPECT_EQ(dialog->totalBox(0)->value(), 0);
    dialog->totalBox(1)->setValue(points);
    EXPECT_EQ(screen().session().teams().teams().total(0), points) << "nothing changes before OK";
    // Only accepting moves the box values into the teams: team 0 ends at 0 and team 1 at the moved
    // points.
    dialog->accept();
    EXPECT_EQ(screen().session().teams().teams().total(0), 0);
    EXPECT_EQ(screen().session().teams().teams().total(1), points);

    driver.chooseQuestion(0);
    driver.start();
    EXPECT_FALSE(menuAction(screen(), "팀 점수 고치기…")->isEnabled()) << "not while a game runs";
    // setTotal is refused during a game and returns false.
    EXPECT_FALSE(screen().session().teams().setTotal(0, 50));
}

TEST_P(ClassPlay, EndAsksFirstWhenTeamsHavePointsSoTheClassCanSeeTheScoreboard)
{
    // The spy counts endRequested, so each step can tell whether END ended the session.
    QSignalSpy ended(&screen(), &GameScreen::endRequested);
    TeamBoard &teams = screen().session().teams();
    // Clicks END and returns the end question if one opened, or null when END ended at once.
    const auto pressEnd = [&] {
        driver.click(screen().hotspots().end());
        return screen().findChild<EndQuestion *>();
    };
    // Without teams, and with teams that have no points yet, END ends at once.
    EXPECT_EQ(pressEnd(), nullptr);
    EXPECT_EQ(ended.count(), 1);
    teams.setTeams(Teams::defaultNames(2));
    EXPECT_EQ(pressEnd(), nullptr);
    EXPECT_EQ(ended.count(), 2);

    playOneGame();
    ASSERT_NE(teams.teams().total(0), 0);
    // Each case names a button through a member-function pointer, whether the session ends, and
    // whether the scoreboard shows afterwards.
    struct Case {
        const char *what;
        QPushButton *(EndQuestion::*button)() const;
        bool ends;
        bool scoreboard;
    };
    const Case cases[] = {
        {"취소", &EndQuestion::cancelButton, false, false},
        {"점수판 보기", &EndQuestion::scoreboardButton, false, true},
        {"끝내기", &EndQuestion::endButton, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a hidden scoreboard and a cleared spy.
        teams.hideScoreboard();
        ended.clear();
        QPointer<EndQuestion> question = pressEnd();
        ASSERT_FALSE(question.isNull());
        EXPECT_TRUE(question->isVisible());
        // The scoreboard button is the default, so Enter shows the board instead of ending.
        EXPECT_EQ(question->defaultButton(), question->scoreboardButton());
        EXPECT_EQ(ended.count(), 0) << "nothing ends before the answer";
        (question->*c.button)()->click();
        // The question goes away after the answer; flushing deferred deletes lets the QPointer
        // confirm it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(question.isNull());
        EXPECT_EQ(ended.count(), c.ends ? 1 : 0);
        EXPECT_EQ(screen().classControls().scoreboard()->isVisible(), c.scoreboard);
    }

    // Asked during a game, the scoreboard waits for the game's end.
    teams.hideScoreboard();
    driver.chooseQuestion(0);
    driver.start();
    QPointer<EndQuestion> question = pressEnd();
    ASSERT_FALSE(question.isNull());
    // During a game the scoreboard button is disabled, and it becomes usable once the game
    // finishes, with the question still open.
    EXPECT_FALSE(question->scoreboardButton()->isEnabled());
    for (int i = 0; i < 6 && driver.play().state() == GameState::Ing; ++i) {
        driver.tickTrack();
        driver.play().answer(driver.play().currentTile()); // the question keeps the window's clicks
    }
    EXPECT_TRUE(question->scoreboardButton()->isEnabled());
    question->scoreboardButton()->click();
    EXPECT_TRUE(screen().classControls().scoreboard()->isVisible());
}

TEST_P(ClassPlay, BackToTheStartScreenIsOfferedBetweenGamesOnly)
{
    QSignalSpy asked(&screen(), &GameScreen::startScreenRequested);
    ASSERT_NE(menuAction(screen(), "처음 화면으로"), nullptr);
    EXPECT_TRUE(menuAction(screen(), "처음 화면으로")->isEnabled());
    driver.chooseQuestion(0);
    driver.start();
    EXPECT_FALSE(menuAction(screen(), "처음 화면으로")->isEnabled()) << "a running game is never left";
    for (int i = 0; i < 6 && driver.play().state() == GameState::Ing; ++i) {
        driver.tickTrack();
        driver.answerMovingTile();
    }
    // The item is looked up again after the game; triggering it emits startScreenRequested exactly
    // once.
    QAction *back = menuAction(screen(), "처음 화면으로");
    ASSERT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_EQ(asked.count(), 1);
}

// Six teams of long names with results of every width: each team with its whole
// number stays on one line inside the label, on the operator's screen and on a
// projector, in a smaller face or on more lines, and the next team too.
TEST_P(ClassPlay, TheTeamLineKeepsEveryTeamAndItsWholeNumberInsideTheLabel)
{
    // Six names of eight syllables each press the label's width.
    const QStringList names{"하나님의사랑반팀", "믿음소망사랑반팀", "기쁨이넘치는반팀",
                            "예수님의어린양팀", "빛과소금이되는팀", "세상을밝히는반팀"};
    TeamBoard &teams = screen().session().teams();
    teams.setTeams(names);
    QLabel *line = screen().classControls().teamTurn();
    struct Case {
        const char *what;
        bool shared;
        std::vector<int> shares; // empty: the game goes to the team whose turn it is
        QStringList parts;       // each must stay whole on one line
    };
    // The first case gives each team its own share through creditNextGameAs, with numbers of one
    // to three digits and a minus; the second credits the team on turn and names the next team.
    const Case cases[] = {
        {"every team's share",
         true,
         {100, -12, 64, 100, 7, 55},
         {"하나님의사랑반팀 +100", "믿음소망사랑반팀 -12", "기쁨이넘치는반팀 +64", "예수님의어린양팀 +100",
          "빛과소금이되는팀 +7", "세상을밝히는반팀 +55"}},
        {"one team's game and the next team", false, {}, {"다음 차례: 믿음소망사랑반팀"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        teams.setEveryoneAnswers(c.shared);
        if (!c.shares.empty())
            teams.creditNextGameAs(c.shares);
        playOneGame();
        ASSERT_TRUE(teams.resultShown());
        QStringList parts = c.parts;
        // Without shares, team 0 is on turn and gets the game's score, so its part is built after
        // the game.
        if (c.shares.empty())
            parts.prepend(QStringLiteral("하나님의사랑반팀 +%1").arg(driver.play().score()));
        // A scale of 1.0 is the operator's screen and 1080/768, about 1.406, is the projector's.
        for (const double scale : {1.0, 1080.0 / 768.0}) {
            SCOPED_TRACE(scale);
            screen().layout().setScale(scale);
            ASSERT_TRUE(line->isVisible());
            // A size hint within the label's size means nothing is clipped at this scale.
            const QSize needed = line->sizeHint();
            EXPECT_LE(needed.width(), line->width()) << shownText(line).toStdString();
            EXPECT_LE(needed.height(), line->height()) << shownText(line).toStdString();
            EXPECT_GE(line->font().pixelSize(), 8) << "still read from the room";
            // QTextDocument::toPlainText puts U+2028 between lines, so splitting on it yields the
            // lines as shown.
            const QStringList lines = shownText(line).split(QChar(0x2028));
            for (const QString &part : parts)
                EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(),
                                        [&part](const QString &text) { return text.contains(part); }))
                    << part.toStdString() << " is not whole on one line of: " << lines.join(" / ").toStdString();
        }
        // The scale is reset and a new question is chosen, which ends the shown result, before the
        // next case plays.
        screen().layout().setScale(1.0);
        driver.chooseQuestion(0);
    }
}

// Each test runs once per mode and is named Verse or Name in the output.
INSTANTIATE_TEST_SUITE_P(BothScreens, ClassPlay, testing::Values(GameMode::Verse, GameMode::Name),
                         [](const auto &info) { return info.param == GameMode::Verse ? "Verse" : "Name"; });
