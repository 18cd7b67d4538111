// Team names are typed by the teacher and kept in a file: whatever they hold is
// shown as typed, never read as a format with other values filled in.
#include "TeamPlay.h"
#include "game/TeamSetupDialog.h"
#include "game/TeamTotalsDialog.h"

#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {
class TeamNamesAsText : public TeamPlay {};
} // namespace

TEST_F(TeamNamesAsText, TheUndoButtonAndTheDroppedTeamsShowNamesLikeFormatsAsTyped)
{
    board.setTeams({u"%1팀"_qs, u"%2 %3"_qs});
    startGame();
    completeGame();
    const Teams &teams = board.teams();
    ASSERT_EQ(teams.lastTeam(), 0);
    const int points = teams.lastPoints();
    TeamTotalsDialog totals(board);
    ASSERT_NE(totals.undoLastButton(), nullptr);
    EXPECT_EQ(totals.undoLastButton()->text(), u"마지막 게임 점수 빼기 (%1팀 "_qs + (points < 0 ? QString() : u"+"_qs) +
                                                   QString::number(points) + u")"_qs);

    TeamSetupDialog setup({u"사랑팀"_qs, u"믿음팀"_qs, u"%1"_qs, u"철수 %2 %3"_qs});
    setup.setTotals({5, 0, 30, -4});
    setup.countBox()->setValue(2);
    EXPECT_EQ(setup.teamsLosingPoints(), QStringList({u"%1 (30점)"_qs, u"철수 %2 %3 (-4점)"_qs}));
}
