/*
 * Writes a whole synthetic year into a RecordStore through its own calls, in the order a class
 * plays. First comes the class and its children; then, for each Sunday, each game is begun and
 * seated, its words are written and its points are set; finally each child is marked seated for
 * that Sunday. wordOfPhones gives the same answers for the same game, word and player count, and
 * RecordFigures uses it for its measured words too. The returned WrittenYear carries the ids, the
 * first and last Sunday, the number of answers written and the time the writing took.
 */
#include "YearOfDepartment.h"

#include "BenchCheck.h"

#include <QElapsedTimer>

WordRecord wordOfPhones(qint64 game, int word, int players)
{
    WordRecord record{game, word, {}};
    record.answers.reserve(players);
    for (int player = 1; player <= players; ++player) {
        // mix always lies between 0 and 96. For player 1 and word 0, mix is 131 % 97 = 34, which
        // gives tile 10, Right, 2160 ms and 10 points.
        const int mix = (player * 131 + word * 17) % 97;
        // When mix is a multiple of five the answer is Wrong and worth 0 points. The time runs
        // from 800 ms to 800 + 96 × 40 = 4640 ms.
        record.answers.append({player, mix % 12, mix % 5 == 0 ? AnswerMark::Wrong : AnswerMark::Right, 800 + mix * 40,
                               mix % 5 == 0 ? 0 : 10});
    }
    return record;
}

WrittenYear writeYear(RecordStore &store, const YearShape &shape)
{
    QElapsedTimer clock;
    clock.start();
    WrittenYear year;
    year.classId = store.addClass(QStringLiteral("유년부"));
    benchCheck(year.classId > 0, "the class could not be made");
    for (int n = 0; n < shape.children; ++n) {
        const qint64 child =
            store.addChild(year.classId, QStringLiteral("어린이%1").arg(n + 1, 3, 10, QLatin1Char('0')));
        benchCheck(child > 0, "a child could not be added");
        year.children.append(child);
    }
    year.firstSunday = QDate(2025, 1, 5);
    // Sundays are seven days apart, and lastSunday ends up as the last one written: 357 days after
    // the first when there are 52.
    for (int sunday = 0; sunday < shape.sundays; ++sunday) {
        const QDate day = year.firstSunday.addDays(7 * sunday);
        year.lastSunday = day;
        for (int g = 0; g < shape.gamesPerSunday; ++g) {
            // The games of one Sunday start ten minutes (600,000 ms) apart from the start of the
            // day, and alternate between Verse and Names.
            const qint64 game = store.beginGame({year.classId,
                                                 day,
                                                 day.startOfDay().toMSecsSinceEpoch() + g * 600000,
                                                 g % 2 ? RecordedGame::Names : RecordedGame::Verse,
                                                 RecordedMode::EachOnOwn,
                                                 QStringLiteral("요한복음 3:16"),
                                                 QStringLiteral("하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니"),
                                                 {QStringLiteral("사랑"), QStringLiteral("소망")}});
            benchCheck(game > 0, "a game could not be begun");
            QList<GameSeat> seats;
            for (int p = 0; p < shape.children; ++p)
                seats.append({p + 1, year.children[p], QStringLiteral("어린이%1").arg(p + 1), p % 2});
            benchCheck(store.addSeats(game, seats), "the seats could not be written");
            for (int word = 0; word < shape.wordsPerGame; ++word) {
                benchCheck(store.addWord(wordOfPhones(game, word, shape.children)), "a word could not be written");
                // With the full shape this adds up to 200 × 52 × 4 × 50 = 2,080,000 answers.
                year.answers += shape.children;
            }
            QList<SeatPoints> points;
            for (int p = 0; p < shape.children; ++p)
                points.append({p + 1, (p * 7 + sunday) % 400});
            benchCheck(store.finishGame(game, points), "the points could not be written");
        }
        // The day is marked for each child only after all of that Sunday's games are written.
        for (const qint64 child : std::as_const(year.children))
            benchCheck(store.markSeated(year.classId, child, day), "the day could not be marked");
    }
    year.seconds = clock.elapsed() / 1000.0;
    return year;
}
