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

    // Before the class's first game everyone has 0: nobody is placed, and no 0점
    // reads as a result.
    column->setPlayers(players.mid(0, 3), false);
    for (const PlayerPointsView::Row &row : column->rows()) {
        EXPECT_FALSE(row.nickname.isEmpty());
        EXPECT_TRUE(row.place.isEmpty()) << row.nickname.toStdString();
        EXPECT_TRUE(row.points.isEmpty()) << row.nickname.toStdString();
    }

    // Nobody: the column goes and the bars have the board again.
    column->setPlayers({});
    EXPECT_TRUE(column->isHidden());
}

TEST(PlayerPoints, EveryNicknameShowsWholeInItsRow)
{
    // The most characters a phone takes (16), with and without spaces, and wider ones.
    const QStringList names{"세상에서제일귀여운우리반막내둥이", "세상에서 제일 귀여운 우리반 막내", "WWWWWWWWWWWWWWWW",
                            QStringLiteral("👨‍👩‍👧‍👦").repeated(16), "요셉"};
    for (const QSize boardSize : {QSize(800, 576), QSize(1125, 810)}) {
        ScoreboardView board;
        board.resize(boardSize);
        board.show();
        auto *column = new PlayerPointsView;
        board.setSideColumn(column);
        board.setStandings({{0, QStringLiteral("사랑"), 12, false, 0}, {1, QStringLiteral("믿음"), 9, false, 0}});
        QList<PlayerStanding> players;
        for (int i = 0; i < names.size(); ++i)
            players.append({i, names[i], i % 2, 60 - i});
        column->setPlayers(players);
        ASSERT_EQ(column->rows().size(), names.size());
        for (const QString &name : names) {
            SCOPED_TRACE(name.toStdString());
            const PlayerPointsView::Name shown = column->nameShown(name);
            QString joined = shown.lines.join(QString());
            QString spaced = shown.lines.join(u' ');
            EXPECT_TRUE(joined == name || spaced == name) << shown.lines.join(u'/').toStdString();
            const QFontMetricsF metrics(shown.font);
            for (const QString &line : shown.lines)
                EXPECT_LE(metrics.horizontalAdvance(line), shown.room + 0.5);
            EXPECT_GT(shown.room, 0);
            EXPECT_LT(shown.room, column->width());
        }
        EXPECT_EQ(column->nameShown(QStringLiteral("요셉")).lines, QStringList{QStringLiteral("요셉")})
            << "a short name keeps its line and face";
    }
}
