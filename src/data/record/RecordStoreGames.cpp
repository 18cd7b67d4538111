/*
 * Writes a game's record as it is played and turns visitors into roster children. beginGame
 * returns the new game's id, which addSeats, addWord and finishGame then take. Each of those three
 * runs in its own transaction and rolls back on the first failed row, so a word or a batch of
 * seats is kept whole or not at all. Seats without a child are visitors: visitors() lists them by
 * day and nickname, and adoptVisitor makes one a child, moves that day's seats to it and marks it
 * seated, all in one transaction.
 */
#include "data/record/RecordStore.h"

#include "data/record/RecordSql.h"

#include <sqlite3.h>

using namespace recordsql;

// Games as they are played: begun, seats, one transaction per word, the points.

qint64 RecordStore::beginGame(const GameStart &start)
{
    // An invalid day is refused: refuse() returns false, which becomes 0 here, with lastFault()
    // None.
    if (!start.day.isValid())
        return refuse();
    sqlite3_stmt *insert = statement("INSERT INTO games(class_id, day, started_ms, kind, mode, reference, text, teams) "
                                     "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    if (!insert)
        return 0;
    StatementUse use(insert);
    sqlite3_bind_int64(insert, 1, start.classId);
    bindDay(insert, 2, start.day);
    sqlite3_bind_int64(insert, 3, start.startedMs);
    sqlite3_bind_int(insert, 4, int(start.game));
    sqlite3_bind_int(insert, 5, int(start.mode));
    bindText(insert, 6, start.reference);
    bindText(insert, 7, start.text);
    // Team names are single lines.
    bindText(insert, 8, start.teams.join(QLatin1Char('\n')));
    return run(insert) ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool RecordStore::addSeats(qint64 game, const QList<GameSeat> &seats)
{
    if (!begin())
        return false;
    // A seat is keyed by game and player number, so sending player 2 again replaces its child,
    // nickname and team and leaves its points as they were.
    sqlite3_stmt *upsert = statement("INSERT INTO seats(game_id, player, child_id, nickname, team) "
                                     "VALUES(?, ?, ?, ?, ?) ON CONFLICT(game_id, player) DO UPDATE SET "
                                     "child_id = excluded.child_id, nickname = excluded.nickname, "
                                     "team = excluded.team");
    for (const GameSeat &seat : seats) {
        StatementUse use(upsert);
        if (upsert) {
            sqlite3_bind_int64(upsert, 1, game);
            sqlite3_bind_int(upsert, 2, seat.player);
            bindChild(upsert, 3, seat.childId);
            bindText(upsert, 4, seat.nickname);
            sqlite3_bind_int(upsert, 5, seat.team);
        }
        if (!run(upsert)) {
            rollback();
            return false;
        }
    }
    return commit();
}

bool RecordStore::addWord(const WordRecord &word)
{
    if (!begin())
        return false;
    // The one statement of the busiest write, prepared once for the connection's life.
    sqlite3_stmt *insert = statement("INSERT OR REPLACE INTO answers(game_id, player, word, tile, mark, ms, points) "
                                     "VALUES(?, ?, ?, ?, ?, ?, ?)");
    // A row that clashes with a unique key of answers replaces the old one instead of failing the
    // word, so an answer sent again overwrites the stored one.
    for (const WordAnswer &answer : word.answers) {
        StatementUse use(insert);
        if (insert) {
            sqlite3_bind_int64(insert, 1, word.game);
            sqlite3_bind_int(insert, 2, answer.player);
            sqlite3_bind_int(insert, 3, word.word);
            sqlite3_bind_int(insert, 4, answer.tile);
            sqlite3_bind_int(insert, 5, int(answer.mark));
            sqlite3_bind_int(insert, 6, answer.ms);
            sqlite3_bind_int(insert, 7, answer.points);
        }
        if (!run(insert)) {
            rollback();
            return false;
        }
    }
    return commit();
}

bool RecordStore::finishGame(qint64 game, const QList<SeatPoints> &points)
{
    if (!begin())
        return false;
    // A player with no seat in this game matches no row, which is not a failure: the loop goes on
    // and the game is still finished.
    sqlite3_stmt *update = statement("UPDATE seats SET points = ? WHERE game_id = ? AND player = ?");
    for (const SeatPoints &seat : points) {
        StatementUse use(update);
        if (update) {
            sqlite3_bind_int(update, 1, seat.points);
            sqlite3_bind_int64(update, 2, game);
            sqlite3_bind_int(update, 3, seat.player);
        }
        if (!run(update)) {
            rollback();
            return false;
        }
    }
    // Set in the same transaction as the points, so this call never leaves a game marked finished
    // without them.
    sqlite3_stmt *finished = statement("UPDATE games SET finished = 1 WHERE id = ?");
    StatementUse use(finished);
    if (finished)
        sqlite3_bind_int64(finished, 1, game);
    if (!run(finished)) {
        rollback();
        return false;
    }
    return commit();
}

QList<Visitor> RecordStore::visitors(qint64 classId)
{
    QList<Visitor> found;
    // Visitors are seats with no child. A nickname seated in games 7 and 9 on one day, twice in 9,
    // gives one Visitor with a count of 2; newest days come first.
    sqlite3_stmt *query = statement("SELECT g.day, s.nickname, COUNT(DISTINCT g.id) FROM games g "
                                    "JOIN seats s ON s.game_id = g.id "
                                    "WHERE g.class_id = ? AND s.child_id IS NULL "
                                    "GROUP BY g.day, s.nickname ORDER BY g.day DESC, s.nickname");
    if (!query)
        return found;
    StatementUse use(query);
    sqlite3_bind_int64(query, 1, classId);
    int rc;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW)
        found.append({columnDay(query, 0), columnText(query, 1), sqlite3_column_int(query, 2)});
    if (rc != SQLITE_DONE)
        fail(rc);
    return found;
}

qint64 RecordStore::adoptVisitor(qint64 classId, QDate day, const QString &nickname)
{
    if (!begin())
        return 0;
    // The child's name is cleaned by insertChild, but the seats below are matched by the nickname
    // as passed.
    const qint64 child = insertChild(classId, nickname);
    if (child == 0) {
        // The fault insertChild left, None for a refusal, is kept as it was whatever rollback
        // does.
        const RecordFault fault = m_fault;
        rollback();
        m_fault = fault;
        return 0;
    }
    sqlite3_stmt *move = statement("UPDATE seats SET child_id = ? WHERE child_id IS NULL AND nickname = ? "
                                   "AND game_id IN (SELECT id FROM games WHERE class_id = ? AND day = ?)");
    {
        StatementUse use(move);
        if (move) {
            sqlite3_bind_int64(move, 1, child);
            bindText(move, 2, nickname);
            sqlite3_bind_int64(move, 3, classId);
            bindDay(move, 4, day);
        }
        if (!run(move)) {
            rollback();
            return 0;
        }
    }
    // Rolled back before refuse(), so the child just inserted is dropped and lastFault() ends as
    // None.
    if (sqlite3_changes(m_db) == 0) {
        // No such visitor that day: no child is made.
        rollback();
        return refuse();
    }
    // markSeated opens no transaction of its own, so its attendance row commits or rolls back with
    // the child and the moved seats.
    if (!markSeated(classId, child, day)) {
        rollback();
        return 0;
    }
    return commit() ? child : 0;
}
