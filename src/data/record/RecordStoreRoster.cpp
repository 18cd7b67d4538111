/*
 * Keeps the classes, their children and the days' attendance, each call one statement without a
 * transaction of its own. Writes that name a row check sqlite3_changes afterwards, so an id
 * matching nothing is refused (0 or false, lastFault() None) instead of reported as a file fault.
 * Children and attendance rows are inserted through a SELECT on their parent row, so a class or
 * child that does not exist makes no row instead of an error. Removal only sets a flag: roster and
 * attendance leave removed children out, and their records stay.
 */
#include "data/record/RecordStore.h"

#include "data/record/RecordSql.h"
#include "data/record/RosterText.h"

#include <sqlite3.h>

using namespace recordsql;

// Classes, their children and the days' attendance.

QList<SchoolClass> RecordStore::classes()
{
    QList<SchoolClass> found;
    // Listed in id order.
    sqlite3_stmt *query = statement("SELECT id, name FROM classes ORDER BY id");
    if (!query)
        return found;
    StatementUse use(query);
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW)
        found.append({sqlite3_column_int64(query, 0), columnText(query, 1)});
    if (rc != SQLITE_DONE)
        fail(rc);
    return found;
}

qint64 RecordStore::addClass(const QString &name)
{
    // A blank name is refused; otherwise it is stored with its ends trimmed, "  3반 " as "3반".
    if (name.trimmed().isEmpty())
        return refuse();
    sqlite3_stmt *insert = statement("INSERT INTO classes(name) VALUES(?)");
    if (!insert)
        return 0;
    StatementUse use(insert);
    bindText(insert, 1, name.trimmed());
    return run(insert) ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool RecordStore::renameClass(qint64 classId, const QString &name)
{
    if (name.trimmed().isEmpty())
        return refuse();
    sqlite3_stmt *update = statement("UPDATE classes SET name = ? WHERE id = ?");
    if (!update)
        return false;
    StatementUse use(update);
    bindText(update, 1, name.trimmed());
    sqlite3_bind_int64(update, 2, classId);
    if (!run(update))
        return false;
    // No changed row means no class of that id. Renaming to the same name still counts the row as
    // changed, so it returns true.
    return sqlite3_changes(m_db) > 0 || refuse();
}

QList<RosterChild> RecordStore::roster(qint64 classId, bool withRemoved)
{
    QList<RosterChild> found;
    // Hangul syllables stand in 가나다 order in Unicode, and so in UTF-8 bytes.
    sqlite3_stmt *query = statement("SELECT id, name, removed FROM children WHERE class_id = ? "
                                    "AND (removed = 0 OR ?) ORDER BY name, id");
    if (!query)
        return found;
    StatementUse use(query);
    sqlite3_bind_int64(query, 1, classId);
    // With withRemoved the second parameter is 1 and the OR lets removed children through; with 0
    // only shown ones pass. Equal names keep id order.
    sqlite3_bind_int(query, 2, withRemoved ? 1 : 0);
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW)
        found.append({sqlite3_column_int64(query, 0), columnText(query, 1), sqlite3_column_int(query, 2) != 0});
    if (rc != SQLITE_DONE)
        fail(rc);
    return found;
}

qint64 RecordStore::insertChild(qint64 classId, const QString &name)
{
    const QString clean = rostertext::cleanName(name);
    if (clean.isEmpty())
        return refuse();
    // The SELECT on classes makes no row when the class does not exist, and the changes check
    // below turns that into a refusal.
    sqlite3_stmt *insert = statement("INSERT INTO children(class_id, name) SELECT id, ? FROM classes WHERE id = ?");
    if (!insert)
        return 0;
    StatementUse use(insert);
    bindText(insert, 1, clean);
    sqlite3_bind_int64(insert, 2, classId);
    if (!run(insert))
        return 0;
    return sqlite3_changes(m_db) > 0 ? sqlite3_last_insert_rowid(m_db) : refuse();
}

qint64 RecordStore::addChild(qint64 classId, const QString &name)
{
    return insertChild(classId, name);
}

bool RecordStore::renameChild(qint64 childId, const QString &name)
{
    const QString clean = rostertext::cleanName(name);
    if (clean.isEmpty())
        return refuse();
    sqlite3_stmt *update = statement("UPDATE children SET name = ? WHERE id = ?");
    if (!update)
        return false;
    StatementUse use(update);
    bindText(update, 1, clean);
    sqlite3_bind_int64(update, 2, childId);
    if (!run(update))
        return false;
    return sqlite3_changes(m_db) > 0 || refuse();
}

bool RecordStore::removeChild(qint64 childId)
{
    return markRemoved(childId, true);
}

bool RecordStore::restoreChild(qint64 childId)
{
    return markRemoved(childId, false);
}

bool RecordStore::markRemoved(qint64 childId, bool removed)
{
    sqlite3_stmt *update = statement("UPDATE children SET removed = ? WHERE id = ?");
    if (!update)
        return false;
    StatementUse use(update);
    sqlite3_bind_int(update, 1, removed ? 1 : 0);
    sqlite3_bind_int64(update, 2, childId);
    if (!run(update))
        return false;
    // Hiding a child already hidden still counts its row as changed, so only an unknown id is
    // refused.
    return sqlite3_changes(m_db) > 0 || refuse();
}

bool RecordStore::upsertAttendance(const char *sql, qint64 classId, qint64 childId, QDate day, int value)
{
    if (!day.isValid())
        return refuse();
    sqlite3_stmt *upsert = statement(sql);
    if (!upsert)
        return false;
    StatementUse use(upsert);
    // Numbered parameters: ?1 the day, ?2 the value, ?3 the child, ?4 the class. A child not in
    // that class makes no row, and the call is refused.
    bindDay(upsert, 1, day);
    sqlite3_bind_int(upsert, 2, value);
    sqlite3_bind_int64(upsert, 3, childId);
    sqlite3_bind_int64(upsert, 4, classId);
    if (!run(upsert))
        return false;
    return sqlite3_changes(m_db) > 0 || refuse();
}

bool RecordStore::markSeated(qint64 classId, qint64 childId, QDate day)
{
    // Sets seated and, on an existing row, leaves by_hand as it was, so a hand mark is kept.
    // SQLite needs the WHERE before ON CONFLICT to parse an upsert that follows a SELECT.
    return upsertAttendance("INSERT INTO attendance(child_id, day, seated) SELECT id, ?1, ?2 FROM children "
                            "WHERE id = ?3 AND class_id = ?4 ON CONFLICT(child_id, day) DO UPDATE SET seated = ?2",
                            classId, childId, day, 1);
}

bool RecordStore::markByHand(qint64 classId, qint64 childId, QDate day, Presence presence)
{
    // Sets only by_hand; a seated mark already there stays.
    return upsertAttendance("INSERT INTO attendance(child_id, day, by_hand) SELECT id, ?1, ?2 FROM children "
                            "WHERE id = ?3 AND class_id = ?4 ON CONFLICT(child_id, day) DO UPDATE SET by_hand = ?2",
                            classId, childId, day, int(presence));
}

QList<DayAttendance> RecordStore::attendance(qint64 classId, QDate day)
{
    QList<DayAttendance> found;
    // The LEFT JOIN gives every shown child a row even with nothing marked that day; its missing
    // columns come back from sqlite3_column_int as 0.
    sqlite3_stmt *query = statement("SELECT c.id, a.seated, a.by_hand FROM children c "
                                    "LEFT JOIN attendance a ON a.child_id = c.id AND a.day = ? "
                                    "WHERE c.class_id = ? AND c.removed = 0 ORDER BY c.name, c.id");
    if (!query)
        return found;
    StatementUse use(query);
    bindDay(query, 1, day);
    sqlite3_bind_int64(query, 2, classId);
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        DayAttendance row;
        row.childId = sqlite3_column_int64(query, 0);
        row.day = day;
        row.seated = sqlite3_column_int(query, 1) != 0;
        const auto byHand = Presence(sqlite3_column_int(query, 2));
        row.byHand = byHand != Presence::Unmarked;
        // A hand mark other than Unmarked wins, otherwise a seat makes the child present: seated
        // and marked Absent by hand gives Absent.
        row.presence = row.byHand ? byHand : row.seated ? Presence::Present : Presence::Unmarked;
        found.append(row);
    }
    if (rc != SQLITE_DONE)
        fail(rc);
    return found;
}
