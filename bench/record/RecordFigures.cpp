// The class record's figures, on a year of a large department (YearOfDepartment.h),
// each beside its floor or its fixed mark:
//   1 one word's answers for 200 phones written (addWord), against SQLite's own
//     insert of the same rows in one transaction on a second connection to the same
//     file, with the same settings: at most 2×, median of many, taken in turn
//   2 the file of the year: under 150 MB
//   3 a child's year opened (childYear: every game, every answer): under 100 ms
//   4 the class's Sundays table (classSundays): under 100 ms
//
//   korvanel-bench-record [--smoke] [--folder PATH]
// --smoke writes four Sundays and takes fewer samples, to see that it runs.
#include "BenchCheck.h"
#include "FigureResult.h"
#include "FigureTable.h"
#include "YearOfDepartment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// The number of answers in each measured word and of seats in each measured game; seatedGame
// reuses the year's children in turn when there are fewer of them than this.
constexpr int kPhones = 200;

// The samples are taken by value, so sorting leaves the caller's order alone. After sorting it
// returns the element at size/2, so an even count gives the upper of the two middle values: 3, 1,
// 4, 2 sorts to 1, 2, 3, 4 and gives 3.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// nsecsElapsed gives nanoseconds, so dividing by 1e6 keeps fractions of a millisecond: 1,250,000
// ns gives 1.25 ms.
double timeMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

std::unique_ptr<RecordStore> openRecord(const QString &path)
{
    RecordStore::Opened opened = RecordStore::open(path);
    benchCheck(opened.store && opened.fault == RecordFault::None, "the record file did not open");
    return std::move(opened.store);
}

// The game is dated one week after the year's last Sunday, so it lies outside the firstSunday to
// lastSunday range that figure 3 reads. Its seats are numbered 1 to kPhones, the same player
// numbers that wordOfPhones writes answers for.
qint64 seatedGame(RecordStore &store, const WrittenYear &year)
{
    const qint64 game = store.beginGame({year.classId,
                                         year.lastSunday.addDays(7),
                                         0,
                                         RecordedGame::Verse,
                                         RecordedMode::EachOnOwn,
                                         QStringLiteral("시편 23:1"),
                                         {},
                                         {}});
    QList<GameSeat> seats;
    for (int p = 0; p < kPhones; ++p)
        seats.append({p + 1, year.children[p % year.children.size()], QStringLiteral("어린이"), 0});
    // A game id above zero is taken to mean the game was begun.
    benchCheck(game > 0 && store.addSeats(game, seats), "the measured game could not be seated");
    return game;
}

FigureResult wordFigure(const QString &path, const WrittenYear &year, int samples)
{
    auto store = openRecord(path);
    qint64 ours = 0;
    qint64 floorGame = 0;

    // SQLite alone: a second connection to the same file, set as the store sets its own.
    sqlite3 *db = nullptr;
    // Opened read-write without a create flag, so the file must already exist; writeYear has made
    // it by then.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    benchCheck(sqlite3_exec(db, "PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr) ==
                   SQLITE_OK,
               "the floor's connection could not be set");
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO answers(game_id, player, word, tile, mark, ms, points) VALUES(?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    benchCheck(insert != nullptr, "the floor's insert could not be prepared");
    // BEGIN IMMEDIATE takes the write lock before the first row. One commit per word matches the
    // store's one transaction a word, so both sides pay the same commit cost.
    const auto floorInsert = [&](const WordRecord &word) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const WordAnswer &answer : word.answers) {
            sqlite3_bind_int64(insert, 1, word.game);
            sqlite3_bind_int(insert, 2, answer.player);
            sqlite3_bind_int(insert, 3, word.word);
            sqlite3_bind_int(insert, 4, answer.tile);
            sqlite3_bind_int(insert, 5, int(answer.mark));
            sqlite3_bind_int(insert, 6, answer.ms);
            sqlite3_bind_int(insert, 7, answer.points);
            benchCheck(sqlite3_step(insert) == SQLITE_DONE, "the floor's insert failed");
            // Reset lets the prepared statement run again for the next row. All seven values are
            // bound again each time, so nothing is carried over from the previous row.
            sqlite3_reset(insert);
        }
        benchCheck(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "the floor's commit failed");
    };

    std::vector<double> oursMs;
    std::vector<double> floorMs;
    // Taken from a default YearShape, so it is 50 even in a smoke run, where only the number of
    // Sundays is cut.
    const int wordsPerGame = YearShape().wordsPerGame;
    for (int n = 0; n < samples; ++n) {
        // Games as long as a real one: each word's rows go among its game's own.
        if (n % wordsPerGame == 0) {
            // Every 50 samples a fresh pair of games is begun, one for each side, so the two sides
            // never write into the same game. With 300 samples this makes six pairs of games.
            ours = seatedGame(*store, year);
            floorGame = seatedGame(*store, year);
        }
        const WordRecord ourWord = wordOfPhones(ours, n % wordsPerGame, kPhones);
        const WordRecord floorWord = wordOfPhones(floorGame, n % wordsPerGame, kPhones);
        // Taken in turn, each first half the time, so that neither has the warmer cache.
        const auto takeOurs = [&] {
            oursMs.push_back(timeMs([&] { benchCheck(store->addWord(ourWord), "addWord failed"); }));
        };
        const auto takeFloor = [&] { floorMs.push_back(timeMs([&] { floorInsert(floorWord); })); };
        // Odd n measures ours first and even n the floor first, so n = 0 starts with the floor.
        if (n % 2) {
            takeOurs();
            takeFloor();
        } else {
            takeFloor();
            takeOurs();
        }
    }
    // The statement is finalized before the connection is closed, so that close has nothing of
    // this code's left open.
    sqlite3_finalize(insert);
    sqlite3_close_v2(db);
    const double o = median(oursMs);
    const double f = median(floorMs);
    // The figure passes when ours is at most twice the floor: 3.0 ms against 1.6 ms gives 1.88×
    // and passes.
    FigureResult result{
        "1 a word of 200 phones written", formatMs(o), formatMs(f), formatRatio(o / f), "≤ 2.00×", o <= 2 * f, {}};
    result.notes.push_back(std::to_string(samples) + " words each, in games of " + std::to_string(wordsPerGame) +
                           " words, taken in turn on the year's file; floor: a second connection's prepared INSERT "
                           "of the same 200 rows in one transaction");
    std::sort(oursMs.begin(), oursMs.end());
    std::sort(floorMs.begin(), floorMs.end());
    // The p90 index is size × 9 / 10 after sorting: 300 samples give index 270, and the 20 of a
    // smoke run give index 18.
    result.notes.push_back("ours p90 " + formatMs(oursMs[oursMs.size() * 9 / 10]) + ", floor p90 " +
                           formatMs(floorMs[floorMs.size() * 9 / 10]));
    return result;
}

FigureResult readFigure(const std::string &name, int samples, const std::function<void()> &read, double &cold)
{
    // The first reading is timed apart and handed back through cold. It must also stay within 100
    // ms for the figure to pass, even when the median is lower.
    cold = timeMs(read);
    std::vector<double> ms;
    for (int n = 0; n < samples; ++n)
        ms.push_back(timeMs(read));
    const double m = median(ms);
    // The ratio is taken against the 100 ms mark: a median of 42 ms gives 0.42×.
    FigureResult result{name, formatMs(m), "100 ms (mark)", formatRatio(m / 100), "≤ 100 ms", m <= 100 && cold <= 100,
                        {}};
    result.notes.push_back("first reading after opening the file " + formatMs(cold) + " (held to the mark too); " +
                           std::to_string(samples) + " readings after it");
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const bool smoke = arguments.contains(QStringLiteral("--smoke"));
    // The temporary directory is used only when no --folder is given.
    QTemporaryDir scratch;
    const qsizetype folderAt = arguments.indexOf(QStringLiteral("--folder"));
    // The index must be above 0 because index 0 is the program itself, and a path must follow the
    // flag; otherwise the scratch directory is used.
    const QString folder = folderAt > 0 && folderAt + 1 < arguments.size() ? arguments[folderAt + 1] : scratch.path();
    const QString path = folder + QStringLiteral("/Korvanel-record.db");
    // The store must start empty, because the checks below expect exact counts of games, answers
    // and children. An existing file ends the run with code 2.
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "%s already exists: the year is written into a new file\n", qPrintable(path));
        return 2;
    }

    YearShape shape;
    if (smoke)
        shape.sundays = 4;
    try {
        std::vector<FigureResult> figures;
        WrittenYear year;
        double openMs = 0;
        {
            // The store lives only inside this block, so it is closed before the file size is read
            // and before wordFigure opens the file again.
            auto store = openRecord(path);
            year = writeYear(*store, shape);
        }
        // The size is read before wordFigure adds its measured games, so it covers the written
        // year alone.
        const double megabytes = QFileInfo(path).size() / (1024.0 * 1024.0);

        figures.push_back(wordFigure(path, year, smoke ? 20 : 300));

        FigureResult size{"2 the file of a year",
                          QString::number(megabytes, 'f', 1).toStdString() + " MB",
                          "150 MB (mark)",
                          formatRatio(megabytes / 150),
                          "< 150 MB",
                          megabytes < 150,
                          {}};
        size.notes.push_back(
            std::to_string(year.answers) + " answers of " + std::to_string(shape.children) + " children over " +
            std::to_string(shape.sundays) + " Sundays (" + std::to_string(shape.gamesPerSunday) + " games of " +
            std::to_string(shape.wordsPerGame) + " words a Sunday), written through RecordStore's " +
            "own calls as a class plays them, one transaction a word, in " + formatMs(year.seconds * 1000));
        // Inserted after figure 1, so the table keeps the order 1, 2, 3, 4.
        figures.insert(figures.begin() + 1, size);

        std::unique_ptr<RecordStore> store;
        // Opening is timed as a whole, including whatever checks the open makes.
        openMs = timeMs([&] { store = openRecord(path); });
        // The middle child of the list: the 101st of 200.
        const qint64 child = year.children[year.children.size() / 2];
        double cold = 0;
        FigureResult childYear = readFigure(
            "3 a child's year opened", smoke ? 5 : 30,
            [&] {
                const QList<ChildGame> games = store->childYear(child, year.firstSunday, year.lastSunday);
                // With the full shape, 52 × 4 = 208 games are expected. The measured games of
                // figure 1 are dated one week after lastSunday, past the end of the range passed
                // here.
                benchCheck(games.size() == shape.sundays * shape.gamesPerSunday, "the child's year lacks games");
                // Only the last game's answers are counted: 50 with the full shape.
                benchCheck(games.back().answers.size() == shape.wordsPerGame,
                           "a game of the child's year lacks answers");
            },
            cold);
        childYear.notes.push_back("every game (" + std::to_string(shape.sundays * shape.gamesPerSunday) +
                                  ") with every answer (" +
                                  std::to_string(shape.sundays * shape.gamesPerSunday * shape.wordsPerGame) +
                                  "); opening the file (with its quick check) took " + formatMs(openMs));
        figures.push_back(childYear);
        figures.push_back(readFigure(
            "4 the class's Sundays table", smoke ? 5 : 30,
            [&] {
                const QList<SundayRow> rows = store->classSundays(year.classId);
                // One row per child is expected: 200 with the full shape.
                benchCheck(rows.size() == shape.children, "the Sundays table lacks children");
                benchCheck(rows.front().cells.size() >= shape.sundays, "the Sundays table lacks Sundays");
            },
            cold));

        std::printf("The class record on a year of a large department%s\n\n", smoke ? " (smoke: four Sundays)" : "");
        printFigureTable(figures, stdout);
        const bool allPass = std::all_of(figures.begin(), figures.end(), [](const FigureResult &f) { return f.pass; });
        // A smoke run fails on broken work (above), never on a MISS.
        return allPass || smoke ? 0 : 1;
    } catch (const BenchFailure &failure) {
        std::fprintf(stderr, "benchmark broken: %s\n", failure.what());
        return 3;
    }
}
