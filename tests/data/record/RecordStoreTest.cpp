/*
 * Exercises RecordStore on a new file in a scratch folder per test: classes and rosters, the
 * remembered chosen class, attendance from seating and hand marks, games read back by child and by
 * Sunday, adopting a visitor, and the file's journal mode and schema version. Every test opens the
 * store through openStore, and where a test checks what is on disk, RawRecordFile reads the same
 * file directly. Refused calls are expected to return 0 or false while lastFault stays None, which
 * tells bad input apart from a failing file.
 */
#include "data/record/RecordStore.h"
#include "RawRecordFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// Seven days apart, so childYear ranges and classSundays cells can be checked at each end and in
// the days between.
const QDate kFirstSunday(2026, 3, 1);
const QDate kSecondSunday(2026, 3, 8);

// Opens the same file name in the given folder on each call, so a second call in one test reopens
// what an earlier store wrote; a fault is an EXPECT, not fatal, and the store comes back null if
// the open made none.
std::unique_ptr<RecordStore> openStore(const ScratchFolder &folder)
{
    RecordStore::Opened opened = RecordStore::open(folder.file("Korvanel-record.db"));
    EXPECT_EQ(opened.fault, RecordFault::None);
    return std::move(opened.store);
}

// Appending " (removed)" lets one list comparison check both the order and which rows roster(…,
// true) returns as removed.
QStringList namesOf(const QList<RosterChild> &children)
{
    QStringList names;
    for (const RosterChild &child : children)
        names.append(child.name + (child.removed ? QStringLiteral(" (removed)") : QString()));
    return names;
}

// A Verse game played each on their own, with fixed reference, text and two team names; tests
// change fields on the returned copy, as the Sunday test does for a Names game.
GameStart verseGame(qint64 classId, QDate day, qint64 startedMs)
{
    GameStart start;
    start.classId = classId;
    start.day = day;
    start.startedMs = startedMs;
    start.game = RecordedGame::Verse;
    start.mode = RecordedMode::EachOnOwn;
    start.reference = QStringLiteral("요한복음 3:16");
    start.text = QStringLiteral("하나님이 세상을 이처럼 사랑하사");
    start.teams = {QStringLiteral("사랑"), QStringLiteral("소망")};
    return start;
}

} // namespace

// The second class added stays at index 1 of classes() after its rename; rosters list by name, not
// by order of adding.
TEST(RecordStore, ClassesAndRostersKeepEachChildThroughRenameAndRemoval)
{
    ScratchFolder folder;
    auto store = openStore(folder);
    ASSERT_TRUE(store);
    const qint64 kinder = store->addClass(QStringLiteral("유치부"));
    const qint64 first = store->addClass(QStringLiteral("1반"));
    ASSERT_GT(kinder, 0);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(store->renameClass(first, QStringLiteral("1학년 1반")));
    ASSERT_EQ(store->classes().size(), 2);
    EXPECT_EQ(store->classes()[1].name, QStringLiteral("1학년 1반"));

    const qint64 haneul = store->addChild(kinder, QStringLiteral("하늘"));
    const qint64 garam = store->addChild(kinder, QStringLiteral("가람"));
    const qint64 narae = store->addChild(kinder, QStringLiteral("나래"));
    // A name is kept as a phone's nickname would be: spaces and invisible marks go.
    store->addChild(first, QStringLiteral("  다\u200b온  "));
    EXPECT_EQ(namesOf(store->roster(first)), QStringList{"다온"});
    // The three children were added in another order than the one expected here, so this checks
    // the roster's sort.
    EXPECT_EQ(namesOf(store->roster(kinder)), (QStringList{"가람", "나래", "하늘"}));

    // A rename keeps the row: the same id, now in its new place in 가나다 order.
    ASSERT_TRUE(store->renameChild(haneul, QStringLiteral("고은")));
    const QList<RosterChild> renamed = store->roster(kinder);
    EXPECT_EQ(namesOf(renamed), (QStringList{"가람", "고은", "나래"}));
    // The same id at index 1 proves the rename updated the existing row and did not add a new one.
    EXPECT_EQ(renamed[1].id, haneul);

    ASSERT_TRUE(store->removeChild(garam));
    EXPECT_EQ(namesOf(store->roster(kinder)), (QStringList{"고은", "나래"}));
    // With true, removed children are listed too, in the same name order, only marked.
    EXPECT_EQ(namesOf(store->roster(kinder, true)), (QStringList{"가람 (removed)", "고은", "나래"}));
    ASSERT_TRUE(store->restoreChild(garam));
    EXPECT_EQ(namesOf(store->roster(kinder)), (QStringList{"가람", "고은", "나래"}));
    // After removal and restore, the third child keeps its id, so neither call replaced rows.
    EXPECT_EQ(store->roster(kinder)[2].id, narae);

    // What names nothing is refused without blaming the file.
    struct Refused {
        const char *what;
        bool done;
    };
    // Each call runs as the array is built, in order; the last entry begins a real game for the
    // class, so the unknown child id 9999 is the only cause left for refusing the seat.
    const Refused refused[] = {
        {"an empty class name", store->addClass(QStringLiteral("  ")) != 0},
        {"a child of no class", store->addChild(9999, QStringLiteral("라온")) != 0},
        {"an empty child name", store->renameChild(narae, QString())},
        {"renaming no child", store->renameChild(9999, QStringLiteral("라온"))},
        {"removing no child", store->removeChild(9999)},
        {"a game of no class", store->beginGame(verseGame(9999, kFirstSunday, 0)) != 0},
        {"a seat of no child",
         store->addSeats(store->beginGame(verseGame(kinder, kFirstSunday, 0)), {{1, 9999, QStringLiteral("라온"), 0}})},
    };
    for (const Refused &call : refused) {
        EXPECT_FALSE(call.done) << call.what;
    }
    // None after all seven refusals shows none of them was counted as a fault of the file.
    EXPECT_EQ(store->lastFault(), RecordFault::None);
    // No refused call touched the roster: still the three children.
    EXPECT_EQ(store->roster(kinder).size(), 3);
}

TEST(RecordStore, TheChosenClassIsRememberedAcrossOpenings)
{
    // The inner block destroys the first store before the second open, so the choice must come
    // from the file.
    ScratchFolder folder;
    qint64 chosen = 0;
    {
        auto store = openStore(folder);
        EXPECT_EQ(store->chosenClass(), 0);
        store->addClass(QStringLiteral("유치부"));
        chosen = store->addClass(QStringLiteral("2반"));
        ASSERT_TRUE(store->chooseClass(chosen));
    }
    auto store = openStore(folder);
    EXPECT_EQ(store->chosenClass(), chosen);
}

TEST(RecordStore, BeingSeatedMarksTheDayUnlessTheTeacherMarkedItByHand)
{
    ScratchFolder folder;
    auto store = openStore(folder);
    const qint64 cls = store->addClass(QStringLiteral("유년부"));
    const qint64 other = store->addClass(QStringLiteral("초등부"));
    const qint64 seatedOnly = store->addChild(cls, QStringLiteral("가온"));
    const qint64 seatedButAbsent = store->addChild(cls, QStringLiteral("나린"));
    const qint64 presentByHand = store->addChild(cls, QStringLiteral("다인"));
    const qint64 handCleared = store->addChild(cls, QStringLiteral("라희"));
    const qint64 unmarked = store->addChild(cls, QStringLiteral("마루"));

    ASSERT_TRUE(store->markSeated(cls, seatedOnly, kFirstSunday));
    ASSERT_TRUE(store->markSeated(cls, seatedButAbsent, kFirstSunday));
    ASSERT_TRUE(store->markByHand(cls, seatedButAbsent, kFirstSunday, Presence::Absent));
    // A hand mark holds against a later seat, and seating twice changes nothing.
    ASSERT_TRUE(store->markSeated(cls, seatedButAbsent, kFirstSunday));
    ASSERT_TRUE(store->markByHand(cls, presentByHand, kFirstSunday, Presence::Present));
    ASSERT_TRUE(store->markSeated(cls, handCleared, kFirstSunday));
    ASSERT_TRUE(store->markByHand(cls, handCleared, kFirstSunday, Presence::Absent));
    ASSERT_TRUE(store->markByHand(cls, handCleared, kFirstSunday, Presence::Unmarked));
    // Another Sunday and another class's attendance do not leak in.
    ASSERT_TRUE(store->markSeated(cls, unmarked, kSecondSunday));
    // The child belongs to cls, so seating it under the other class is refused, yet lastFault
    // below stays None.
    EXPECT_FALSE(store->markSeated(other, unmarked, kFirstSunday));
    EXPECT_EQ(store->lastFault(), RecordFault::None);

    struct Expected {
        qint64 child;
        Presence presence;
        bool byHand;
        bool seated;
    };
    // The cleared hand mark falls back to the seat: Present, not by hand, seated; the hand-marked
    // Absent keeps byHand and still shows seated.
    const Expected expected[] = {
        {seatedOnly, Presence::Present, false, true},    {seatedButAbsent, Presence::Absent, true, true},
        {presentByHand, Presence::Present, true, false}, {handCleared, Presence::Present, false, true},
        {unmarked, Presence::Unmarked, false, false},
    };
    // One row per child of the class, including the child only seated on the second Sunday, in the
    // same order as expected.
    const QList<DayAttendance> day = store->attendance(cls, kFirstSunday);
    ASSERT_EQ(day.size(), std::size(expected));
    for (qsizetype i = 0; i < day.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(day[i].childId, expected[i].child);
        EXPECT_EQ(day[i].day, kFirstSunday);
        EXPECT_EQ(day[i].presence, expected[i].presence);
        EXPECT_EQ(day[i].byHand, expected[i].byHand);
        EXPECT_EQ(day[i].seated, expected[i].seated);
    }
}

// Two Sundays of one class: a child renamed between them, a visitor, a team game
// and a game each on their own, then both readings.
TEST(RecordStore, AGamesWordsSeatsAndPointsAreReadBackByChildAndBySunday)
{
    ScratchFolder folder;
    auto store = openStore(folder);
    const qint64 cls = store->addClass(QStringLiteral("1반"));
    const qint64 minji = store->addChild(cls, QStringLiteral("민지"));
    const qint64 seoyun = store->addChild(cls, QStringLiteral("서윤"));
    const qint64 absent = store->addChild(cls, QStringLiteral("하준"));

    const qint64 first = store->beginGame(verseGame(cls, kFirstSunday, 1000));
    ASSERT_GT(first, 0);
    // Child id 0 is a visitor seat with no roster child; seat 2 never reaches classSundays or
    // childYear below.
    ASSERT_TRUE(store->addSeats(first, {{1, minji, QStringLiteral("민지"), 0}, {2, 0, QStringLiteral("손님"), 1}}));
    // A seat seen again (the child moved to the other team) is updated, not doubled.
    ASSERT_TRUE(
        store->addSeats(first, {{1, minji, QStringLiteral("민지"), 1}, {3, seoyun, QStringLiteral("서윤"), 0}}));
    // Seat 3 has tile -1 and mark None for word 0, a blank answer stored as given.
    ASSERT_TRUE(store->addWord(
        {first,
         0,
         {{1, 4, AnswerMark::Right, 1200, 10}, {2, 2, AnswerMark::Wrong, 900, 0}, {3, -1, AnswerMark::None, 0, 0}}}));
    ASSERT_TRUE(store->addWord({first, 1, {{1, 7, AnswerMark::Late, 6100, 0}, {3, 1, AnswerMark::Right, 800, 12}}}));
    // Finishing totals per seat: seat 1 gets 10, seat 2 gets 0, seat 3 gets 12; these are the
    // points read back below.
    ASSERT_TRUE(store->finishGame(first, {{1, 10}, {2, 0}, {3, 12}}));

    GameStart names = verseGame(cls, kSecondSunday, 2000);
    names.game = RecordedGame::Names;
    names.mode = RecordedMode::TeamTurns;
    names.reference = QStringLiteral("열두 제자");
    const qint64 second = store->beginGame(names);
    ASSERT_TRUE(store->addSeats(second, {{1, minji, QStringLiteral("민지"), 0}}));
    ASSERT_TRUE(store->addWord({second, 0, {{1, 3, AnswerMark::Right, 500, 7}}}));
    ASSERT_TRUE(store->finishGame(second, {{1, 7}}));
    // Renamed after both games, so classSundays must show the roster's current name, not the name
    // stored on the seat.
    ASSERT_TRUE(store->renameChild(minji, QStringLiteral("김민지")));
    ASSERT_TRUE(store->markSeated(cls, minji, kFirstSunday));
    ASSERT_TRUE(store->markSeated(cls, seoyun, kFirstSunday));
    ASSERT_TRUE(store->markByHand(cls, absent, kSecondSunday, Presence::Present));

    // Games come back oldest day first; team 1 because the second addSeats moved seat 1, and each
    // game lists one answer per word the seat answered.
    const QList<ChildGame> year = store->childYear(minji, QDate(2026, 1, 1), QDate(2026, 12, 31));
    ASSERT_EQ(year.size(), 2);
    EXPECT_EQ(year[0].game, first);
    EXPECT_EQ(year[0].day, kFirstSunday);
    EXPECT_EQ(year[0].kind, RecordedGame::Verse);
    EXPECT_EQ(year[0].mode, RecordedMode::EachOnOwn);
    EXPECT_EQ(year[0].reference, QStringLiteral("요한복음 3:16"));
    EXPECT_EQ(year[0].text, QStringLiteral("하나님이 세상을 이처럼 사랑하사"));
    EXPECT_EQ(year[0].team, 1);
    EXPECT_EQ(year[0].points, 10);
    ASSERT_EQ(year[0].answers.size(), 2);
    EXPECT_EQ(year[0].answers[0].word, 0);
    EXPECT_EQ(year[0].answers[0].tile, 4);
    EXPECT_EQ(year[0].answers[0].mark, AnswerMark::Right);
    EXPECT_EQ(year[0].answers[0].ms, 1200);
    EXPECT_EQ(year[0].answers[0].points, 10);
    EXPECT_EQ(year[0].answers[1].mark, AnswerMark::Late);
    EXPECT_EQ(year[0].answers[1].ms, 6100);
    EXPECT_EQ(year[1].kind, RecordedGame::Names);
    EXPECT_EQ(year[1].mode, RecordedMode::TeamTurns);
    EXPECT_EQ(year[1].points, 7);
    // The range is of days, both ends in.
    EXPECT_EQ(store->childYear(minji, kSecondSunday, kSecondSunday).size(), 1);
    EXPECT_TRUE(store->childYear(minji, kFirstSunday.addDays(1), kSecondSunday.addDays(-1)).isEmpty());
    // The blank answer comes back with its tile -1 and mark None.
    const QList<ChildGame> seoyunYear = store->childYear(seoyun, kFirstSunday, kSecondSunday);
    ASSERT_EQ(seoyunYear.size(), 1);
    ASSERT_EQ(seoyunYear[0].answers.size(), 2);
    EXPECT_EQ(seoyunYear[0].answers[0].mark, AnswerMark::None);
    EXPECT_EQ(seoyunYear[0].answers[0].tile, -1);

    // One row per roster child, including the one who only has a hand mark, each with a cell for
    // both Sundays; points per cell are the finishGame totals for that child's seat.
    const QList<SundayRow> sundays = store->classSundays(cls);
    ASSERT_EQ(sundays.size(), 3);
    struct Expected {
        QString name;
        bool present[2];
        int points[2];
    };
    const Expected expected[] = {
        {QStringLiteral("김민지"), {true, false}, {10, 7}},
        {QStringLiteral("서윤"), {true, false}, {12, 0}},
        {QStringLiteral("하준"), {false, true}, {0, 0}},
    };
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sundays[row].child.name, expected[row].name);
        ASSERT_EQ(sundays[row].cells.size(), 2);
        for (int day = 0; day < 2; ++day) {
            EXPECT_EQ(sundays[row].cells[day].day, day == 0 ? kFirstSunday : kSecondSunday);
            EXPECT_EQ(sundays[row].cells[day].present, expected[row].present[day]);
            EXPECT_EQ(sundays[row].cells[day].points, expected[row].points[day]);
        }
    }

    // Removing a child hides it from the table, and keeps every answer.
    ASSERT_TRUE(store->removeChild(seoyun));
    // The removed child drops out of the table, but childYear still finds its game and both
    // answers.
    EXPECT_EQ(store->classSundays(cls).size(), 2);
    EXPECT_EQ(store->childYear(seoyun, kFirstSunday, kSecondSunday).size(), 1);
    EXPECT_EQ(store->childYear(seoyun, kFirstSunday, kSecondSunday)[0].answers.size(), 2);
}

TEST(RecordStore, AdoptingAVisitorMovesThatDaysGamesToTheNewChildAndMarksTheDay)
{
    ScratchFolder folder;
    auto store = openStore(folder);
    const qint64 cls = store->addClass(QStringLiteral("2반"));
    const qint64 other = store->addClass(QStringLiteral("3반"));
    const QString visitor = QStringLiteral("준서");
    // The visitor plays two games on the first Sunday, one on the second, and a
    // namesake plays in another class the same day.
    QList<qint64> games;
    for (const auto &[classId, day] : {std::pair{cls, kFirstSunday}, std::pair{cls, kFirstSunday},
                                       std::pair{cls, kSecondSunday}, std::pair{other, kFirstSunday}}) {
        // games.size() as startedMs gives each of the four games a different start.
        const qint64 game = store->beginGame(verseGame(classId, day, games.size()));
        ASSERT_TRUE(store->addSeats(game, {{5, 0, visitor, 0}}));
        ASSERT_TRUE(store->addWord({game, 0, {{5, 1, AnswerMark::Right, 700, 9}}}));
        ASSERT_TRUE(store->finishGame(game, {{5, 9}}));
        games.append(game);
    }
    // One entry per day and nickname for the class, newest day first, with the game count; the
    // namesake in the other class is not counted, so the first Sunday shows 2.
    const QList<Visitor> before = store->visitors(cls);
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(before[0].day, kSecondSunday);
    EXPECT_EQ(before[1].day, kFirstSunday);
    EXPECT_EQ(before[1].nickname, visitor);
    EXPECT_EQ(before[1].games, 2);

    // Returns the new roster child's id; only that day's games in this class move to it.
    const qint64 child = store->adoptVisitor(cls, kFirstSunday, visitor);
    ASSERT_GT(child, 0);
    EXPECT_EQ(namesOf(store->roster(cls)), QStringList{visitor});
    // The range covers both Sundays, yet only the two first-Sunday games come back: the second
    // Sunday's game stays with the visitor.
    const QList<ChildGame> year = store->childYear(child, kFirstSunday, kSecondSunday);
    ASSERT_EQ(year.size(), 2);
    EXPECT_EQ(year[0].game, games[0]);
    EXPECT_EQ(year[1].game, games[1]);
    EXPECT_EQ(year[1].answers.size(), 1);
    const QList<Visitor> after = store->visitors(cls);
    ASSERT_EQ(after.size(), 1);
    EXPECT_EQ(after[0].day, kSecondSunday);
    EXPECT_EQ(store->visitors(other).size(), 1);
    const QList<DayAttendance> day = store->attendance(cls, kFirstSunday);
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day[0].presence, Presence::Present);
    // 18 is 9 + 9, the finishing points of the two first-Sunday games, now in the adopted child's
    // first cell.
    EXPECT_EQ(store->classSundays(cls)[0].cells[0].points, 18);

    // No such visitor that day: no child is made.
    EXPECT_EQ(store->adoptVisitor(cls, kFirstSunday, visitor), 0);
    EXPECT_EQ(store->adoptVisitor(cls, kSecondSunday, QStringLiteral("없는 이름")), 0);
    EXPECT_EQ(store->lastFault(), RecordFault::None);
    EXPECT_EQ(store->roster(cls).size(), 1);
}

TEST(RecordStore, TheFileIsInWalModeWithTheCurrentSchemaVersion)
{
    ScratchFolder folder;
    ASSERT_TRUE(openStore(folder));
    RawRecordFile file(folder.file("Korvanel-record.db"));
    EXPECT_EQ(file.value("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(file.value("PRAGMA user_version"), QString::number(RecordStore::kSchemaVersion));
}
