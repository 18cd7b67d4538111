#include "play/Teams.h"
#include "QtPrinting.h"
#include "data/QuizGlobals.h"
#include "play/CueSink.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"
#include "play/TeamBoard.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(Teams, NamesAreTwoToSixWithDefaultsForBlanks)
{
    struct Case {
        QStringList given;
        QStringList expected;
    };
    const Case cases[] = {
        {{}, {"1팀", "2팀"}},
        {{"사자"}, {"사자", "2팀"}},
        {{" 사자 ", "", "독수리"}, {"사자", "2팀", "독수리"}},
        {{"a", "b", "c", "d", "e", "f", "g"}, {"a", "b", "c", "d", "e", "f"}},
    };
    for (const Case &c : cases) {
        const Teams teams(c.given);
        QStringList names;
        for (int i = 0; i < teams.count(); ++i) {
            names.append(teams.name(i));
            EXPECT_EQ(teams.total(i), 0);
        }
        EXPECT_EQ(names, c.expected) << c.given.join(',').toStdString();
        EXPECT_EQ(teams.turn(), 0);
        EXPECT_EQ(teams.lastTeam(), Teams::kNone);
    }
}

TEST(Teams, EachFinishedGameGoesToTheTeamWhoseTurnItIsAndTheTurnPasses)
{
    Teams teams(Teams::defaultNames(3));
    teams.credit(120);
    EXPECT_EQ(teams.total(0), 120);
    EXPECT_EQ(teams.lastTeam(), 0);
    EXPECT_EQ(teams.turn(), 1);
    // A negative final score counts as it is.
    teams.credit(-20);
    EXPECT_EQ(teams.total(1), -20);
    EXPECT_EQ(teams.lastPoints(), -20);
    teams.credit(30);
    EXPECT_EQ(teams.turn(), 0) << "after the last team the first plays again";
    teams.credit(15);
    EXPECT_EQ(teams.total(0), 135);

    // The operator picks who plays next; an unknown team changes nothing.
    teams.pick(2);
    EXPECT_EQ(teams.turn(), 2);
    teams.pick(3);
    teams.pick(-1);
    EXPECT_EQ(teams.turn(), 2);
    teams.credit(5);
    EXPECT_EQ(teams.total(2), 35);
    EXPECT_EQ(teams.turn(), 0);

    teams.pick(1);
    teams.clearTotals();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(teams.total(i), 0);
    EXPECT_EQ(teams.lastTeam(), Teams::kNone);
    EXPECT_EQ(teams.turn(), 1) << "clearing the totals leaves the turn where it is";
    EXPECT_EQ(teams.name(2), "3팀") << "names stay";
}

TEST(Teams, SettingUpAgainKeepsThePointsOfTheTeamsKept)
{
    Teams teams(Teams::defaultNames(3));
    teams.credit(40);
    teams.credit(30);
    teams.credit(-5); // the third team played last; the first is next
    teams.rename({"사자", "독수리", "어린양", "비둘기"});
    EXPECT_EQ(teams.name(0), "사자");
    EXPECT_EQ(teams.total(0), 40);
    EXPECT_EQ(teams.total(2), -5);
    EXPECT_EQ(teams.total(3), 0);
    EXPECT_EQ(teams.lastTeam(), 2);
    EXPECT_EQ(teams.turn(), 0);

    // Fewer teams: the dropped team's points go, and so does its mark and turn.
    teams.pick(3);
    teams.rename({"사자", "독수리"});
    EXPECT_EQ(teams.count(), 2);
    EXPECT_EQ(teams.total(1), 30);
    EXPECT_EQ(teams.turn(), 0);
    EXPECT_EQ(teams.lastTeam(), Teams::kNone);
}

TEST(Teams, RankingIsHighestFirstWithTiesInTeamOrderAndTheLastGameMarked)
{
    Teams teams({"가", "나", "다", "라"});
    teams.credit(50);  // 가
    teams.credit(-10); // 나
    teams.credit(80);  // 다
    teams.credit(50);  // 라, the last game
    const std::vector<TeamStanding> ranking = teams.ranking();
    ASSERT_EQ(ranking.size(), 4u);
    const int order[] = {2, 0, 3, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ranking[i].team, order[i]) << i;
    EXPECT_EQ(ranking[0].name, "다");
    EXPECT_EQ(ranking[3].total, -10);
    for (const TeamStanding &s : ranking) {
        EXPECT_EQ(s.playedLast, s.team == 3) << s.team;
        EXPECT_EQ(s.lastPoints, s.team == 3 ? 50 : 0);
    }
}

namespace {

class SilentCues : public CueSink {
  public:
    void playCue(Cue) override {}
};

// A verse play of six tiles, with a team board following it.
struct TeamPlay : testing::Test {
    TeamPlay()
    {
        globals.verseTable[0] = {"가 나 다", "책", "1", "2"};
        play.setRandom(seededRandom(7));
        play.reset();
    }
    void startGame()
    {
        ASSERT_TRUE(play.chooseQuestion(0));
        ASSERT_TRUE(play.start());
    }
    void completeGame()
    {
        for (int i = 0; i < 6 && play.state() == GameState::Ing; ++i)
            play.answer(play.currentTile());
        ASSERT_EQ(play.state(), GameState::Finish);
    }
    void runOutOfTime()
    {
        play.answer((play.currentTile() + 1) % 6); // a wrong answer: the score goes below 0
        play.endPause();
        while (play.state() == GameState::Ing)
            play.tickClock();
    }

    QuizGlobals globals;
    SilentCues cues;
    GamePlay play{modeRules(GameMode::Verse), globals, cues};
    TeamBoard board{play};
};

} // namespace

TEST_F(TeamPlay, BothEndsOfAGameCreditItsFinalScoreOnceToTheTeamWhoseTurnItIs)
{
    board.setTeams({"사자", "독수리", "어린양"});
    QSignalSpy changed(&board, &TeamBoard::changed);

    startGame();
    completeGame();
    const int completion = play.score();
    EXPECT_GT(completion, 0);
    EXPECT_EQ(board.teams().total(0), completion);
    EXPECT_EQ(board.teams().turn(), 1);
    // Showing the score, and choosing the next question, credit nothing more.
    play.showScore();
    play.chooseQuestion(0);
    EXPECT_EQ(board.teams().total(0), completion);

    ASSERT_TRUE(play.start());
    runOutOfTime();
    const int timeOut = play.score();
    EXPECT_EQ(board.teams().total(1), timeOut);
    EXPECT_EQ(board.teams().lastTeam(), 1);
    EXPECT_EQ(board.teams().lastPoints(), timeOut);
    EXPECT_EQ(board.teams().turn(), 2);
    EXPECT_EQ(board.teams().total(2), 0);
    EXPECT_GE(changed.size(), 2);
}

TEST_F(TeamPlay, WithoutTeamModeNothingIsCreditedAndNoScoreboardShows)
{
    EXPECT_FALSE(board.on());
    startGame();
    completeGame();
    EXPECT_EQ(board.teams().total(0), 0);
    EXPECT_FALSE(board.showScoreboard());
    EXPECT_FALSE(board.scoreboardShown());
    EXPECT_FALSE(board.pickTeam(1));

    // Switched on later, totals start from 0; switched off, the scoreboard closes.
    board.setTeams(Teams::defaultNames(2));
    ASSERT_TRUE(board.showScoreboard());
    board.switchOff();
    EXPECT_FALSE(board.scoreboardShown());

    // Switched on again after a game, every team starts from 0; set up again while
    // on, the points stay.
    board.setTeams(Teams::defaultNames(2));
    play.chooseQuestion(0);
    play.start();
    completeGame();
    const int first = board.teams().total(0);
    ASSERT_NE(first, 0);
    board.setTeams({"사자", "독수리", "어린양"});
    EXPECT_EQ(board.teams().total(0), first);
    EXPECT_EQ(board.teams().name(0), "사자");
    board.switchOff();
    board.setTeams(Teams::defaultNames(2));
    EXPECT_EQ(board.teams().total(0), 0);
}

TEST_F(TeamPlay, TheScoreboardAndTheTurnWaitWhileAGameRuns)
{
    board.setTeams(Teams::defaultNames(2));
    ASSERT_TRUE(board.showScoreboard());
    EXPECT_TRUE(board.pickTeam(1));
    ASSERT_TRUE(play.chooseQuestion(0));
    EXPECT_TRUE(board.scoreboardShown()) << "a question laid out leaves it open";
    ASSERT_TRUE(play.start());
    EXPECT_FALSE(board.scoreboardShown()) << "a game that starts closes it";
    EXPECT_FALSE(board.showScoreboard());
    EXPECT_FALSE(board.pickTeam(0));
    EXPECT_EQ(board.teams().turn(), 1);
    completeGame();
    EXPECT_EQ(board.teams().lastTeam(), 1);
    EXPECT_TRUE(board.showScoreboard());
    EXPECT_TRUE(board.pickTeam(1));
}

TEST_F(TeamPlay, AGamesResultShowsUntilTheNextQuestionAndTheBoardSaysWhenGamesStartAndEnd)
{
    board.setTeams(Teams::defaultNames(2));
    QSignalSpy between(&board, &TeamBoard::betweenGamesChanged);
    startGame();
    EXPECT_FALSE(board.resultShown());
    completeGame();
    EXPECT_TRUE(board.resultShown()) << "credited: the result is the scoring team's";
    ASSERT_EQ(between.count(), 2);
    EXPECT_FALSE(between.at(0).at(0).toBool()) << "the game started";
    EXPECT_TRUE(between.at(1).at(0).toBool()) << "the game ended";

    QSignalSpy changed(&board, &TeamBoard::changed);
    ASSERT_TRUE(play.chooseQuestion(0));
    EXPECT_FALSE(board.resultShown());
    EXPECT_GE(changed.count(), 1) << "the screens hear that the result is gone";
    EXPECT_EQ(between.count(), 2) << "choosing a question starts no game";
}
