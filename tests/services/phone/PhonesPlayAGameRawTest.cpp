#include "LaptopOnLoopback.h"
#include "RawPlayingPhone.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// The same class as over Qt WebSockets, here over raw frames so that the Windows
// build plays it too: a whole game each way, every phone tapping every round.
TEST(PhonesPlayAGame, TwentyPhonesOverRawFramesPlayAWholeGameEachWay)
{
    struct Case {
        const char *what;
        bool teams;
    };
    for (const Case &c : {Case{"everyone for themselves", false}, Case{"team turns", true}}) {
        SCOPED_TRACE(c.what);
        LaptopOnLoopback l;
        if (c.teams) {
            l.room.setMode(PhoneRoom::Mode::TeamTurns);
            l.room.setTeams({u"1팀"_qs, u"2팀"_qs});
            l.session.teams().setTeams({u"1팀"_qs, u"2팀"_qs});
            l.session.teams().pickTeam(1);
        }
        // The pause after a wrong answer ends as soon as the loop comes back to it.
        QObject::connect(&l.game, &PhoneGame::pauseStarted, &l.play,
                         [&l] { QTimer::singleShot(0, &l.play, &GamePlay::endPause); });
        std::vector<std::unique_ptr<RawPlayingPhone>> phones;
        for (int i = 0; i < 20; ++i) {
            phones.push_back(std::make_unique<RawPlayingPhone>(l.server.port(), QStringLiteral("폰%1").arg(i),
                                                               c.teams ? i % 2 : -1, l.room.code()));
            ASSERT_TRUE(phones.back()->opened()) << i;
            // A quarter tap a wrong tile when there is one, the rest the right one.
            phones.back()->onRound = [&l, i](const QJsonObject &round) {
                const QJsonArray covered = round.value("covered").toArray();
                const int right = l.play.currentTile();
                if (i % 4 == 0 && covered.size() > 1)
                    return covered.at(covered.at(0).toInt() == right ? 1 : 0).toInt();
                return right;
            };
        }
        ASSERT_TRUE(waitUntil([&] { return l.link.seatedCount() == 20; }));
        QSignalSpy answered(&l.play, &GamePlay::tileAnswered);

        ASSERT_TRUE(l.session.start());
        ASSERT_TRUE(waitUntil([&] { return l.play.state() == GameState::Finish; }));
        const auto withoutScores = [&] {
            QStringList lacking;
            for (std::size_t i = 0; i < phones.size(); ++i) {
                if (phones[i]->heard(u"scores"_qs).isEmpty())
                    lacking.append(QStringLiteral("%1 (last heard: %2)").arg(i).arg(phones[i]->lastHeardType()));
            }
            return lacking;
        };
        ASSERT_TRUE(waitUntil([&] { return withoutScores().isEmpty(); })) << withoutScores().join(u", ").toStdString();

        // Every tile uncovered; the points the phones were told add up to the room's.
        int rights = 0;
        int wrongs = 0;
        for (const auto &phone : phones) {
            for (const QJsonObject &result : phone->heard(u"result"_qs)) {
                if (!result.value("late").toBool()) // a late tap counts nothing
                    (result.value("right").toBool() ? rights : wrongs)++;
            }
        }
        EXPECT_EQ(rights, l.play.tileCount());
        EXPECT_EQ(l.sumOfPoints(), rights - wrongs);
        const QJsonObject scores = phones.front()->heard(u"scores"_qs).last();
        EXPECT_EQ(scores.value("players").toInt(), 20);
        EXPECT_GE(scores.value("lines").toArray().size(), PhoneLink::kTopLines);
        EXPECT_LE(scores.value("lines").toArray().size(), PhoneLink::kTopLines + 1);
        if (c.teams) {
            // The game is the second team's: the first team's phones wait, and one
            // answer at most counts for each moving tile.
            EXPECT_LE(answered.size(), l.room.round());
            for (std::size_t i = 0; i < phones.size(); i += 2) {
                EXPECT_TRUE(phones[i]->heard(u"result"_qs).isEmpty()) << i;
                EXPECT_EQ(l.room.player(int(i))->points, 0) << i;
            }
        } else {
            EXPECT_EQ(answered.size(), l.play.tileCount()) << "a wrong phone never stops the board";
        }
    }
}
