/*
 * Tests the record keeper, which takes game writes by handle, writes them to a SQLite record file
 * and reports faults through its failed signal. Each test prepares a record in a scratch folder,
 * with RecordStore or RawRecordFile. It then drives the keeper through beginGame, addSeats,
 * addWord, finishGame and markSeated, and drains it so that queued writes land and signals arrive.
 * The keeper lives in an inner block so it is gone before the file is reopened and read back on
 * its own.
 */
#include "services/record/RecordKeeper.h"
#include "RawRecordFile.h"
#include "ScratchFolder.h"
#include "data/record/RecordStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// File name that the keeper, the store and the raw checks all open inside each scratch folder.
const QString kRecord = QStringLiteral("Korvanel-record.db");
// One day used for each game, attendance mark and childYear query, so that the reads find what was
// written.
const QDate kSunday(2026, 3, 1);

// One failed signal as received: its fault kind and its message.
struct Said {
    RecordFault fault;
    QString message;
};

// What the keeper said, once its queue is written and its signals delivered.
QList<Said> drain(RecordKeeper &keeper, const QList<Said> &said)
{
    // flush writes everything queued; processEvents then delivers failed signals posted while
    // writing, so they reach the connected lambdas before the list is copied.
    keeper.flush();
    QCoreApplication::processEvents();
    // The copy is taken only after both steps, so it includes whatever the lambda appended to the
    // same list meanwhile.
    return said;
}

GameStart gameOf(qint64 classId)
{
    // Only the class id varies between uses; day, game kind, mode and verse stay the same in every
    // test.
    return {classId,
            kSunday,
            1000,
            RecordedGame::Verse,
            RecordedMode::EachOnOwn,
            QStringLiteral("시편 23:1"),
            QStringLiteral("여호와는 나의 목자시니"),
            {}};
}

// A record with a class of two children, closed.
QList<qint64> makeClass(const QString &path)
{
    // The store goes out of scope when this function returns, so the file is closed before any
    // keeper opens it.
    RecordStore::Opened opened = RecordStore::open(path);
    EXPECT_TRUE(opened.store);
    const qint64 cls = opened.store->addClass(QStringLiteral("유치부"));
    // Indexed by callers as ids[0] the class, ids[1] and ids[2] the two children.
    return {cls, opened.store->addChild(cls, QStringLiteral("가은")),
            opened.store->addChild(cls, QStringLiteral("나은"))};
}

} // namespace

// Two games at once through their handles, each word mapped to its own game.
TEST(RecordKeeper, GamesQueuedByHandleAreWrittenToTheirOwnRows)
{
    ScratchFolder folder;
    const QList<qint64> ids = makeClass(folder.file(kRecord));
    const qint64 cls = ids[0];
    const qint64 gaeun = ids[1];
    const qint64 naeun = ids[2];
    QList<Said> said;
    {
        // The keeper opens the file that makeClass left closed, holding one class and two
        // children.
        RecordKeeper keeper(folder.file(kRecord));
        QObject::connect(&keeper, &RecordKeeper::failed, [&](RecordFault fault, const QString &message) {
            said.append({fault, message});
        });
        const int first = keeper.beginGame(gameOf(cls));
        const int second = keeper.beginGame(gameOf(cls));
        // Handles tell the two games apart; every later call is routed by them.
        EXPECT_NE(first, second);
        keeper.addSeats(first, {{1, gaeun, QStringLiteral("가은"), 0}});
        keeper.addSeats(second, {{1, naeun, QStringLiteral("나은"), 1}});
        // This seated mark is what makes the attendance row read Present at the end.
        keeper.markSeated(cls, gaeun, kSunday);
        for (int word = 0; word < 3; ++word) {
            // word.game is the keeper's business: whatever the caller left there is not read.
            keeper.addWord(first, {999, word, {{1, word, AnswerMark::Right, 100 * word, 5}}});
            keeper.addWord(second, {999, word, {{1, 7, AnswerMark::Wrong, 50, 0}}});
        }
        // Seat 1 of the first game ends with 15 points, the value childYear must report for 가은.
        keeper.finishGame(first, {{1, 15}});
        keeper.finishGame(second, {{1, 0}});
        // No fault may be said, and the keeper must still be recording after the drain.
        EXPECT_TRUE(drain(keeper, said).isEmpty());
        EXPECT_TRUE(keeper.recording());
    }
    // Reopened only after the keeper's block has ended, so everything it queued has been written.
    RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
    ASSERT_TRUE(opened.store);
    // A range from kSunday to kSunday returns the games of that one day.
    const QList<ChildGame> gaeunGames = opened.store->childYear(gaeun, kSunday, kSunday);
    const QList<ChildGame> naeunGames = opened.store->childYear(naeun, kSunday, kSunday);
    ASSERT_EQ(gaeunGames.size(), 1);
    ASSERT_EQ(naeunGames.size(), 1);
    // Different game ids show that each handle's words went to its own row.
    EXPECT_NE(gaeunGames[0].game, naeunGames[0].game);
    EXPECT_EQ(gaeunGames[0].points, 15);
    ASSERT_EQ(gaeunGames[0].answers.size(), 3);
    EXPECT_EQ(gaeunGames[0].answers[2].tile, 2);
    EXPECT_EQ(gaeunGames[0].answers[2].ms, 200);
    ASSERT_EQ(naeunGames[0].answers.size(), 3);
    EXPECT_EQ(naeunGames[0].answers[0].mark, AnswerMark::Wrong);
    EXPECT_EQ(opened.store->attendance(cls, kSunday)[0].presence, Presence::Present);
}

// Each fault is said once, in Korean, and then the game goes on: every later call
// returns at once and nothing more is written.
TEST(RecordKeeper, AFaultIsSaidOnceAndTheGameGoesOnWithoutTheRecord)
{
    // Each case makes a folder that brings on one fault, and gives the fault and exact message
    // expected.
    struct Case {
        const char *what;
        // Prepares the folder; returns what must be undone afterwards.
        std::function<std::function<void()>(const ScratchFolder &)> make;
        // Default for most cases; the full-disk and busy cases pass their own values.
        RecordKeeper::Setup setup;
        RecordFault fault;
        QString message;
    };
    // Suffix shared by the read-only and full-disk messages.
    const QString goesOn = QStringLiteral(" 게임은 기록 없이 계속합니다.");
    const Case cases[] = {
        {"read-only file",
         [](const ScratchFolder &folder) {
             makeClass(folder.file(kRecord));
             // Owner read only, so the keeper cannot write; the returned undo gives back owner
             // write once the test is done.
             QFile::setPermissions(folder.file(kRecord), QFile::ReadOwner);
             return std::function<void()>(
                 [path = folder.file(kRecord)] { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); });
         },
         {},
         RecordFault::ReadOnly,
         QStringLiteral("반 기록 파일에 쓸 수 없어요(읽기 전용).") + goesOn},
        {"newer file",
         [](const ScratchFolder &folder) {
             // A file made by SQLite alone, with its user_version set by hand; the keeper must
             // report Newer and leave the bytes as they were.
             RawRecordFile(folder.file(kRecord)).exec("CREATE TABLE later(x); PRAGMA user_version = 9");
             return std::function<void()>([] {});
         },
         {},
         RecordFault::Newer,
         QStringLiteral("더 새로운 버전의 Korvanel이 만든 반 기록이라 열지 않았어요. 파일은 그대로 두고 기록 없이 "
                        "계속합니다.")},
        {"full disk",
         [](const ScratchFolder &folder) {
             // An ordinary class record: the case's Setup values, with the many words written
             // below, are what bring on DiskFull.
             makeClass(folder.file(kRecord));
             return std::function<void()>([] {});
         },
         {QDateTime::currentDateTime(), 5000, 30},
         RecordFault::DiskFull,
         QStringLiteral("디스크 공간이 부족해서 반 기록을 저장하지 못했어요.") + goesOn},
        {"another copy holding the file",
         [](const ScratchFolder &folder) {
             makeClass(folder.file(kRecord));
             // Shared so the undo lambda keeps this connection, and its open transaction, alive
             // until undo runs.
             auto other = std::make_shared<RawRecordFile>(folder.file(kRecord));
             // BEGIN IMMEDIATE takes SQLite's write lock at once, so the keeper's writes meet a
             // busy file.
             other->exec("BEGIN IMMEDIATE; INSERT INTO classes(name) VALUES('다른 Korvanel')");
             return std::function<void()>([other] { other->exec("ROLLBACK"); });
         },
         {QDateTime::currentDateTime(), 20, 0},
         RecordFault::Busy,
         QStringLiteral("다른 Korvanel이 반 기록을 쓰고 있어요. 기록 없이 계속합니다.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        // Kept aside and run only after the keeper's block has ended.
        const std::function<void()> undo = c.make(folder);
        // Snapshot compared afterwards for the faults that must leave the file byte for byte
        // unchanged.
        const QByteArray before = folder.read(kRecord);
        QList<Said> said;
        {
            RecordKeeper keeper(folder.file(kRecord), c.setup);
            QObject::connect(&keeper, &RecordKeeper::failed, [&](RecordFault fault, const QString &message) {
                said.append({fault, message});
            });
            // Enough words to fill the small file; the calls after the fault are dropped.
            const int game = keeper.beginGame(gameOf(1));
            QList<GameSeat> seats;
            WordRecord word;
            // 200 seats and 200 answers in each word, so a word written whole has exactly 200
            // answer rows.
            for (int player = 1; player <= 200; ++player) {
                seats.append({player, 0, QStringLiteral("손님%1").arg(player), 0});
                word.answers.append({player, 3, AnswerMark::Right, 900, 10});
            }
            keeper.addSeats(game, seats);
            for (int n = 0; n < 100; ++n) {
                word.word = n;
                keeper.addWord(game, word);
            }
            // By now the fault has been said and recording has stopped.
            said = drain(keeper, said);
            EXPECT_FALSE(keeper.recording());
            // Calls after the fault still return at once; beginGame still hands out a new, larger
            // handle without recording.
            keeper.finishGame(game, {{1, 10}});
            keeper.markSeated(1, 1, kSunday);
            EXPECT_GT(keeper.beginGame(gameOf(1)), game);
            said = drain(keeper, said);
        }
        // Run before the first ASSERT, which would leave the test early and skip restoring
        // permissions or ending the other transaction.
        undo();
        ASSERT_EQ(said.size(), 1);
        EXPECT_EQ(said[0].fault, c.fault);
        EXPECT_EQ(said[0].message, c.message);
        if (c.fault == RecordFault::Newer || c.fault == RecordFault::ReadOnly) {
            EXPECT_EQ(folder.read(kRecord), before);
        }
        if (c.fault == RecordFault::DiskFull || c.fault == RecordFault::Busy) {
            RawRecordFile file(folder.file(kRecord));
            // A write cut short by the fault must still leave a sound database.
            EXPECT_EQ(file.value("PRAGMA integrity_check"), "ok");
            // Words are whole or absent, and nothing came after the fault.
            EXPECT_TRUE(file.column("SELECT word FROM answers GROUP BY word HAVING COUNT(*) != 200").isEmpty());
            // Busy writes no game, as the lock was held from the start; DiskFull keeps the one
            // game begun before the file filled.
            EXPECT_EQ(file.value("SELECT COUNT(*) FROM games"), c.fault == RecordFault::Busy ? "0" : "1");
            // markSeated came after the fault, so no attendance row may exist.
            EXPECT_EQ(file.value("SELECT COUNT(*) FROM attendance"), "0");
        }
    }
}

TEST(RecordKeeper, ADamagedFileIsSetAsideSaidAndANewRecordKept)
{
    ScratchFolder folder;
    // 4096 bytes that are not a SQLite database, so the keeper finds the file damaged on opening.
    folder.write(kRecord, QByteArray(4096, '\x7f'));
    RecordKeeper::Setup setup;
    // Fixed time so that the set-aside name is known: 2026-03-08 09:30:05 gives
    // damaged-2026-03-08-093005.
    setup.now = QDateTime(QDate(2026, 3, 8), QTime(9, 30, 5));
    QList<Said> said;
    {
        RecordKeeper keeper(folder.file(kRecord), setup);
        QObject::connect(&keeper, &RecordKeeper::failed, [&](RecordFault fault, const QString &message) {
            said.append({fault, message});
        });
        // The keeper first moves the damaged file aside and starts a new one, before makeClass
        // writes at the same path.
        keeper.flush();
        // The teacher makes a class in the new file, beside the keeper's own connection.
        const qint64 cls = makeClass(folder.file(kRecord))[0];
        const int game = keeper.beginGame(gameOf(cls));
        // Child id 0 seats a visitor who belongs to no child in the class.
        keeper.addSeats(game, {{1, 0, QStringLiteral("손님"), 0}});
        keeper.addWord(game, {0, 0, {{1, 2, AnswerMark::Right, 300, 10}}});
        said = drain(keeper, said);
        EXPECT_TRUE(keeper.recording());
    }
    ASSERT_EQ(said.size(), 1);
    EXPECT_EQ(said[0].fault, RecordFault::Damaged);
    EXPECT_EQ(said[0].message,
              QStringLiteral("반 기록 파일이 손상되어 Korvanel-record.damaged-2026-03-08-093005.db(으)로 "
                             "옮겨 두고 새 파일을 시작했어요."));
    // The damaged bytes are moved intact, not rewritten.
    EXPECT_EQ(folder.read(QStringLiteral("Korvanel-record.damaged-2026-03-08-093005.db")), QByteArray(4096, '\x7f'));
    RawRecordFile file(folder.file(kRecord));
    // The one answer written shows the new file kept the game.
    EXPECT_EQ(file.value("SELECT COUNT(*) FROM answers"), "1");
}
