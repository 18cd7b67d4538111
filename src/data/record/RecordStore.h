#pragma once

#include "data/record/RecordFault.h"
#include "data/record/RecordTypes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// One connection to the class record file (SQLite), used from one thread. Every
// write returns false or 0 when it failed, and lastFault() says why.
class RecordStore {
  public:
    struct Opened {
        std::unique_ptr<RecordStore> store;
        RecordFault fault = RecordFault::None;
        QString setAsideAs; // a damaged file's new name, when it was set aside
    };
    // Opens or makes the file (WAL, foreign keys, migrations to the current schema). A newer
    // file is refused untouched; a damaged one is renamed aside with the date and a new one made.
    // Without a store, `fault` says why; Damaged with a store: the damaged file was set aside
    // as `setAsideAs` and the store holds the new one.
    static Opened open(const QString &path, QDateTime now = QDateTime::currentDateTime());
    static constexpr int kSchemaVersion = 1;

    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    RecordFault lastFault() const;
    // The pages kept in memory: much for the readings, little for a connection that
    // only appends a class's words.
    bool setCacheKilobytes(int kilobytes);
    // How long a write waits for another copy of the program to finish its own.
    void setBusyTimeout(int ms);
    // A bound on the file's size, in pages of 4 KB: a full disk, for tests.
    bool limitPages(int pages);

    // Classes and rosters. A call refused for what it names (no such class or child, an
    // empty name) returns false or 0 with lastFault() None.
    QList<SchoolClass> classes();
    qint64 addClass(const QString &name); // 0 on failure
    bool renameClass(qint64 classId, const QString &name);
    QList<RosterChild> roster(qint64 classId, bool withRemoved = false); // 가나다 order
    // A child's name is cleaned as a nickname is (rostertext::cleanName).
    qint64 addChild(qint64 classId, const QString &name);
    bool renameChild(qint64 childId, const QString &name);
    bool removeChild(qint64 childId); // hidden, with all its records kept
    bool restoreChild(qint64 childId);
    qint64 chosenClass(); // 0 when none
    bool chooseClass(qint64 classId);

    // Attendance: seated marks the day present (unless marked absent by hand); byHand sets it.
    bool markSeated(qint64 classId, qint64 childId, QDate day);
    bool markByHand(qint64 classId, qint64 childId, QDate day, Presence presence);
    QList<DayAttendance> attendance(qint64 classId, QDate day);

    // Games: begun, seats as they come, each word in one transaction, the points at the end.
    qint64 beginGame(const GameStart &start);
    bool addSeats(qint64 game, const QList<GameSeat> &seats); // a seat seen again is updated
    bool addWord(const WordRecord &word);
    bool finishGame(qint64 game, const QList<SeatPoints> &points);

    // Visitors of a class and the one click that makes one a child of the roster: the
    // visitor's games of that day go with the new child, and the day is marked present.
    QList<Visitor> visitors(qint64 classId);
    qint64 adoptVisitor(qint64 classId, QDate day, const QString &nickname);

    // Reading.
    QList<SundayRow> classSundays(qint64 classId);
    QList<ChildGame> childYear(qint64 childId, QDate from, QDate to);

  private:
    explicit RecordStore(sqlite3 *db);
    bool exec(const char *sql);
    // Notes the fault behind an SQLite result code and returns false.
    bool fail(int code);
    // A call refused for what it names (no such row, an empty name), not for the file.
    bool refuse();
    // Steps a bound statement to its end; false (with the fault) when that failed.
    bool run(sqlite3_stmt *statement);
    // A statement kept for the connection's life, reset and unbound; null on failure.
    sqlite3_stmt *statement(const char *sql);
    bool begin();
    bool commit();
    void rollback();
    qint64 insertChild(qint64 classId, const QString &name);
    // A child hidden from the roster, or shown again; its records stay either way.
    bool markRemoved(qint64 childId, bool removed);
    bool upsertAttendance(const char *sql, qint64 classId, qint64 childId, QDate day, int value);

    sqlite3 *m_db = nullptr;
    RecordFault m_fault = RecordFault::None;
    QHash<const char *, sqlite3_stmt *> m_statements;
};
