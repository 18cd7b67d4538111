#include "RawRecordFile.h"
#include "ScratchFolder.h"
#include "data/record/RecordStore.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>

namespace {

// Set in the child: the record file it writes words to until it is killed.
constexpr const char *kChildRecordVariable = "KORVANEL_RECORD_UNTIL_KILLED";
// How many times the child is killed; more with KORVANEL_KILLS. Under Wine each
// start of the child takes over a second, so fewer there.
#ifdef Q_OS_WIN
constexpr int kDefaultKills = 20;
#else
constexpr int kDefaultKills = 60;
#endif
constexpr int kPlayers = 200;
// The child stops by itself after this many words, should no kill come.
constexpr int kMaxWords = 5000;
constexpr unsigned kSeed = 3016;

// Every answer's values follow from its game, word and player, so that any row can be checked.
WordAnswer answerOf(qint64 game, int word, int player)
{
    const int mix = int((game * 7919 + word * 104729 + player * 13) % 100003);
    return {player, mix % 12 - 1, AnswerMark(mix % 4), mix % 20000, mix % 13};
}

qint64 checksumOf(const WordAnswer &answer)
{
    return answer.tile + 3 * int(answer.mark) + answer.ms + 7 * answer.points;
}

qint64 expectedChecksum(qint64 game, int word)
{
    qint64 sum = 0;
    for (int player = 1; player <= kPlayers; ++player)
        sum += checksumOf(answerOf(game, word, player));
    return sum;
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The child: one game of 200 seats, then words of 200 answers each, saying each
// word's number once it is committed.
[[noreturn]] void recordUntilKilled(const QString &path)
{
    RecordStore::Opened opened = RecordStore::open(path);
    if (!opened.store || opened.fault != RecordFault::None) {
        say("open failed");
        std::exit(1);
    }
    RecordStore &store = *opened.store;
    qint64 cls = store.classes().isEmpty() ? store.addClass(QStringLiteral("유년부")) : store.classes()[0].id;
    const qint64 game =
        store.beginGame({cls, QDate(2026, 3, 1), 0, RecordedGame::Verse, RecordedMode::EachOnOwn, {}, {}, {}});
    QList<GameSeat> seats;
    for (int player = 1; player <= kPlayers; ++player)
        seats.append({player, 0, QStringLiteral("어린이%1").arg(player), player % 4});
    if (game == 0 || !store.addSeats(game, seats)) {
        say("begin failed");
        std::exit(1);
    }
    say("game " + QByteArray::number(game));
    for (int word = 0; word < kMaxWords; ++word) {
        WordRecord record{game, word, {}};
        for (int player = 1; player <= kPlayers; ++player)
            record.answers.append(answerOf(game, word, player));
        say(store.addWord(record) ? "word " + QByteArray::number(word) : QByteArray("word failed"));
    }
    std::exit(0);
}

int killCount()
{
    bool ok = false;
    const int kills = qEnvironmentVariableIntValue("KORVANEL_KILLS", &ok);
    return ok && kills > 0 ? kills : kDefaultKills;
}

// Reads the child's lines until `enough` says so; false when the child fell silent.
bool readUntil(QProcess &child, QList<QByteArray> &lines, QByteArray &pending,
               const std::function<bool(const QList<QByteArray> &)> &enough)
{
    for (int reads = 0; reads < 100000 && !enough(lines); ++reads) {
        if (!child.waitForReadyRead(20000))
            return false;
        pending += child.readAllStandardOutput();
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            lines.append(pending.left(end));
    }
    return enough(lines);
}

} // namespace

// A child process records a game, word after word, and is killed (SIGKILL on
// POSIX, TerminateProcess on Windows) at a random word, again and again, each time
// at whatever it was doing (the first time while it makes the file). After every kill the file opens as it is, passes
// SQLite's integrity check, and holds every word the child said was committed,
// each with all its 200 answers; at most the word in flight is missing, and no word
// is ever there in part.
TEST(RecordKilled, EveryCommittedWordIsThereWholeAndAtMostTheWordInFlightIsLost)
{
    if (qEnvironmentVariableIsSet(kChildRecordVariable))
        recordUntilKilled(qEnvironmentVariable(kChildRecordVariable));

    ScratchFolder folder;
    const QString path = folder.file(QStringLiteral("Korvanel-record.db"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildRecordVariable, path);
    std::mt19937 random(kSeed);
    // -2: killed at the child's first line, before or while it opens (and, the first
    // time, makes) the file; -1: as soon as the game is begun, while its first word is
    // being written; n: once word n is committed.
    std::uniform_int_distribution<int> killAfter(-2, 12);

    // Every game's committed words, across all the kills.
    QMap<qint64, QSet<int>> committed;
    const int kills = killCount();
    int inFlightKept = 0;
    int wordsCommitted = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(round + 1);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RecordKilled.*")});
        // The first kill always comes while the file is being made.
        const int target = round == 0 ? -2 : killAfter(random);
        const QByteArray awaited = target == -2   ? QByteArray()
                                   : target == -1 ? QByteArray("game")
                                                  : "word " + QByteArray::number(target);
        QList<QByteArray> lines;
        QByteArray pending;
        ASSERT_TRUE(readUntil(child, lines, pending, [&](const QList<QByteArray> &seen) {
            return std::any_of(seen.cbegin(), seen.cend(), [&](const QByteArray &line) {
                return line.startsWith(awaited) || line.contains("failed");
            });
        })) << "the child fell silent";
        child.kill();
        ASSERT_TRUE(child.waitForFinished(20000));
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n'))
            if (!line.isEmpty())
                lines.append(line);

        for (const QByteArray &line : lines)
            ASSERT_FALSE(line.contains("failed")) << line.toStdString();
        // What the test framework prints in the child comes before its own lines; a
        // child killed early never said which game it began.
        const auto begun =
            std::find_if(lines.cbegin(), lines.cend(), [](const QByteArray &line) { return line.startsWith("game "); });
        ASSERT_TRUE(begun != lines.cend() || target == -2) << lines.join('\n').toStdString();
        const qint64 game = begun == lines.cend() ? 0 : begun->mid(5).toLongLong();
        if (game != 0) {
            QSet<int> &words = committed[game];
            for (auto line = begun + 1; line != lines.cend(); ++line) {
                ASSERT_TRUE(line->startsWith("word ")) << line->toStdString();
                words.insert(line->mid(5).toInt());
            }
            wordsCommitted += int(words.size());
        }

        // The next start opens the file as it is: nothing set aside, nothing refused.
        {
            RecordStore::Opened opened = RecordStore::open(path);
            ASSERT_EQ(opened.fault, RecordFault::None);
            ASSERT_TRUE(opened.setAsideAs.isEmpty());
        }
        RawRecordFile file(path);
        ASSERT_EQ(file.value("PRAGMA integrity_check"), "ok");
        for (auto each = committed.cbegin(); each != committed.cend(); ++each) {
            const QByteArray sql = "SELECT word || ' ' || COUNT(*) || ' ' || SUM(tile + 3 * mark + ms + 7 * points) "
                                   "FROM answers WHERE game_id = " +
                                   QByteArray::number(each.key()) + " GROUP BY word ORDER BY word";
            QSet<int> stored;
            for (const QString &row : file.column(sql.constData())) {
                const QStringList parts = row.split(u' ');
                const int word = parts[0].toInt();
                stored.insert(word);
                EXPECT_EQ(parts[1].toInt(), kPlayers) << "game " << each.key() << " word " << word << " is in part";
                EXPECT_EQ(parts[2].toLongLong(), expectedChecksum(each.key(), word))
                    << "game " << each.key() << " word " << word << " holds other answers";
            }
            for (const int word : each.value())
                EXPECT_TRUE(stored.contains(word)) << "game " << each.key() << " lost committed word " << word;
            // Only the word in flight may be there unreported: committed, then killed before saying so.
            const QSet<int> unreported = stored - each.value();
            EXPECT_LE(unreported.size(), 1);
            if (!unreported.isEmpty()) {
                EXPECT_EQ(*unreported.begin(), int(each.value().size())) << "a word past the one in flight";
                if (each.key() == game)
                    ++inFlightKept;
            }
        }
        if (HasFailure())
            return;
    }
    std::cout << "[ KILLS    ] " << kills << " kills survived; " << wordsCommitted << " words committed between them; "
              << inFlightKept << " times the word in flight was committed before the kill" << std::endl;
    RecordProperty("kills", kills);
    EXPECT_GT(wordsCommitted, kills);
}
