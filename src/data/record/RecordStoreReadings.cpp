/*
 * Builds the two readings from SQLite rows. classSundays fills a map from date to each child's
 * marks in two passes, one summing game points and one deciding presence from attendance, then
 * lays out one row per child of the roster with a cell for every date either pass found. childYear
 * walks a child's seats in a date range, folds seats of the same game into one entry and reads
 * each seat's answers with a second statement inside the loop. A failed step notes the fault and
 * returns an empty list.
 */
#include "data/record/RecordStore.h"

#include "data/record/RecordSql.h"

#include <QMap>
#include <sqlite3.h>

using namespace recordsql;

// The two readings of the record: the class's Sundays table and a child's year.

namespace {

// One child's marks for one day; a child with no entry reads as absent with 0 points.
struct DayMarks {
    bool present = false;
    int points = 0;
};

} // namespace

QList<SundayRow> RecordStore::classSundays(qint64 classId)
{
    QList<SundayRow> rows;
    // Only children not removed, in roster order; the rows below follow it.
    const QList<RosterChild> children = roster(classId);
    // Sundays are the days the class played or took attendance on.
    QMap<QDate, QHash<qint64, DayMarks>> days;

    // Summed here rather than grouped in SQL: the rows come in the order of the
    // class's games index, so no sort is needed, and each day's text is read once.
    sqlite3_stmt *played = statement("SELECT g.day, s.child_id, s.points FROM games g "
                                     "LEFT JOIN seats s ON s.game_id = g.id AND s.child_id IS NOT NULL "
                                     "WHERE g.class_id = ? ORDER BY g.day");
    if (!played)
        return rows;
    {
        StatementUse use(played);
        sqlite3_bind_int64(played, 1, classId);
        QByteArray dayText;
        // The current day's slot, looked up again only when the day's text changes, since rows of
        // one day come together. The LEFT JOIN keeps a game with no roster child as one row with a
        // NULL child, so its day still gets a column.
        QHash<qint64, DayMarks> *day = nullptr;
        int rc;
        while ((rc = sqlite3_step(played)) == SQLITE_ROW) {
            const QByteArrayView text(reinterpret_cast<const char *>(sqlite3_column_text(played, 0)),
                                      sqlite3_column_bytes(played, 0));
            if (!day || text != dayText) {
                dayText = text.toByteArray();
                day = &days[QDate::fromString(QString::fromLatin1(dayText), Qt::ISODate)];
            }
            // Points add up over the day's games: a child scoring 10 and 5 in two games that day
            // gets 15.
            if (sqlite3_column_type(played, 1) != SQLITE_NULL)
                (*day)[sqlite3_column_int64(played, 1)].points += sqlite3_column_int(played, 2);
        }
        if (rc != SQLITE_DONE) {
            fail(rc);
            return rows;
        }
    }

    // Attendance adds its days to the same map, so a day with marks but no game still gets a
    // column. Removed children's rows are read too, but no row is laid out for them.
    sqlite3_stmt *marked = statement("SELECT a.day, a.child_id, a.seated, a.by_hand FROM attendance a "
                                     "JOIN children c ON c.id = a.child_id WHERE c.class_id = ?");
    if (!marked)
        return rows;
    {
        StatementUse use(marked);
        sqlite3_bind_int64(marked, 1, classId);
        int rc;
        while ((rc = sqlite3_step(marked)) == SQLITE_ROW) {
            const bool seated = sqlite3_column_int(marked, 2) != 0;
            const auto byHand = Presence(sqlite3_column_int(marked, 3));
            // A hand mark wins, and a seat counts unless marked absent by hand: seated and marked
            // Absent is absent, unseated and marked Present is present.
            days[columnDay(marked, 0)][sqlite3_column_int64(marked, 1)].present =
                byHand == Presence::Present || (seated && byHand != Presence::Absent);
        }
        if (rc != SQLITE_DONE) {
            fail(rc);
            return rows;
        }
    }

    rows.reserve(children.size());
    for (const RosterChild &child : children) {
        SundayRow row{child, {}};
        row.cells.reserve(days.size());
        // Days come in date order from the map; value() gives a default DayMarks where the child
        // had nothing that day.
        for (auto day = days.cbegin(); day != days.cend(); ++day) {
            const DayMarks marks = day.value().value(child.id);
            row.cells.append({day.key(), marks.present, marks.points});
        }
        rows.append(row);
    }
    return rows;
}

QList<ChildGame> RecordStore::childYear(qint64 childId, QDate from, QDate to)
{
    QList<ChildGame> games;
    // Ordered so a game's seats stand together, oldest day first; BETWEEN keeps both ends of the
    // range.
    sqlite3_stmt *seats = statement("SELECT g.id, g.day, g.kind, g.mode, g.reference, g.text, s.player, s.team, "
                                    "s.points FROM seats s JOIN games g ON g.id = s.game_id "
                                    "WHERE s.child_id = ? AND g.day BETWEEN ? AND ? "
                                    "ORDER BY g.day, g.started_ms, g.id, s.player");
    sqlite3_stmt *answers = statement("SELECT word, tile, mark, ms, points FROM answers "
                                      "WHERE game_id = ? AND player = ? ORDER BY word");
    if (!seats || !answers)
        return games;
    StatementUse use(seats);
    sqlite3_bind_int64(seats, 1, childId);
    bindDay(seats, 2, from);
    bindDay(seats, 3, to);
    int rc;
    while ((rc = sqlite3_step(seats)) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(seats, 0);
        // A child seated twice in one game (freed and seated again) has one game with both seats' answers.
        if (games.isEmpty() || games.constLast().game != id) {
            ChildGame game;
            game.game = id;
            game.day = columnDay(seats, 1);
            game.kind = RecordedGame(sqlite3_column_int(seats, 2));
            game.mode = RecordedMode(sqlite3_column_int(seats, 3));
            game.reference = columnText(seats, 4);
            game.text = columnText(seats, 5);
            // The team is the first seat's, in player order.
            game.team = sqlite3_column_int(seats, 7);
            games.append(game);
        }
        ChildGame &game = games.last();
        game.points += sqlite3_column_int(seats, 8);
        // A second seat of the same game adds its points and answers to the entry already made.
        StatementUse answersUse(answers);
        sqlite3_bind_int64(answers, 1, id);
        sqlite3_bind_int(answers, 2, sqlite3_column_int(seats, 6));
        int answerRc;
        while ((answerRc = sqlite3_step(answers)) == SQLITE_ROW)
            game.answers.append({sqlite3_column_int(answers, 0), sqlite3_column_int(answers, 1),
                                 AnswerMark(sqlite3_column_int(answers, 2)), sqlite3_column_int(answers, 3),
                                 sqlite3_column_int(answers, 4)});
        if (answerRc != SQLITE_DONE) {
            fail(answerRc);
            return {};
        }
    }
    if (rc != SQLITE_DONE) {
        fail(rc);
        return {};
    }
    // The stable sort merges the seats' answers by word, keeping for one word the first seat's
    // answer before the second's.
    for (ChildGame &game : games)
        std::stable_sort(game.answers.begin(), game.answers.end(),
                         [](const RecordedAnswer &a, const RecordedAnswer &b) { return a.word < b.word; });
    return games;
}
