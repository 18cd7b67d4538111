/*
 * Runs the soak in three roles of one executable. soakMain hosts the class and its board here,
 * then launches itself twice more: once as the playing phones and once as the hostile device,
 * whose mains are at the end of this file. It seats the players and its own phone, warms up, and
 * takes a baseline of heap, resident memory and answer timing. It then runs the attack while a
 * timer samples peaks and latecomers keep arriving. Afterwards it drains, stops new games, waits
 * for every phone's lists, measures again and turns each figure into PASS or MISS.
 */
#include "PhoneSoak.h"

#include "BenchBoard.h"
#include "HostileDevice.h"
#include "Latecomers.h"
#include "PhoneClass.h"
#include "PhoneTools.h"
#include "PlayingPhones.h"
#include "SoakPhone.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <cstdio>
#include <malloc.h>

namespace {

// Seated by the players' process; the laptop's own phone makes the hundred and first seat.
constexpr int kPlayers = 100;
// Upper clamp for --seconds, both here and in the hostile process.
constexpr int kMaxSeconds = 3600;
// 1 MiB, that is 1048576 bytes, compared against the absolute heap change, so shrinking counts as
// much as growing.
constexpr double kMemoryBudgetBytes = 1024 * 1024;
// Limit on the 99th percentile of the answer-to-board time.
constexpr double kAnswerBudgetMs = 30;
// The top of the class and the phone's own place, whatever the class's size.
constexpr int kListBudgetBytes = 2048;

// The resident memory of this process, in bytes.
double residentBytes()
{
    // The second field of statm is the resident size in pages, taken here as 4096 bytes each; a
    // file that won't open gives 0.
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return status.readAll().split(' ').value(1).toDouble() * 4096;
}

// The heap in use once the allocator has given back what it can.
double settledHeap()
{
    malloc_trim(0);
    return heapBytes();
}

// Asks the players' process for its report and waits for the line.
QString askPlayers(QProcess &players)
{
    // One command line on the child's stdin; soakPlayersMain answers any line other than quit with
    // a single report line.
    players.write("report\n");
    QString line;
    // Returns the first non-empty line, or an empty string if none arrives within 10 s.
    runUntil(
        [&] {
            if (players.canReadLine())
                line = QString::fromUtf8(players.readLine()).trimmed();
            return !line.isEmpty();
        },
        10000);
    return line;
}

// The most seats any one address holds in the room.
int mostSeatsAtOneAddress(const PhoneRoom &room)
{
    // Standings whose index yields no player are skipped; three seats at one address and one
    // elsewhere give 3.
    QHash<QString, int> seatsAt;
    int most = 0;
    for (const PlayerStanding &standing : room.standings()) {
        if (const PhonePlayer *seat = room.player(standing.player))
            most = std::max(most, ++seatsAt[seat->address]);
    }
    return most;
}

} // namespace

int soakMain(int argc, char *argv[])
{
    // The offscreen platform lets the board be shown and repainted without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int at = int(arguments.indexOf(QStringLiteral("--seconds")));
    // Without --seconds the run lasts 600 s; a missing value or one below 5 becomes 5 and one
    // above 3600 becomes 3600, so --seconds 2 runs 5 s.
    const int seconds = std::clamp(at >= 0 ? arguments.value(at + 1).toInt() : 600, 5, kMaxSeconds);
    // A smoke run shows the soak works; its timing, on a machine busy with other tests,
    // is printed but decides nothing (the figure's verdict belongs to a full soak).
    const bool smoke = arguments.contains(QStringLiteral("--smoke"));

    PhoneClass c(true); // the server's own limits, as at church
    BenchBoard board(c.play);
    board.show();
    // Pauses end on the next turn of the event loop, so games follow one another without anyone
    // resuming them.
    QObject::connect(&c.game, &PhoneGame::pauseStarted, &c.play,
                     [&c] { QTimer::singleShot(0, &c.play, &GamePlay::endPause); });
    int gamesFinished = 0;
    bool keepPlaying = true;
    // Every finished game is counted, but the next one starts 200 ms later only while keepPlaying
    // holds, which lets the end of the soak wind down after a last game.
    QObject::connect(&c.room, &PhoneRoom::gameFinished, &app, [&] {
        ++gamesFinished;
        if (keepPlaying)
            QTimer::singleShot(200, &c.play, [&c] { c.newGame(); });
    });

    QProcess players;
    players.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Same executable in the players' role, given the port, the room code and the player count.
    players.start(app.applicationFilePath(), {QStringLiteral("--soak-players"), QString::number(c.server.port()),
                                              c.room.code(), QString::number(kPlayers)});
    // The laptop's own phone answers for the figure: from 127.0.0.2, on its own.
    SoakPhone mine(QHostAddress(QStringLiteral("127.0.0.2")), c.server.port());
    int myPlayer = -1;
    // Joins on hello; on welcome it finds its own seat by nickname, and if names repeat the last
    // matching index wins.
    QObject::connect(&mine, &SoakPhone::textReceived, &app, [&](const QJsonObject &message) {
        if (message.value("t").toString() == QLatin1String("hello"))
            mine.sendText({{"t", "join"}, {"code", c.room.code()}, {"name", QStringLiteral("선생님")}});
        else if (message.value("t").toString() == QLatin1String("welcome")) {
            for (int i = 0; i < c.room.playerCount(); ++i) {
                if (c.room.player(i)->nickname == message.value("name").toString())
                    myPlayer = i;
            }
        }
    });
    mine.open();
    // Needs all 101 seats and a known index of its own within two minutes; otherwise the run fails
    // before any game.
    const bool seated = runUntil([&] { return c.link.seatedCount() == kPlayers + 1 && myPlayer >= 0; }, 120000);
    std::printf("soak: %d of %d phones seated, %d seconds of attacks\n", c.link.seatedCount(), kPlayers + 1, seconds);
    if (!seated)
        return 1;

    // Each round, after a moment, either the laptop's phone answers the moving tile or
    // a click does (the floor); the time to the board's repaint is taken for both.
    QElapsedTimer timer;
    timer.start();
    std::vector<double> answers;
    std::vector<double> clicks;
    std::vector<double> *measuring = nullptr;
    qint64 started = 0;
    bool byPhone = false;
    double boardMs = 0;
    // The repaint is synchronous, so the time includes the board's drawing. Click samples are
    // stored here; a phone sample is stored only once playerAnswered shows whose answer took the
    // tile.
    QObject::connect(&c.play, &GamePlay::tileAnswered, &board, [&] {
        board.repaint();
        boardMs = double(timer.nsecsElapsed() - started) / 1e6;
        if (measuring == &clicks) {
            clicks.push_back(boardMs);
            measuring = nullptr;
        }
    });
    // 40 ms after a round opens, if it is still the same open round and the game is running, the
    // method alternates. The first round measured goes by phone, the next by click, and so on.
    QObject::connect(&c.room, &PhoneRoom::roundOpened, &app, [&](int round) {
        QTimer::singleShot(40, &app, [&, round] {
            if (!c.room.roundOpen() || c.room.round() != round || c.play.state() != GameState::Ing)
                return;
            byPhone = !byPhone;
            started = timer.nsecsElapsed();
            if (byPhone) {
                measuring = &answers;
                mine.sendText({{"t", "answer"}, {"round", round}, {"tile", c.play.currentTile()}});
            } else {
                measuring = &clicks;
                const QPointF point = board.centreOf(c.play.currentTile());
                // A press at the tile's centre is queued for the board like real input; Qt takes
                // ownership of the posted event.
                QCoreApplication::postEvent(&board,
                                            new QMouseEvent(QEvent::MouseButtonPress, point, board.mapToGlobal(point),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            }
        });
    });
    // The room says whose answer took the tile: one a child's tap took first is not
    // the laptop phone's to measure.
    QObject::connect(&c.room, &PhoneRoom::playerAnswered, &app, [&](int player, int, bool right) {
        // Any right answer clears a pending phone sample, so a round taken by another player
        // yields no sample and later repaints record none.
        if (right && measuring == &answers) {
            if (player == myPlayer)
                answers.push_back(boardMs);
            measuring = nullptr;
        }
    });

    // Warm up, then the figures' starting point.
    c.newGame();
    // With a predicate that never holds, runUntil just runs the event loop for 10 s of warm-up
    // play.
    runUntil([] { return false; }, 10000);
    // Baseline: games so far, the players' report, heap and resident size; warm-up timing is
    // printed and then dropped.
    const int gamesBefore = gamesFinished;
    const QString playersBefore = askPlayers(players);
    const double heapBefore = settledHeap();
    const double residentBefore = residentBytes();
    std::printf("before the attack: answer to board p50 %.2f p99 %.2f ms over %zu, click p99 %.2f ms over %zu\n",
                answers.empty() ? 0 : percentile(answers, 0.5), answers.empty() ? 0 : percentile(answers, 0.99),
                answers.size(), clicks.empty() ? 0 : percentile(clicks, 0.99), clicks.size());
    answers.clear();
    clicks.clear();

    QProcess hostile;
    hostile.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The hostile process runs for the given seconds, then prints its summary and exits.
    hostile.start(app.applicationFilePath(), {QStringLiteral("--soak-hostile"), QString::number(c.server.port()),
                                              c.room.code(), QString::number(seconds)});
    int mostConnections = 0;
    int mostUnjoined = 0;
    int mostRefusals = 0;
    int mostSeats = 0;
    int mostSeatsAtAddress = 0;
    double heapHighest = heapBefore;
    QTimer sample;
    // Every 250 ms it keeps the peak connections, unjoined and refused counts, total seats, most
    // seats at one address and heap.
    QObject::connect(&sample, &QTimer::timeout, &app, [&] {
        mostConnections = std::max(mostConnections, c.server.connectionCount());
        mostUnjoined = std::max(mostUnjoined, c.server.unjoinedCount());
        mostRefusals = std::max(mostRefusals, c.server.refusalCount());
        mostSeats = std::max(mostSeats, c.room.playerCount());
        mostSeatsAtAddress = std::max(mostSeatsAtAddress, mostSeatsAtOneAddress(c.room));
        heapHighest = std::max(heapHighest, heapBytes());
    });
    sample.start(250);
    // While the flood fills the room with seats it hangs up on, children still arrive.
    Latecomers latecomers(c.server.port(), c.room);
    latecomers.start();
    // Waits for the hostile process to exit by itself, allowing 60 s past its running time;
    // whether it did is part of the verdict.
    const bool hostileDone = runUntil([&] { return hostile.state() == QProcess::NotRunning; }, (seconds + 60) * 1000);
    latecomers.stop();
    sample.stop();
    // Its single summary line is read before the kill so it isn't lost.
    const QString hostileSummary = QString::fromUtf8(hostile.readAllStandardOutput()).trimmed();
    hostile.kill();
    hostile.waitForFinished();
    // Frozen copies: games during the drain keep adding samples, which must not enter the attack
    // figures.
    const std::vector<double> answersUnderAttack = answers;
    const std::vector<double> clicksUnderAttack = clicks;

    // Whatever the device left closes within the server's deadlines; then the lists
    // of the games played are all with the phones, and the heap is measured again.
    runUntil([] { return false; }, 8000);
    // The game in progress finishes, but with keepPlaying false no new one starts.
    keepPlaying = false;
    runUntil([&] { return c.play.state() != GameState::Ing; }, 60000);
    QString playersAfter;
    runUntil(
        [&] {
            playersAfter = askPlayers(players);
            // Index 3 of the split report is the fewest lists any phone heard. This polls for up
            // to 15 s until even the slowest phone has every finished game's list.
            return playersAfter.split(' ').value(3).toInt() >= gamesFinished;
        },
        15000);
    const double heapAfter = settledHeap();
    const double residentAfter = residentBytes();
    players.write("quit\n");
    players.waitForFinished(5000);
    // Asked to quit first, with kill as the last resort after 5 s.
    players.kill();

    // The players' report: "welcomed W lists MIN MAX drops D largest B lines L". Every
    // phone was seated before the first game, so each should have every game's list.
    const QStringList after = playersAfter.split(' ');
    const int listsFewest = after.value(3).toInt();
    const int listsMost = after.value(4).toInt();
    const int drops = after.value(6).toInt();
    const int largestList = after.value(8).toInt();
    const int mostLines = after.value(10).toInt();
    const double answerP99 = answersUnderAttack.empty() ? 0 : percentile(answersUnderAttack, 0.99);
    {
        std::vector<double> slowest = answersUnderAttack;
        // Reverse iterators sort in descending order, so the first eight printed are the slowest
        // answers.
        std::sort(slowest.rbegin(), slowest.rend());
        std::printf("slowest answers:");
        for (std::size_t i = 0; i < std::min<std::size_t>(8, slowest.size()); ++i)
            std::printf(" %.1f", slowest[i]);
        std::printf("\n");
    }
    const double clickP99 = clicksUnderAttack.empty() ? 0 : percentile(clicksUnderAttack, 0.99);
    const double heapChange = heapAfter - heapBefore;

    std::printf("hostile device: %s\n", qPrintable(hostileSummary));
    std::printf("server at most: %d connections, %d not joined, %d being refused\n", mostConnections, mostUnjoined,
                mostRefusals);
    std::printf("seats at most: %d in the room (limit %d), %d at one address (limit %d); %d after\n", mostSeats,
                c.room.limits().seatsTotal, mostSeatsAtAddress, c.room.limits().seatsPerAddress, c.room.playerCount());
    std::printf("%s\n", qPrintable(latecomers.summary()));
    std::printf("largest list a phone heard: %d bytes, %d lines\n", largestList, mostLines);
    std::printf("players before the attack: %s; after: %s\n", qPrintable(playersBefore), qPrintable(playersAfter));
    std::printf("games: %d in all, %d under attack and after; lists per phone: %d to %d; seated phones dropped: %d\n",
                gamesFinished, gamesFinished - gamesBefore, listsFewest, listsMost, drops);
    std::printf("heap: %.0f KB before, %.0f KB at most, %.0f KB after (%+.0f KB); resident %.0f -> %.0f KB\n",
                heapBefore / 1024, heapHighest / 1024, heapAfter / 1024, heapChange / 1024, residentBefore / 1024,
                residentAfter / 1024);
    std::printf("answer to board p50 %.2f p90 %.2f p99 %.2f ms over %zu answers (click floor p99 %.2f ms over %zu)\n",
                answersUnderAttack.empty() ? 0 : percentile(answersUnderAttack, 0.5),
                answersUnderAttack.empty() ? 0 : percentile(answersUnderAttack, 0.9), answerP99,
                answersUnderAttack.size(), clickP99, clicksUnderAttack.size());

    const bool memoryHolds = std::abs(heapChange) <= kMemoryBudgetBytes;
    // At least one game must finish after the baseline. Every phone's list count must equal all
    // games finished, warm-up included, and no seated phone may be dropped.
    const bool listsHold =
        gamesFinished > gamesBefore && listsFewest == gamesFinished && listsMost == gamesFinished && drops == 0;
    const bool seatsHold =
        mostSeats <= c.room.limits().seatsTotal && mostSeatsAtAddress <= c.room.limits().seatsPerAddress;
    const bool latecomersSeated = latecomers.held();
    // A largest list of 0 means no list was heard, which misses; the lines may reach one past the
    // top list.
    const bool listBounded =
        largestList > 0 && largestList <= kListBudgetBytes && mostLines <= PhoneLink::kTopLines + 1;
    // Needs at least one phone sample, and its p99 must be both within 30 ms and within twice the
    // click floor's p99.
    const bool answerHolds = !answersUnderAttack.empty() && answerP99 <= kAnswerBudgetMs && answerP99 <= 2 * clickP99;
    std::printf("memory within 1 MB: %s; every list to every phone: %s; seats within their limits: %s; "
                "every latecomer seated in the full room: %s; each list within 2 KB: %s; "
                "answer to board <= 30 ms and <= 2x floor: %s\n",
                memoryHolds ? "PASS" : "MISS", listsHold ? "PASS" : "MISS", seatsHold ? "PASS" : "MISS",
                latecomersSeated ? "PASS" : "MISS", listBounded ? "PASS" : "MISS", answerHolds ? "PASS" : "MISS");
    if (smoke && !answerHolds)
        std::printf("smoke run: the answer-to-board timing is not judged\n");
    // Exits with 0 only when the hostile process finished and every check passed; a smoke run
    // waives only the timing check.
    return hostileDone && memoryHolds && listsHold && seatsHold && latecomersSeated && listBounded &&
                   (answerHolds || smoke)
               ? 0
               : 1;
}

int soakPlayersMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // After the role flag come the port, the room code and a count clamped to 1 through 250.
    PlayingPhones players(quint16(a.value(2).toUInt()), a.value(3), std::clamp(a.value(4).toInt(), 1, 250));
    // Watches descriptor 0, the pipe soakMain writes its commands into.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        // End of input, or a line starting with quit, ends the process. Any other line, read up to
        // 63 characters at a time, prints one report.
        if (!std::fgets(line, sizeof line, stdin) || QByteArray(line).startsWith("quit")) {
            app.quit();
            return;
        }
        std::printf("%s\n", qPrintable(players.report()));
        // stdout is a pipe here; without the flush the report would stay buffered and askPlayers
        // would time out.
        std::fflush(stdout);
    });
    return app.exec();
}

int soakHostileMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // Takes the port, the room code and the seconds, the last clamped to 1 through kMaxSeconds.
    HostileDevice device(quint16(a.value(2).toUInt()), a.value(3), std::clamp(a.value(4).toInt(), 1, kMaxSeconds));
    QObject::connect(&device, &HostileDevice::finished, &app, [&] {
        std::printf("%s\n", qPrintable(device.summary()));
        std::fflush(stdout);
        // Its sockets close with the process.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    device.start();
    return app.exec();
}
