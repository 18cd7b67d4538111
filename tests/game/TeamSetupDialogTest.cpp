/*
 * Checks that the team setup dialog is fixed to exactly the size of its rows and grows by a row
 * for each team, from two to six teams.
 */
#include "game/TeamSetupDialog.h"

#include <QLayout>
#include <QSpinBox>
#include <gtest/gtest.h>

TEST(TeamSetupDialog, TheDialogIsExactlyAsLargeAsItsRowsForAnyNumberOfTeams)
{
    TeamSetupDialog dialog({u"사랑팀"_qs, u"믿음팀"_qs});
    dialog.show();
    int lastHeight = 0;
    for (int teams = 2; teams <= 6; ++teams) {
        dialog.countBox()->setValue(teams);
        // Activating the layout applies the size of the new rows at once, before the sizes are
        // read.
        dialog.layout()->activate();
        // Not resizable, so no resize handle is drawn under the buttons.
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << teams;
        EXPECT_EQ(dialog.size(), dialog.sizeHint()) << teams;
        EXPECT_GT(dialog.height(), lastHeight) << "a row more for each team";
        lastHeight = dialog.height();
    }
}
