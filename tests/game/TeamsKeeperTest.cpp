#include "game/TeamsKeeper.h"
#include "QtPrinting.h"
#include "TeamPlay.h"
#include "data/TeamsFile.h"
#include "game/TurnCaption.h"
#include "play/GamePlay.h"
#include "play/ModeRules.h"
#include "play/TeamBoard.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A verse play of six tiles whose team board a keeper saves and restores.
class KeptTeams : public TeamPlay {};

} // namespace

TEST(TurnCaption, TheTeamLineShowsTheResultAsTheScoringTeamsAndTheNextTeamApart)
{
    Teams teams({"사랑팀", "믿음<팀>"});
    struct Case {
        const char *what;
        int credit; // none when 0
        bool afterGame;
        QString expected;
    };
    const QString gap = QStringLiteral("&nbsp;&nbsp;&nbsp;");
    const Case cases[] = {
        {"before any game", 0, true, "사랑팀 차례"},
        {"a gain", 97, true, "사랑팀 +97" + gap + "<small>다음 차례: 믿음&lt;팀&gt;</small>"},
        {"a loss", -15, true, "믿음&lt;팀&gt; -15" + gap + "<small>다음 차례: 사랑팀</small>"},
        {"the next question", 0, false, "사랑팀 차례"},
    };
    for (const Case &c : cases) {
        if (c.credit != 0)
            teams.credit(c.credit);
        EXPECT_EQ(turnCaption(teams, c.afterGame), c.expected) << c.what;
    }

    // Every team answering at once: no team's turn, and each team's share after a game.
    teams.setShared(true);
    EXPECT_EQ(turnCaption(teams, false), "모두 함께 풀어요");
    teams.creditShares({80, 40});
    EXPECT_EQ(turnCaption(teams, true), "사랑팀 +80 · 믿음&lt;팀&gt; +40");
    teams.creditShares({-3, 0});
    EXPECT_EQ(turnCaption(teams, true), "사랑팀 -3 · 믿음&lt;팀&gt; +0");
    EXPECT_EQ(turnCaption(teams, false), "모두 함께 풀어요");

    // Every player answering every word on their own: the line says so, as the phones do.
    teams.setEachOnOwn(true);
    EXPECT_EQ(turnCaption(teams, false), "모두 각자 풀어요");
    EXPECT_EQ(turnCaption(teams, true), "사랑팀 -3 · 믿음&lt;팀&gt; +0");
}

TEST(TurnCaption, ALongLineBreaksOnlyBetweenItsParts)
{
    Teams teams({"사랑 팀", "믿음팀", "소망팀"});
    teams.credit(12);
    const TurnCaptionParts caption = turnCaptionParts(teams, true);
    ASSERT_EQ(caption.parts, (QStringList{"사랑 팀 +12", "<small>다음 차례: 믿음팀</small>"}));
    EXPECT_EQ(joinTurnCaption(caption, {1}), "사랑 팀 +12<br><small>다음 차례: 믿음팀</small>");
    teams.setShared(true);
    teams.creditShares({5, -4, 100});
    const TurnCaptionParts shares = turnCaptionParts(teams, true);
    EXPECT_EQ(joinTurnCaption(shares, {2}), "사랑 팀 +5 · 믿음팀 -4<br>소망팀 +100");
}

TEST_F(KeptTeams, TeamsAndTotalsLastBetweenRunsInAFileBesideTheQuestionFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(kTeamsFileName));
    {
        TeamsKeeper keeper(board, path);
        EXPECT_FALSE(board.on()) << "no file, no teams";
        board.setTeams({"사랑팀", "믿음팀", "소망팀"});
        startGame();
        completeGame();
        ASSERT_EQ(loadTeams(path), (TeamRecords{{"사랑팀", play.score()}, {"믿음팀", 0}, {"소망팀", 0}}));
    }
    // The next run: the same teams and totals, team mode on.
    GamePlay nextPlay{modeRules(GameMode::Verse), globals, cues};
    TeamBoard nextBoard{nextPlay};
    TeamsKeeper nextKeeper(nextBoard, path);
    ASSERT_TRUE(nextBoard.on());
    EXPECT_EQ(nextBoard.teams().name(2), "소망팀");
    EXPECT_EQ(nextBoard.teams().total(0), play.score());

    // An adjusted total is kept; team mode off keeps no teams.
    ASSERT_TRUE(nextBoard.setTotal(0, 5));
    EXPECT_EQ(loadTeams(path).at(0).total, 5);
    nextBoard.switchOff();
    EXPECT_TRUE(loadTeams(path).isEmpty());
    GamePlay thirdPlay{modeRules(GameMode::Verse), globals, cues};
    TeamBoard thirdBoard{thirdPlay};
    TeamsKeeper thirdKeeper(thirdBoard, path);
    EXPECT_FALSE(thirdBoard.on());
}
