/*
 * Exercises the class book window against its record. It covers marking attendance by clicking a
 * roster's day cell, adopting a visitor from a played game into the roster, and the window's
 * response to a damaged record file, a file from a newer program, and a disk that takes no more
 * pages. Most tests first write data through record() and only then call openBook, so the window
 * must show what was stored. The last three tests also check that the file on disk ends up as the
 * messages say.
 */
#include "ClassBookFixture.h"
#include "classbook/ClassPanel.h"
#include "classbook/ClassRecord.h"
#include "classbook/VisitorPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <sqlite3.h>

namespace {
using AttendanceAndVisitorsTest = ClassBookFixture;

// Column indexes shared by the roster and visitor tables: the roster's day cell, and each
// visitor's name and adopt-button columns.
constexpr int kDayColumn = 1;
constexpr int kVisitorName = 1;
constexpr int kVisitorAdopt = 2;

// A missing name returns a marker text instead of dereferencing a null item, so a failed
// expectation prints a readable value.
QString dayOf(const QTableWidget *roster, const QString &name)
{
    const int row = ClassBookFixture::column(roster).indexOf(name);
    return row < 0 ? QStringLiteral("(not listed)") : roster->item(row, kDayColumn)->text();
}
} // namespace

TEST_F(AttendanceAndVisitorsTest, SeatedChildrenShowPresentAndAClickMarksADayByHand)
{
    const qint64 classId = record().addClass(QStringLiteral("1반"));
    ASSERT_TRUE(record().chooseClass(classId));
    const qint64 gaeun = record().addChild(classId, QStringLiteral("가은"));
    const qint64 narae = record().addChild(classId, QStringLiteral("나래"));
    // Only 가은 is marked seated for kSunday, so she alone shows as present by phone.
    ASSERT_TRUE(record().markSeated(classId, gaeun, kSunday));

    ClassBookWindow &window = openBook();
    QTableWidget *roster = window.roster().table();
    EXPECT_EQ(window.roster().dayBox()->date(), kSunday) << "the day opens on today";
    EXPECT_EQ(dayOf(roster, QStringLiteral("가은")), QStringLiteral("출석 (폰)"));
    EXPECT_EQ(dayOf(roster, QStringLiteral("나래")), QStringLiteral("-"));

    // 나래 came without a phone; 가은's sibling played on her phone and she was not there.
    clickCell(roster, int(column(roster).indexOf(QStringLiteral("나래"))), kDayColumn);
    clickCell(roster, int(column(roster).indexOf(QStringLiteral("가은"))), kDayColumn);
    EXPECT_EQ(dayOf(roster, QStringLiteral("나래")), QStringLiteral("출석"));
    EXPECT_EQ(dayOf(roster, QStringLiteral("가은")), QStringLiteral("결석"));
    // Attendance is indexed by childId so each child's row can be checked regardless of the order
    // the record returns.
    QHash<qint64, DayAttendance> days;
    for (const DayAttendance &day : record().attendance(classId, kSunday))
        days.insert(day.childId, day);
    EXPECT_TRUE(days.value(narae).byHand);
    EXPECT_EQ(days.value(narae).presence, Presence::Present);
    EXPECT_TRUE(days.value(gaeun).byHand);
    EXPECT_EQ(days.value(gaeun).presence, Presence::Absent);

    // A click on the name only chooses the child.
    clickCell(roster, int(column(roster).indexOf(QStringLiteral("나래"))), 0);
    EXPECT_EQ(dayOf(roster, QStringLiteral("나래")), QStringLiteral("출석"));

    // Another Sunday starts unmarked, and the marks of this one stay.
    window.roster().dayBox()->setDate(kSunday.addDays(7));
    EXPECT_EQ(dayOf(roster, QStringLiteral("가은")), QStringLiteral("-"));
    EXPECT_EQ(dayOf(roster, QStringLiteral("나래")), QStringLiteral("-"));
    window.roster().dayBox()->setDate(kSunday);
    EXPECT_EQ(dayOf(roster, QStringLiteral("나래")), QStringLiteral("출석"));
}

TEST_F(AttendanceAndVisitorsTest, OneClickAddsAVisitorToTheRosterWithTheAnswersOfTheDay)
{
    const qint64 classId = record().addClass(QStringLiteral("유년부"));
    ASSERT_TRUE(record().chooseClass(classId));
    ASSERT_NE(record().addChild(classId, QStringLiteral("가은")), 0);
    GameStart start;
    start.classId = classId;
    start.day = kSunday;
    start.startedMs = kSunday.startOfDay().toMSecsSinceEpoch();
    start.reference = QStringLiteral("요 3:16");
    start.text = QStringLiteral("하나님이 세상을 이처럼 사랑하사");
    const qint64 game = record().beginGame(start);
    ASSERT_NE(game, 0);
    // 별님 came for the first time; the other 가은 shares a name with a child of the roster.
    ASSERT_TRUE(record().addSeats(
        game, {GameSeat{1, 0, QStringLiteral("별님"), -1}, GameSeat{2, 0, QStringLiteral("가은"), -1}}));
    // Seat 1 (별님) answers tile 3 right for 10 points; the same tile, mark and points are later
    // read back from the adopted child's year.
    ASSERT_TRUE(record().addWord(WordRecord{game, 0, {WordAnswer{1, 3, AnswerMark::Right, 900, 10}}}));
    ASSERT_TRUE(record().finishGame(game, {SeatPoints{1, 10}}));

    ClassBookWindow &window = openBook();
    QTableWidget *visitors = window.visitors().table();
    ASSERT_EQ(visitors->rowCount(), 2);
    const int sameName = rowOf(visitors, QStringLiteral("가은"), kVisitorName);
    const int newcomer = rowOf(visitors, QStringLiteral("별님"), kVisitorName);
    ASSERT_TRUE(sameName >= 0 && newcomer >= 0);
    // Adopting a visitor whose name is already on the roster is refused with a message; the roster
    // keeps one child and both visitor rows stay.
    click(visitors->cellWidget(sameName, kVisitorAdopt));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.message()->text().startsWith(QStringLiteral("명단에 같은 이름이 벌써 있어서")));
    EXPECT_EQ(record().roster(classId).size(), 1);
    ASSERT_EQ(visitors->rowCount(), 2);

    auto *adopt = qobject_cast<QPushButton *>(visitors->cellWidget(newcomer, kVisitorAdopt));
    ASSERT_NE(adopt, nullptr);
    // The spy starts after the refused click, so it counts only the successful adoption.
    QSignalSpy changed(&window, &ClassBookWindow::rosterChanged);
    click(adopt);
    QCoreApplication::processEvents();

    // The adopted visitor leaves the visitor table, leaving only the refused 가은.
    ASSERT_EQ(visitors->rowCount(), 1);
    EXPECT_EQ(visitors->item(0, kVisitorName)->text(), QStringLiteral("가은"));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), classId);
    EXPECT_EQ(column(window.roster().table()), (QStringList{QStringLiteral("가은"), QStringLiteral("별님")}));
    // The day they played is the day they came.
    EXPECT_EQ(dayOf(window.roster().table(), QStringLiteral("별님")), QStringLiteral("출석 (폰)"));
    const QList<RosterChild> roster = record().roster(classId);
    ASSERT_EQ(roster.size(), 2);
    // A window of one day either side of kSunday holds only this game; roster[1] is the adopted
    // child, whose points and answers carried over from the visitor.
    const QList<ChildGame> year = record().childYear(roster[1].id, kSunday.addDays(-1), kSunday.addDays(1));
    ASSERT_EQ(year.size(), 1);
    EXPECT_EQ(year[0].points, 10);
    ASSERT_EQ(year[0].answers.size(), 1);
    EXPECT_EQ(year[0].answers[0].tile, 3);
    EXPECT_EQ(year[0].answers[0].mark, AnswerMark::Right);
    ASSERT_EQ(record().visitors(classId).size(), 1);
    EXPECT_EQ(record().visitors(classId)[0].nickname, QStringLiteral("가은"));
}

TEST_F(AttendanceAndVisitorsTest, ADamagedFileIsSetAsideWithAMessageAndANewRecordWorks)
{
    // 400 copies of a 21-byte text make 8400 bytes that are not a database.
    folder.write(QStringLiteral("Korvanel-record.db"), QByteArray("not a record at all; ").repeated(400));
    ClassBookWindow &window = openBook();
    QMessageBox *box = window.faultBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().startsWith(QStringLiteral("기록 파일이 망가져 있어 지우지 않고 다른 이름으로 두었어요: ")));
    // The set-aside file's name is read from the message: the text after the first ": " up to the
    // first line break.
    const QString asideName = box->text().section(QStringLiteral(": "), 1).section(QLatin1Char('\n'), 0, 0);
    // The damaged bytes are kept unchanged under the new name instead of being deleted.
    EXPECT_EQ(folder.read(asideName), QByteArray("not a record at all; ").repeated(400));
    box->close();
    // After the box closes, a fresh record accepts a new class.
    makeClass(QStringLiteral("1반"));
    EXPECT_EQ(window.classes().list()->rowCount(), 1);
}

TEST_F(AttendanceAndVisitorsTest, AFileOfANewerProgramIsLeftAloneAndNothingCanBeMade)
{
    record().addClass(QStringLiteral("1반"));
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(recordPath().toUtf8().constData(), &db), SQLITE_OK);
    // Setting SQLite's user_version to 999 makes the file claim a newer format.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 999", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const QByteArray before = folder.read(QStringLiteral("Korvanel-record.db"));

    ClassBookWindow &window = openBook();
    ASSERT_NE(window.faultBox(), nullptr);
    EXPECT_TRUE(window.faultBox()->text().contains(QStringLiteral("더 새로운 Korvanel")));
    EXPECT_EQ(window.chosenClass()->text(), QStringLiteral("기록을 열지 못했어요"));
    EXPECT_FALSE(window.classes().newButton()->isEnabled());
    EXPECT_FALSE(window.roster().addButton()->isEnabled());
    window.close();
    // Byte equality after close shows that opening and closing the window wrote nothing to the
    // newer file.
    EXPECT_EQ(folder.read(QStringLiteral("Korvanel-record.db")), before);
}

TEST_F(AttendanceAndVisitorsTest, AFullDiskIsToldAndTheRosterShowsOnlyWhatWasKept)
{
    ClassBookWindow &window = openBook();
    makeClass(QStringLiteral("1반"));
    addChild(QStringLiteral("가은"));
    // The file may not grow by one page more.
    RecordStore &store = *window.record().store();
    // With the store limited in growth, pasting 400 long names must fail partway.
    ASSERT_TRUE(store.limitPages(1));
    QStringList many;
    for (int i = 0; i < 400; ++i)
        many.append(QStringLiteral("아이") + QString::number(i) + QStringLiteral(" 긴 이름을 가진 어린이"));
    QApplication::clipboard()->setText(many.join(QLatin1Char('\n')));
    click(window.roster().pasteButton());
    ASSERT_NE(window.faultBox(), nullptr);
    EXPECT_EQ(window.faultBox()->text(), QStringLiteral("디스크에 빈 자리가 없어 기록하지 못했어요."));
    // Whatever part of the paste was kept, the roster shows exactly the names the record holds,
    // neither more nor fewer.
    EXPECT_EQ(column(window.roster().table()), recordedNames(window.classes().openClass()));
}
