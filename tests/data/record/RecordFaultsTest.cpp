/*
 * Drives RecordStore::open and its writes against files in bad states: a read-only file or folder,
 * a newer or older schema version, damaged bytes, another connection holding the write lock, and a
 * page limit that stands in for a full disk. RawRecordFile gives direct SQL access to the same
 * file, to build each state beforehand and to inspect the file afterwards. Each test uses its own
 * ScratchFolder. Refused files must stay byte-identical, and no extra files may appear beside
 * them.
 */
#include "RawRecordFile.h"
#include "ScratchFolder.h"
#include "data/record/RecordStore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kRecord = QStringLiteral("Korvanel-record.db");
const QDate kSunday(2026, 3, 1);

// Hidden files are listed too, so journal or temporary files left beside the record would show up
// in the list.
QStringList entries(const ScratchFolder &folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void makeReadOnly(const QString &path)
{
    // All write bits go and read and execute stay, so a locked folder can still be entered and its
    // file read.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner |
                                    QFile::ExeGroup | QFile::ExeOther);
}

void makeWritable(const QString &path)
{
    // This is called right after open, before any check, so the later reads meet a writable path.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file with one class, closed, so that its bytes are all in the file.
void makeRecord(const ScratchFolder &folder)
{
    // Opened carries a store that is empty on failure, plus a fault. When the store goes out of
    // scope the file is closed.
    RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
    ASSERT_TRUE(opened.store);
    // addClass returns a positive id on success.
    ASSERT_GT(opened.store->addClass(QStringLiteral("유치부")), 0);
}

WordRecord wordOf(qint64 game, int word, int players)
{
    // Each word gets one answer per player, numbered from 1, all marked Right, so a word for 50
    // players writes 50 answer rows.
    WordRecord record{game, word, {}};
    for (int player = 1; player <= players; ++player)
        record.answers.append({player, player % 8, AnswerMark::Right, 1000 + word, 10});
    return record;
}

} // namespace

TEST(RecordFaults, AReadOnlyFileOrFolderIsRefusedAsReadOnlyAndLeftAsItWas)
{
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
#ifdef Q_OS_WIN
        // A folder's read-only mark means nothing to Windows.
        if (folderReadOnly)
            continue;
#endif
        ScratchFolder folder;
        makeRecord(folder);
        // The bytes are taken before locking so they can be compared after the refused open.
        const QByteArray before = folder.read(kRecord);
        const QString locked = folderReadOnly ? folder.path() : folder.file(kRecord);
        makeReadOnly(locked);
        const RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
        makeWritable(locked);
        EXPECT_FALSE(opened.store);
        EXPECT_EQ(opened.fault, RecordFault::ReadOnly);
        EXPECT_EQ(folder.read(kRecord), before);
        // The refused open must not leave journal or lock files beside the record.
        EXPECT_EQ(entries(folder), QStringList{kRecord});
    }
#ifndef Q_OS_WIN
    // A read-only folder where no file is yet: nothing can be made there.
    ScratchFolder empty;
    makeReadOnly(empty.path());
    // With no file yet, open must report ReadOnly and create nothing.
    const RecordStore::Opened opened = RecordStore::open(empty.file(kRecord));
    makeWritable(empty.path());
    EXPECT_EQ(opened.fault, RecordFault::ReadOnly);
    EXPECT_TRUE(entries(empty).isEmpty());
#endif
}

TEST(RecordFaults, AFileFromANewerVersionIsRefusedByteForByteUntouched)
{
    ScratchFolder folder;
    {
        RawRecordFile newer(folder.file(kRecord));
        // The test expects a user_version of 7 to count as newer than the store's schema.
        ASSERT_EQ(newer.exec("CREATE TABLE future(x); INSERT INTO future VALUES('다음 판'); PRAGMA user_version = 7"),
                  SQLITE_OK);
    }
    // The raw connection closed at the end of the block above, so these bytes are final.
    const QByteArray before = folder.read(kRecord);
    const RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
    EXPECT_FALSE(opened.store);
    EXPECT_EQ(opened.fault, RecordFault::Newer);
    EXPECT_EQ(folder.read(kRecord), before);
    EXPECT_EQ(entries(folder), QStringList{kRecord});
}

TEST(RecordFaults, ADamagedFileIsSetAsideUnderADatedNameWithItsJournalAndANewOneIsMade)
{
    const QDateTime now(QDate(2026, 3, 1), QTime(10, 15, 30));
    // The set-aside name is built from the time passed to open: year, month and day, then hours,
    // minutes and seconds without separators.
    const QString aside = QStringLiteral("Korvanel-record.damaged-2026-03-01-101530.db");

    // Not a database at all, and a database whose pages were overwritten.
    struct Damage {
        const char *what;
        std::function<void(const ScratchFolder &)> make;
    };
    const Damage damages[] = {
        {"not a database",
         [](const ScratchFolder &folder) {
             // Bytes of 'x' have no database header, and a WAL file is added so the test can check
             // that the journal is set aside with it.
             folder.write(kRecord, QByteArray(8192, 'x'));
             folder.write(kRecord + "-wal", "left by the damaged file");
         }},
        {"pages overwritten",
         [](const ScratchFolder &folder) {
             {
                 RawRecordFile file(folder.file(kRecord));
                 // 1 KiB pages and 500 rows of 200 hex characters give about 100 KB, spread over
                 // many pages.
                 file.exec("PRAGMA page_size = 1024; CREATE TABLE t(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                           "SELECT i + 1 FROM n WHERE i < 500) INSERT INTO t SELECT hex(randomblob(100)) FROM n");
             }
             QByteArray bytes = folder.read(kRecord);
             // The file must be larger than 18 KiB so the overwritten range lies inside it; 20 KiB
             // leaves a margin.
             ASSERT_GT(bytes.size(), 20 * 1024);
             // Bytes 2 KiB to 18 KiB are overwritten, which is pages 3 to 18. The first two pages
             // and the header stay intact, so the file still looks like a database.
             bytes.replace(2 * 1024, 16 * 1024, QByteArray(16 * 1024, '\x5a'));
             folder.write(kRecord, bytes);
         }},
    };
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.what);
        ScratchFolder folder;
        damage.make(folder);
        const QByteArray damagedBytes = folder.read(kRecord);
        // The set-aside copy must have a WAL exactly when the damaged file had one.
        const bool hadWal = folder.exists(kRecord + "-wal");

        RecordStore::Opened opened = RecordStore::open(folder.file(kRecord), now);
        EXPECT_EQ(opened.fault, RecordFault::Damaged);
        EXPECT_EQ(opened.setAsideAs, folder.file(aside));
        EXPECT_EQ(folder.read(aside), damagedBytes);
        EXPECT_EQ(folder.exists(aside + "-wal"), hadWal);
        ASSERT_TRUE(opened.store);
        EXPECT_GT(opened.store->addClass(QStringLiteral("새 반")), 0);
        // The store is closed before the file is opened a second time.
        opened.store.reset();

        // The new file opens plainly next time.
        const RecordStore::Opened again = RecordStore::open(folder.file(kRecord), now);
        EXPECT_EQ(again.fault, RecordFault::None);
        ASSERT_TRUE(again.store);
        // The new file holds only the class added after the damage, so the damaged content was not
        // carried over.
        EXPECT_EQ(again.store->classes().size(), 1);
    }
}

TEST(RecordFaults, AFileAtAnOlderVersionIsBroughtUpKeepingWhatItHeld)
{
    ScratchFolder folder;
    {
        // Version 0: a database the record's first step has not yet run on.
        RawRecordFile older(folder.file(kRecord));
        // user_version is never set, so it stays 0. The notes table is unknown to the store and
        // must survive the upgrade.
        ASSERT_EQ(older.exec("CREATE TABLE notes(x); INSERT INTO notes VALUES('메모')"), SQLITE_OK);
    }
    RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
    ASSERT_EQ(opened.fault, RecordFault::None);
    ASSERT_TRUE(opened.store);
    EXPECT_GT(opened.store->addClass(QStringLiteral("유치부")), 0);
    opened.store.reset();
    RawRecordFile file(folder.file(kRecord));
    // After open, the version equals kSchemaVersion, the old table still holds its row and the new
    // classes table is in use.
    EXPECT_EQ(file.value("PRAGMA user_version"), QString::number(RecordStore::kSchemaVersion));
    EXPECT_EQ(file.value("SELECT x FROM notes"), QStringLiteral("메모"));
    EXPECT_EQ(file.value("SELECT name FROM classes"), QStringLiteral("유치부"));
}

// Another copy of the program holds the write lock: the store waits its time, then
// says Busy, and once the lock is gone it writes again; the file stays whole.
TEST(RecordFaults, ASecondCopyHoldingTheWriteLockMakesAWriteBusyNotCorrupt)
{
    ScratchFolder folder;
    RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
    ASSERT_TRUE(opened.store);
    RecordStore &store = *opened.store;
    const qint64 cls = store.addClass(QStringLiteral("1반"));
    // beginGame returns the game's id, which every word refers to.
    const qint64 game = store.beginGame({cls, kSunday, 0, RecordedGame::Verse, RecordedMode::Everyone, {}, {}, {}});
    ASSERT_TRUE(store.addWord(wordOf(game, 0, 50)));
    // A short busy timeout makes the blocked write give up quickly.
    store.setBusyTimeout(30);

    RawRecordFile other(folder.file(kRecord));
    // BEGIN IMMEDIATE takes the write lock and keeps it while the transaction stays open.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE; INSERT INTO classes(name) VALUES('다른 프로그램')"), SQLITE_OK);
    EXPECT_FALSE(store.addWord(wordOf(game, 1, 50)));
    EXPECT_EQ(store.lastFault(), RecordFault::Busy);
    // Reading goes on beside the other writer.
    EXPECT_EQ(store.classes().size(), 1);
    ASSERT_EQ(other.exec("COMMIT"), SQLITE_OK);

    // The same word that failed is written again and now succeeds.
    EXPECT_TRUE(store.addWord(wordOf(game, 1, 50)));
    EXPECT_EQ(store.classes().size(), 2);
    EXPECT_EQ(other.value("PRAGMA integrity_check"), "ok");
    // 100 rows are two words of 50 answers each; the failed attempt left no rows.
    EXPECT_EQ(other.value("SELECT COUNT(*) FROM answers"), "100");
}

// A disk that fills: the word that does not fit is not there at all, every word
// before it is, and the file opens whole afterwards.
TEST(RecordFaults, AFullDiskRefusesTheWholeWordAndKeepsEveryWordBefore)
{
    ScratchFolder folder;
    int stored = 0;
    {
        RecordStore::Opened opened = RecordStore::open(folder.file(kRecord));
        ASSERT_TRUE(opened.store);
        RecordStore &store = *opened.store;
        const qint64 cls = store.addClass(QStringLiteral("1반"));
        const qint64 game = store.beginGame({cls, kSunday, 0, RecordedGame::Verse, RecordedMode::Everyone, {}, {}, {}});
        // A cap of 40 pages is small enough that 200-answer words fill it well within 1000 words.
        ASSERT_TRUE(store.limitPages(40));
        bool full = false;
        // The loop stops at the first failed word, so stored counts exactly the words written
        // before it.
        for (int word = 0; word < 1000 && !full; ++word) {
            if (store.addWord(wordOf(game, word, 200)))
                ++stored;
            else
                full = true;
        }
        ASSERT_TRUE(full) << "the limit was never met";
        EXPECT_EQ(store.lastFault(), RecordFault::DiskFull);
        ASSERT_GT(stored, 0);
    }
    RecordStore::Opened again = RecordStore::open(folder.file(kRecord));
    ASSERT_EQ(again.fault, RecordFault::None);
    again.store.reset();
    RawRecordFile file(folder.file(kRecord));
    EXPECT_EQ(file.value("PRAGMA integrity_check"), "ok");
    // Only words with all 200 answers are counted, and that count must equal stored.
    EXPECT_EQ(file.column("SELECT COUNT(*) FROM answers GROUP BY word HAVING COUNT(*) = 200").size(), stored);
    // The total row count is stored times 200, so a run with 5 stored words must hold exactly 1000
    // rows and no partial word.
    EXPECT_EQ(file.value("SELECT COUNT(*) FROM answers"), QString::number(stored * 200));
}
