#include "data/record/RecordStore.h"

#include "data/record/RecordSchema.h"
#include "data/record/RecordSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using namespace recordsql;

namespace {

// Long enough for another copy of the program to commit a word; a write then fails
// with Busy rather than wait on for ever.
constexpr int kBusyTimeoutMs = 5000;

RecordFault faultOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return RecordFault::ReadOnly;
    case SQLITE_FULL:
        return RecordFault::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return RecordFault::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return RecordFault::Damaged;
    case SQLITE_CONSTRAINT:
        // A game of no class, a seat of no child: the call names what is not there.
        return RecordFault::None;
    default:
        return RecordFault::Other;
    }
}

// A file or folder without any write permission is read-only, also for an
// administrator, whom the system itself would let write.
bool withoutWritePermission(const QString &path)
{
    constexpr QFile::Permissions kAnyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    const QFileInfo info(path);
    return info.exists() && (info.permissions() & kAnyWrite) == 0;
}

bool readOnlyPlace(const QString &path)
{
    return withoutWritePermission(path) || withoutWritePermission(QFileInfo(path).absolutePath());
}

// The one integer a query returns; the SQLite result code when it failed.
int queryInt(sqlite3 *db, const char *sql, int &value)
{
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

int queryText(sqlite3 *db, const char *sql, QString &value)
{
    sqlite3_stmt *statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            value = columnText(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

struct Connection {
    sqlite3 *db = nullptr;
    RecordFault fault = RecordFault::None;
};

Connection refused(sqlite3 *db, RecordFault fault)
{
    if (db && (fault == RecordFault::Newer || fault == RecordFault::Damaged)) {
        // A file that is not ours to change keeps its journal as it was: no checkpoint
        // into it on closing, and the WAL file stays beside it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        int persist = 1;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    }
    sqlite3_close_v2(db);
    return {nullptr, fault};
}

// A file that does not start as an SQLite database does, read before SQLite opens it,
// so that nothing beside it is read as its journal.
bool notADatabase(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    return file.read(16) != QByteArrayView("SQLite format 3\0", 16);
}

// Brings the file to the current schema, one step per transaction.
int migrate(sqlite3 *db, int version)
{
    const QList<const char *> steps = recordschema::migrations();
    for (int step = version; step < steps.size(); ++step) {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
        rc = sqlite3_exec(db, steps[step], nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(step + 1);
            rc = sqlite3_exec(db, setVersion.constData(), nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return rc;
        }
    }
    return SQLITE_OK;
}

Connection connect(const QString &path)
{
    if (notADatabase(path))
        return {nullptr, RecordFault::Damaged};
    sqlite3 *db = nullptr;
    const QByteArray name = QDir::toNativeSeparators(path).toUtf8();
    int rc = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        return refused(db, faultOf(rc));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1)
        return refused(db, RecordFault::ReadOnly);

    // Nothing is written before the version is known: a newer file stays as it is.
    int version = 0;
    rc = queryInt(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK)
        return refused(db, faultOf(rc));
    if (version > RecordStore::kSchemaVersion)
        return refused(db, RecordFault::Newer);
    QString check;
    rc = queryText(db, "PRAGMA quick_check(1)", check);
    if (rc != SQLITE_OK)
        return refused(db, faultOf(rc));
    if (check != QLatin1String("ok"))
        return refused(db, RecordFault::Damaged);

    // WAL: a commit is one append, and a kill at any moment leaves the last commit
    // whole. NORMAL syncs at checkpoints only: a killed program loses nothing
    // committed; only a power cut can lose the last words, never the file. A cache of
    // 8 MB holds a year's seats and a child's answers for the readings.
    QString journal;
    rc = queryText(db, "PRAGMA journal_mode = WAL", journal);
    if (rc != SQLITE_OK)
        return refused(db, faultOf(rc));
    if (journal != QLatin1String("wal"))
        return refused(db, RecordFault::Other);
    rc = sqlite3_exec(db,
                      "PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL; "
                      "PRAGMA cache_size = -8192",
                      nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = migrate(db, version);
    if (rc != SQLITE_OK)
        return refused(db, faultOf(rc));
    return {db, RecordFault::None};
}

// The damaged file and its journal files under a dated name beside it, never deleted:
// "Korvanel-record.damaged-2026-03-01-101500.db". Empty when the file could not be moved.
QString setAside(const QString &path, const QDateTime &now)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + QLatin1String(".damaged-") +
                                             now.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString aside = stem + suffix;
    for (int n = 2; QFileInfo::exists(aside) && n < 1000; ++n)
        aside = stem + QLatin1Char('-') + QString::number(n) + suffix;
    if (!QFile::rename(path, aside))
        return {};
    for (const char *journal : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(path + QLatin1String(journal)))
            QFile::rename(path + QLatin1String(journal), aside + QLatin1String(journal));
    }
    return aside;
}

} // namespace

RecordStore::Opened RecordStore::open(const QString &path, QDateTime now)
{
    if (readOnlyPlace(path) || readOnlyPlace(path + QLatin1String("-wal")))
        return {nullptr, RecordFault::ReadOnly, {}};
    Connection connection = connect(path);
    QString aside;
    if (connection.fault == RecordFault::Damaged) {
        aside = setAside(path, now);
        if (aside.isEmpty())
            return {nullptr, RecordFault::Damaged, {}};
        connection = connect(path);
        if (!connection.db)
            return {nullptr, connection.fault, aside};
        return {std::unique_ptr<RecordStore>(new RecordStore(connection.db)), RecordFault::Damaged, aside};
    }
    if (!connection.db)
        return {nullptr, connection.fault, {}};
    return {std::unique_ptr<RecordStore>(new RecordStore(connection.db)), RecordFault::None, {}};
}

RecordStore::RecordStore(sqlite3 *db) : m_db(db) {}

RecordStore::~RecordStore()
{
    for (sqlite3_stmt *statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    sqlite3_close_v2(m_db);
}

RecordFault RecordStore::lastFault() const
{
    return m_fault;
}

void RecordStore::setBusyTimeout(int ms)
{
    sqlite3_busy_timeout(m_db, ms);
}

bool RecordStore::setCacheKilobytes(int kilobytes)
{
    const QByteArray sql = "PRAGMA cache_size = -" + QByteArray::number(kilobytes);
    return exec(sql.constData());
}

bool RecordStore::limitPages(int pages)
{
    const QByteArray sql = "PRAGMA max_page_count = " + QByteArray::number(pages);
    return exec(sql.constData());
}

bool RecordStore::exec(const char *sql)
{
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || fail(rc);
}

bool RecordStore::fail(int code)
{
    m_fault = faultOf(code);
    return false;
}

bool RecordStore::refuse()
{
    m_fault = RecordFault::None;
    return false;
}

sqlite3_stmt *RecordStore::statement(const char *sql)
{
    if (sqlite3_stmt *kept = m_statements.value(sql))
        return kept;
    sqlite3_stmt *made = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(made);
        fail(rc);
        return nullptr;
    }
    m_statements.insert(sql, made);
    return made;
}

bool RecordStore::run(sqlite3_stmt *statement)
{
    if (!statement)
        return false;
    const int rc = sqlite3_step(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW || fail(rc);
}

bool RecordStore::begin()
{
    return exec("BEGIN IMMEDIATE");
}

bool RecordStore::commit()
{
    if (exec("COMMIT"))
        return true;
    rollback();
    return false;
}

void RecordStore::rollback()
{
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

qint64 RecordStore::chosenClass()
{
    sqlite3_stmt *query = statement("SELECT value FROM settings WHERE key = 'chosen_class'");
    if (!query)
        return 0;
    StatementUse use(query);
    const int rc = sqlite3_step(query);
    if (rc == SQLITE_ROW)
        return sqlite3_column_int64(query, 0);
    if (rc != SQLITE_DONE)
        fail(rc);
    return 0;
}

bool RecordStore::chooseClass(qint64 classId)
{
    sqlite3_stmt *upsert = statement("INSERT INTO settings(key, value) VALUES('chosen_class', ?) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    if (!upsert)
        return false;
    StatementUse use(upsert);
    sqlite3_bind_int64(upsert, 1, classId);
    return run(upsert);
}
