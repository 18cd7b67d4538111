#include "DrivenSession.h"
#include "EventWait.h"
#include "FirstCoveredDraw.h"
#include "RawPlayingPhone.h"
#include "RecordedCues.h"
#include "data/QuestionFileNames.h"
#include "data/QuizGlobals.h"
#include "data/record/RecordStore.h"
#include "services/phone/PhoneMode.h"
#include "services/phone/PhoneServer.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

// The right tile of a round: the first covered one, as the draw lays it.
int firstCovered(const QJsonObject &round)
{
    return round.value("covered").toArray().first().toInt();
}

struct Roster {
    qint64 classId = 0;
    qint64 haneul = 0;
    qint64 bada = 0;
};

// A record with the class 1반 chosen, its roster 하늘 and 바다.
Roster makeRecord(const QString &path)
{
    Roster made;
    RecordStore::Opened opened = RecordStore::open(path);
    EXPECT_TRUE(opened.store);
    if (!opened.store)
        return made;
    RecordStore &store = *opened.store;
    made.classId = store.addClass(u"1반"_qs);
    made.haneul = store.addChild(made.classId, u"하늘"_qs);
    made.bada = store.addChild(made.classId, u"바다"_qs);
    EXPECT_TRUE(store.chooseClass(made.classId));
    return made;
}

// One Sunday as the program runs it: phone mode switched on reads the class taught,
// the children tap their names (하늘 answers every word right, 바다 is there and
// silent, and on the first Sunday a visitor types 손님), and a verse game is played
// to its end. The program's end writes what is queued.
void playSunday(const QString &folder, QDate day, const Roster &ids, bool badaComes, bool visitorComes)
{
    RecordedCues cues;
    DrivenSession session(GameMode::Verse, fiveTiles(), cues);
    GamePlay &play = session.play();
    play.setRandom(firstCoveredDraw(play));
    PhoneMode phones(session, folder + u"/Settings.KVD"_qs, [] {
        return QList{NetworkAddress{QHostAddress(QHostAddress::LocalHost), {}}};
    });
    phones.setCalendar([day] { return day; });
    phones.setFirstPort(0);
    ASSERT_TRUE(phones.switchOn()) << phones.notice().toStdString();
    ASSERT_TRUE(waitUntil([&] { return phones.className() == u"1반"_qs; })) << "the class taught is read";
    ASSERT_EQ(phones.room().roster().size(), 2);

    const quint16 port = phones.server().port();
    std::vector<std::unique_ptr<RawPlayingPhone>> seated;
    seated.push_back(std::make_unique<RawPlayingPhone>(port, QString(), -1, phones.code(),
                                                       QHostAddress(u"127.0.0.31"_qs), ids.haneul));
    seated.back()->onRound = firstCovered;
    if (badaComes)
        seated.push_back(std::make_unique<RawPlayingPhone>(port, QString(), -1, phones.code(),
                                                           QHostAddress(u"127.0.0.32"_qs), ids.bada));
    if (visitorComes)
        seated.push_back(
            std::make_unique<RawPlayingPhone>(port, u"손님"_qs, -1, phones.code(), QHostAddress(u"127.0.0.33"_qs)));
    const int expected = static_cast<int>(seated.size());
    ASSERT_TRUE(waitUntil([&] { return phones.playerCount() == expected; }));
    RawPlayingPhone &haneul = *seated.front();
    ASSERT_TRUE(waitUntil([&] { return !haneul.heard(u"welcome"_qs).isEmpty(); }));
    EXPECT_EQ(haneul.heard(u"welcome"_qs).last().value("name").toString(), u"하늘"_qs);

    ASSERT_TRUE(session.chooseQuestion(0));
    ASSERT_TRUE(session.start());
    ASSERT_TRUE(waitUntil([&] { return play.state() == GameState::Finish; }, 10'000))
        << "하늘 finds every tile from the phone";
}

} // namespace

// Two Sundays of a class of named children: the record finds each child again by
// name with every answer, the attendance of each day and the points, and the
// visitor of the first Sunday under the nickname typed.
TEST(ClassRecord, NamedChildrenPlayTwoSundaysAndTheRecordKeepsEveryAnswer)
{
    QTemporaryDir folder;
    const QString recordPath = folder.filePath(QString(questionFiles::kRecord));
    const Roster roster = makeRecord(recordPath);
    ASSERT_NE(roster.haneul, 0);
    ASSERT_NE(roster.bada, 0);
    const QDate first(2026, 12, 13);
    const QDate second(2026, 12, 20);
    playSunday(folder.path(), first, roster, true, true);
    playSunday(folder.path(), second, roster, false, false);

    RecordStore::Opened opened = RecordStore::open(recordPath);
    ASSERT_TRUE(opened.store);
    RecordStore &store = *opened.store;

    const QList<ChildGame> haneul = store.childYear(roster.haneul, first, second);
    ASSERT_EQ(haneul.size(), 2);
    for (const ChildGame &game : haneul) {
        EXPECT_EQ(game.kind, RecordedGame::Verse);
        EXPECT_EQ(game.mode, RecordedMode::Everyone);
        EXPECT_EQ(game.reference, u"책 1장 2절"_qs);
        EXPECT_EQ(game.text, u"가 나"_qs);
        ASSERT_EQ(game.answers.size(), 5) << "a right answer for every tile";
        int sum = 0;
        for (int word = 0; word < 5; ++word) {
            EXPECT_EQ(game.answers.at(word).word, word);
            EXPECT_EQ(game.answers.at(word).mark, AnswerMark::Right);
            EXPECT_GE(game.answers.at(word).ms, 0);
            sum += game.answers.at(word).points;
        }
        EXPECT_GT(game.points, 0);
        EXPECT_EQ(sum, game.points) << "the game's points are its words' points";
    }
    EXPECT_EQ(haneul.at(0).day, first);
    EXPECT_EQ(haneul.at(1).day, second);

    const QList<ChildGame> bada = store.childYear(roster.bada, first, second);
    ASSERT_EQ(bada.size(), 1) << "바다 came on the first Sunday only";
    EXPECT_TRUE(bada.at(0).answers.isEmpty());
    EXPECT_EQ(bada.at(0).points, 0);

    // Being seated marks the day.
    const auto presence = [&](qint64 child, QDate day) {
        for (const DayAttendance &line : store.attendance(roster.classId, day)) {
            if (line.childId == child)
                return line.presence;
        }
        return Presence::Unmarked;
    };
    EXPECT_EQ(presence(roster.haneul, first), Presence::Present);
    EXPECT_EQ(presence(roster.haneul, second), Presence::Present);
    EXPECT_EQ(presence(roster.bada, first), Presence::Present);
    EXPECT_NE(presence(roster.bada, second), Presence::Present);

    const QList<Visitor> visitors = store.visitors(roster.classId);
    ASSERT_EQ(visitors.size(), 1);
    EXPECT_EQ(visitors.at(0).nickname, u"손님"_qs);
    EXPECT_EQ(visitors.at(0).day, first);
    EXPECT_EQ(visitors.at(0).games, 1);

    // The class's Sundays table: both days, 하늘's points each day.
    const QList<SundayRow> table = store.classSundays(roster.classId);
    const auto row =
        std::find_if(table.cbegin(), table.cend(), [&](const SundayRow &r) { return r.child.id == roster.haneul; });
    ASSERT_NE(row, table.cend());
    ASSERT_EQ(row->cells.size(), 2);
    EXPECT_TRUE(row->cells.at(0).present && row->cells.at(1).present);
    EXPECT_EQ(row->cells.at(0).points, haneul.at(0).points);
}
