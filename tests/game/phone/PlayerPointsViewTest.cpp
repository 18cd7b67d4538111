#include "game/phone/PlayerPointsView.h"
#include "game/ScoreboardView.h"

#include <gtest/gtest.h>

TEST(PlayerPoints, AsManyRowsAsFitInOrderAndTheRestCounted)
{
    ScoreboardView board;
    board.resize(800, 576);
    board.show();
    auto *column = new PlayerPointsView;
    board.setSideColumn(column);
    board.setStandings({{0, QStringLiteral("사랑"), 12, false, 0}, {1, QStringLiteral("믿음"), 9, false, 0}});

    QList<PlayerStanding> players;
    for (int i = 0; i < 40; ++i)
        players.append({i, QStringLiteral("학생%1").arg(i), i % 2, 40 - i / 2});
    column->setPlayers(players);
    ASSERT_FALSE(column->isHidden());
    EXPECT_TRUE(board.rect().contains(column->geometry()));

    const QList<PlayerPointsView::Row> rows = column->rows();
    ASSERT_GE(rows.size(), 5) << "a readable handful at the operator's size";
    ASSERT_LT(rows.size(), 40);
    // Two by two the points are equal: they share a place.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).nickname, players.at(i).nickname);
        EXPECT_EQ(rows.at(i).place, QString::number(i / 2 * 2 + 1));
        EXPECT_EQ(rows.at(i).points, QString::number(players.at(i).points));
    }
    EXPECT_EQ(rows.last().nickname, QStringLiteral("외 %1명").arg(40 - (rows.size() - 1)));

    // A taller board of the same width holds more; all of a few fit with no count.
    board.resize(800, 1000);
    EXPECT_GT(column->rows().size(), rows.size());
    column->setPlayers(players.mid(0, 3));
    EXPECT_EQ(column->rows().size(), 3);

    // Nobody: the column goes and the bars have the board again.
    column->setPlayers({});
    EXPECT_TRUE(column->isHidden());
}
