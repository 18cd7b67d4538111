/*
 * Checks Teams, which holds the team names, totals and turn, on its own, then checks TeamBoard
 * joined to a live game through the TeamPlay fixture. Teams gives each finished game's score to
 * the team whose turn it is and passes the turn on. With everyone answering, it instead shares the
 * score by right answers. The TeamBoard tests cover when a game's end credits the teams, when the
 * scoreboard and result show, and which requests are refused while a game runs.
 */
#include "play/Teams.h"
#include "QtPrinting.h"
#include "TeamPlay.h"
#include "play/TeamBoard.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(Teams, NamesAreTwoToSixWithDefaultsForBlanks)
{
    struct Case {
        QStringList given;
        QStringList expected;
    };
    // Names are trimmed, and blank or missing names up to two become "N팀" by position; only the
    // first six names are kept.
    const Case cases[] = {
        {{}, {"1팀", "2팀"}},
        {{"사자"}, {"사자", "2팀"}},
        {{" 사자 ", "", "독수리"}, {"사자", "2팀", "독수리"}},
        {{"a", "b", "c", "d", "e", "f", "g"}, {"a", "b", "c", "d", "e", "f"}},
    };
    for (const Case &c : cases) {
        const Teams teams(c.given);
        EXPECT_EQ(teams.names(), c.expected) << c.given.join(',').toStdString();
        // Every team starts at 0, the first team has the turn, and no team has played yet.
        EXPECT_EQ(teams.totals(), std::vector<int>(std::size_t(c.expected.size()), 0));
        EXPECT_EQ(teams.turn(), 0);
        EXPECT_EQ(teams.lastTeam(), Teams::kNone);
    }
}

TEST(Teams, EachFinishedGameGoesToTheTeamWhoseTurnItIsAndTheTurnPasses)
{
    Teams teams(Teams::defaultNames(3));
    // Team 0 has the turn, so it gets the 120 and the turn moves to team 1.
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
    // With three teams, the turn wraps from team 2 back to team 0, whose total becomes 120 + 15 =
    // 135.
    teams.credit(15);
    EXPECT_EQ(teams.total(0), 135);

    // The operator picks who plays next; an unknown team changes nothing.
    teams.pick(2);
    EXPECT_EQ(teams.turn(), 2);
    // 3 is past the last of three teams and -1 is below the first, so neither call moves the turn.
    teams.pick(3);
    teams.pick(-1);
    EXPECT_EQ(teams.turn(), 2);
    teams.credit(5);
    // Team 2 had 30 and gains 5.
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
    // Totals follow position: the first three teams keep 40, 30 and -5 under their new names, and
    // the added fourth team starts at 0. The last-played mark and the turn stay where they were.
    teams.rename({"사자", "독수리", "어린양", "비둘기"});
    EXPECT_EQ(teams.name(0), "사자");
    EXPECT_EQ(teams.total(0), 40);
    EXPECT_EQ(teams.total(2), -5);
    EXPECT_EQ(teams.total(3), 0);
    EXPECT_EQ(teams.lastTeam(), 2);
    EXPECT_EQ(teams.turn(), 0);

    // Fewer teams: the dropped team's points go, and so does its mark and turn.
    teams.pick(3);
    // Team 3, which had the turn, is dropped, so the turn goes back to team 0. Team 2, which
    // played last, is dropped too, and its mark goes with it.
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
    // Ranked by total, highest first: 다 with 80, then 가 and 라 tied at 50 in team order, then 나
    // with −10.
    const std::vector<TeamStanding> ranking = teams.ranking();
    ASSERT_EQ(ranking.size(), 4u);
    const int order[] = {2, 0, 3, 1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ranking[i].team, order[i]) << i;
    EXPECT_EQ(ranking[0].name, "다");
    EXPECT_EQ(ranking[3].total, -10);
    for (const TeamStanding &s : ranking) {
        EXPECT_EQ(s.playedLast, s.team == 3) << s.team;
        // Only the team that played the last game shows last points; the others show 0.
        EXPECT_EQ(s.lastPoints, s.team == 3 ? 50 : 0);
    }
}

TEST_F(TeamPlay, BothEndsOfAGameCreditItsFinalScoreOnceToTheTeamWhoseTurnItIs)
{
    board.setTeams({"사자", "독수리", "어린양"});
    // teamsChanged is spied only after setTeams, so only the credits below are counted.
    QSignalSpy told(&board, &TeamBoard::teamsChanged);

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
    // The second game belongs to team 1 and ends by the clock this time.
    runOutOfTime();
    const int timeOut = play.score();
    EXPECT_EQ(board.teams().total(1), timeOut);
    EXPECT_EQ(board.teams().lastTeam(), 1);
    EXPECT_EQ(board.teams().lastPoints(), timeOut);
    EXPECT_EQ(board.teams().turn(), 2);
    EXPECT_EQ(board.teams().total(2), 0);
    // Each credit is told with the teams as it left them.
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told.at(0).at(0).toBool());
    // The second argument is read back as a Teams value holding the totals and turn after that
    // credit.
    EXPECT_EQ(told.at(0).at(1).value<Teams>().total(0), completion);
    const Teams last = told.at(1).at(1).value<Teams>();
    EXPECT_EQ(last.total(1), timeOut);
    EXPECT_EQ(last.turn(), 2);
}

TEST_F(TeamPlay, WithoutTeamModeNothingIsCreditedAndNoScoreboardShows)
{
    EXPECT_FALSE(board.on());
    startGame();
    completeGame();
    EXPECT_EQ(board.teams().total(0), 0);
    // With team mode off, the scoreboard is refused and the turn cannot be picked.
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
    // Switched off and on again, the totals start from 0 even though team 0 had points.
    EXPECT_EQ(board.teams().total(0), 0);
}

TEST_F(TeamPlay, TheScoreboardAndTheTurnWaitWhileAGameRuns)
{
    board.setTeams(Teams::defaultNames(2));
    QSignalSpy scoreboard(&board, &TeamBoard::scoreboardShownChanged);
    ASSERT_TRUE(board.showScoreboard());
    // Between games the turn can be picked.
    EXPECT_TRUE(board.pickTeam(1));
    ASSERT_TRUE(play.chooseQuestion(0));
    EXPECT_TRUE(board.scoreboardShown()) << "a question laid out leaves it open";
    ASSERT_TRUE(play.start());
    EXPECT_FALSE(board.scoreboardShown()) << "a game that starts closes it";
    // The scoreboard is opened once by showScoreboard and closed once by the start, giving two
    // signals.
    ASSERT_EQ(scoreboard.count(), 2);
    EXPECT_TRUE(scoreboard.at(0).at(0).toBool());
    EXPECT_FALSE(scoreboard.at(1).at(0).toBool());
    EXPECT_FALSE(board.showScoreboard());
    EXPECT_FALSE(board.pickTeam(0));
    // The turn is still team 1's, picked before the start, and the game is credited to that team.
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
    QSignalSpy result(&board, &TeamBoard::resultShownChanged);
    startGame();
    EXPECT_FALSE(board.resultShown());
    completeGame();
    EXPECT_TRUE(board.resultShown()) << "credited: the result is the scoring team's";
    ASSERT_EQ(result.count(), 1);
    EXPECT_TRUE(result.at(0).at(0).toBool());
    ASSERT_EQ(between.count(), 2);
    EXPECT_FALSE(between.at(0).at(0).toBool()) << "the game started";
    EXPECT_TRUE(between.at(1).at(0).toBool()) << "the game ended";

    ASSERT_TRUE(play.chooseQuestion(0));
    // Choosing the next question hides the previous result.
    EXPECT_FALSE(board.resultShown());
    ASSERT_EQ(result.count(), 2) << "the screens hear that the result is gone";
    EXPECT_FALSE(result.at(1).at(0).toBool());
    EXPECT_EQ(between.count(), 2) << "choosing a question starts no game";
}

TEST_F(TeamPlay, WhileEveryTeamAnswersNoTeamHasTheTurnAndTheScoreIsSharedByRightAnswers)
{
    board.setTeams({"사랑팀", "믿음팀", "소망팀"});
    board.pickTeam(1);
    board.setEveryoneAnswers(true);
    EXPECT_TRUE(board.teams().shared());
    startGame();
    // Four right answers by 사랑팀's players, two by 믿음팀's, none by 소망팀's; the
    // operator's own clicks count for no team.
    const int answeredBy[] = {0, 1, 0, Teams::kNone, 0, 1};
    for (int team : answeredBy) {
        board.setAnsweringTeam(team);
        play.answer(play.currentTile());
    }
    board.setAnsweringTeam(Teams::kNone);
    ASSERT_EQ(play.state(), GameState::Finish);
    // Team 0 is named three times and team 1 twice; the kNone answer counts for no team.
    EXPECT_EQ(board.rightAnswers(), (std::vector<int>{3, 2, 0}));
    const int score = play.score();
    // For a score of 150, this gives (450 + 2) ÷ 5 = 90 for team 0 and 60 for team 1.
    const int first = (score * 3 + 2) / 5; // 3/5 of it, the odd point to the larger remainder
    EXPECT_EQ(board.teams().total(0), first);
    EXPECT_EQ(board.teams().total(1), score - first);
    EXPECT_EQ(board.teams().total(2), 0);
    // With everyone answering, the credit does not pass the turn, so team 1, picked earlier, still
    // has it.
    EXPECT_EQ(board.teams().turn(), 1) << "the turn does not pass";
    EXPECT_TRUE(board.resultShown());
    for (int team = 0; team < 3; ++team) {
        EXPECT_TRUE(board.teams().playedLast(team)) << team;
        // Every team took part in the shared game, so each is marked, and its last points equal
        // its whole total, all earned in this one game.
        EXPECT_EQ(board.teams().lastPoints(team), board.teams().total(team)) << team;
    }
    EXPECT_EQ(board.teams().lastTeam(), Teams::kNone) << "no one team had the game";

    // The next game counts its right answers from none; back in turns it is the
    // turn team's again, and the turn passes.
    ASSERT_TRUE(play.chooseQuestion(0));
    board.setEveryoneAnswers(false);
    ASSERT_TRUE(play.start());
    // The right-answer counts start from zero for each game.
    EXPECT_EQ(board.rightAnswers(), (std::vector<int>{0, 0, 0}));
    completeGame();
    EXPECT_EQ(board.teams().total(1), score - first + play.score());
    // Back in turns, team 1 gets the full score and the turn passes to team 2.
    EXPECT_EQ(board.teams().turn(), 2);
    EXPECT_EQ(board.teams().lastTeam(), 1);
    EXPECT_FALSE(board.teams().playedLast(0));
}
