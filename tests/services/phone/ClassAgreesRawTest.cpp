#include "DrivenSession.h"
#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "RawPlayingPhone.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "play/ScoreShares.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneMode.h"
#include "services/phone/PhoneServer.h"

#include <QJsonArray>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const QuizGlobals &fiveTiles()
{
    static const QuizGlobals kept = [] {
        QuizGlobals g;
        g.verseTable[0] = {"가 나", "책", "1", "2"}; // two words and the reference: five tiles
        return g;
    }();
    return kept;
}

// Each player's points in a list of lines, by nickname.
QMap<QString, int> byName(const QJsonArray &lines)
{
    QMap<QString, int> points;
    for (const QJsonValue &line : lines)
        points.insert(line.toObject().value("name").toString(), line.toObject().value("points").toInt());
    return points;
}

QMap<QString, int> byName(const QList<PlayerStanding> &lines)
{
    QMap<QString, int> points;
    for (const PlayerStanding &line : lines)
        points.insert(line.nickname, line.points);
    return points;
}

} // namespace

// A class in phone mode on loopback, three phones over raw frames: two in 사랑팀, one
// in 믿음팀. Whatever answers last (a phone, the mouse or the keys), the list on the
// phones, the one the join panel and the scoreboard's players' column draw on each
// change, and a latecomer's catch-up agree on every player's points; the teams'
// totals are the game's score, one team's in turns, shared when all answer.
TEST(ClassAgrees, TheListsThePanelAndTheScoreboardCountTheLastAnswerInEveryMode)
{
    enum class Teams { TakeTurns, AnswerTogether, None };
    enum class Last { Phone, Mouse, Keys };
    for (const Teams teams : {Teams::TakeTurns, Teams::AnswerTogether, Teams::None}) {
        for (const Last last : {Last::Phone, Last::Mouse, Last::Keys}) {
            SCOPED_TRACE("teams " + std::to_string(int(teams)) + ", last answer by " + std::to_string(int(last)));
            QTemporaryDir folder;
            RecordedCues cues;
            DrivenSession session(GameMode::Verse, fiveTiles(), cues);
            GamePlay &play = session.play();
            play.setRandom(firstCoveredDraw(play));
            if (teams != Teams::None)
                session.teams().setTeams({u"사랑팀"_qs, u"믿음팀"_qs});
            PhoneMode phones(session, folder.filePath(u"Settings.KVD"_qs), [] {
                return QList{NetworkAddress{QHostAddress(QHostAddress::LocalHost), {}}};
            });
            phones.setFirstPort(0);
            phones.setEveryoneAnswers(teams == Teams::AnswerTogether);
            ASSERT_TRUE(phones.switchOn()) << phones.notice().toStdString();
            EXPECT_EQ(session.teams().teams().shared(), teams == Teams::AnswerTogether);
            QList<PlayerStanding> panel;
            QObject::connect(&phones, &PhoneMode::changed, [&] { panel = phones.standings(); });

            const bool onTeams = teams != Teams::None;
            const quint16 port = phones.server().port();
            // Three devices, each from an address of its own.
            RawPlayingPhone love1(port, u"은혜"_qs, onTeams ? 0 : -1, phones.code(), QHostAddress(u"127.0.0.11"_qs));
            RawPlayingPhone faith(port, u"믿음이"_qs, onTeams ? 1 : -1, phones.code(), QHostAddress(u"127.0.0.12"_qs));
            RawPlayingPhone love2(port, u"소망이"_qs, onTeams ? 0 : -1, phones.code(), QHostAddress(u"127.0.0.13"_qs));
            ASSERT_TRUE(waitUntil([&] { return phones.playerCount() == 3; }));
            ASSERT_TRUE(session.chooseQuestion(0));
            ASSERT_TRUE(session.start());
            PhoneRoom &room = phones.room();
            const auto roundHeard = [&](RawPlayingPhone &phone) {
                return waitUntil([&] {
                    const QList<QJsonObject> rounds = phone.heard(u"round"_qs);
                    return !rounds.isEmpty() && rounds.last().value("round").toInt() == room.round();
                });
            };
            const auto resultsOf = [](RawPlayingPhone &phone) { return phone.heard(u"result"_qs).size(); };

            // The first tile: both 사랑팀 phones tap it at once; one takes it, the
            // other hears it came late, and nothing counts for that one.
            ASSERT_TRUE(roundHeard(love1) && roundHeard(love2));
            int tile = play.currentTile();
            love1.answer(room.round(), tile);
            love2.answer(room.round(), tile);
            ASSERT_TRUE(waitUntil([&] { return resultsOf(love1) + resultsOf(love2) == 2; }));
            const QJsonObject first = love1.heard(u"result"_qs).last();
            const QJsonObject second = love2.heard(u"result"_qs).last();
            EXPECT_NE(first.value("late").toBool(), second.value("late").toBool());
            const QJsonObject &late = first.value("late").toBool() ? first : second;
            EXPECT_EQ(late.value("points").toInt(), 0);
            EXPECT_EQ(late.value("tile").toInt(), tile);

            // In team turns a wrong tap holds the board; after the pause the same
            // moving tile comes back in a new round, and the teammate's phone is told
            // the team tried that tile: its tap on it costs nothing.
            if (teams == Teams::TakeTurns) {
                ASSERT_TRUE(roundHeard(love1));
                const int wrong = (play.currentTile() + 1) % play.tileCount();
                love1.answer(room.round(), wrong);
                ASSERT_TRUE(waitUntil([&] { return play.isRunning(PlayTimer::Pause); }));
                play.endPause();
                ASSERT_TRUE(roundHeard(love2));
                EXPECT_EQ(love2.heard(u"round"_qs).last().value("tried").toArray(), QJsonArray{wrong});
                love2.answer(room.round(), wrong);
                ASSERT_TRUE(waitUntil([&] { return !love2.heard(u"ignored"_qs).isEmpty(); }));
                EXPECT_EQ(love2.heard(u"ignored"_qs).last().value("reason").toString(), u"repeated"_qs);
            }

            // The rest but the last: 믿음이 answers one unless teams take turns.
            for (int answered = 1; answered < play.tileCount() - 1; ++answered) {
                RawPlayingPhone &phone = answered == 2 && teams != Teams::TakeTurns ? faith : love1;
                ASSERT_TRUE(roundHeard(phone));
                tile = play.currentTile();
                phone.answer(room.round(), tile);
                ASSERT_TRUE(waitUntil([&] { return play.tileFound(tile); }));
            }
            tile = play.currentTile();
            if (last == Last::Phone) {
                ASSERT_TRUE(roundHeard(love1));
                love1.answer(room.round(), tile);
            } else if (last == Last::Mouse) {
                ASSERT_EQ(session.answer(tile), AnswerOutcome::Right);
            } else {
                session.typeDigit(tile + 1);
                session.answerTypedNumber();
            }
            ASSERT_TRUE(waitUntil([&] { return play.state() == GameState::Finish; }));
            for (RawPlayingPhone *phone : {&love1, &faith, &love2})
                ASSERT_TRUE(waitUntil([&] { return !phone->heard(u"scores"_qs).isEmpty(); }));

            const QMap<QString, int> room_ = byName(room.standings());
            for (RawPlayingPhone *phone : {&love1, &faith, &love2})
                EXPECT_EQ(byName(phone->heard(u"scores"_qs).last().value("lines").toArray()), room_);
            EXPECT_EQ(byName(panel), room_) << "the join panel and the scoreboard's column";
            RawPlayingPhone latecomer(port, u"늦게"_qs, onTeams ? 1 : -1, phones.code());
            ASSERT_TRUE(waitUntil([&] { return !latecomer.heard(u"scores"_qs).isEmpty(); }));
            // A phone seated after the game hears the game's list, as it ended.
            EXPECT_EQ(byName(latecomer.heard(u"scores"_qs).last().value("lines").toArray()), room_);

            // The teams' totals, on the laptop and on the phones between games.
            const int score = play.score();
            const ::Teams &board = session.teams().teams();
            if (!onTeams) {
                EXPECT_TRUE(love1.heard(u"totals"_qs).isEmpty());
                continue;
            }
            std::vector<int> expected{score, 0};
            if (teams == Teams::AnswerTogether) {
                const int loveRights = room_.value(u"은혜"_qs) + room_.value(u"소망이"_qs);
                expected = shareScore(score, {loveRights, room_.value(u"믿음이"_qs)});
            }
            EXPECT_EQ(std::vector<int>({board.total(0), board.total(1)}), expected);
            ASSERT_FALSE(love1.heard(u"totals"_qs).isEmpty());
            QMap<QString, int> told;
            for (const QJsonValue &line : love1.heard(u"totals"_qs).last().value("teams").toArray())
                told.insert(line.toObject().value("name").toString(), line.toObject().value("last").toInt());
            EXPECT_EQ(told.value(u"사랑팀"_qs), expected[0]);
            EXPECT_EQ(told.value(u"믿음팀"_qs), expected[1]);
        }
    }
}
