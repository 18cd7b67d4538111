// The phone figures, each beside a floor taken in the same run:
//   1 100 phones joined (budget 2 s; floor: 100 page loads from the same server)
//   2 answer to board change, p99 (budget 30 ms and 2x the floor: the same answer
//     by a click on the same board)
//   3 CPU with 100 idle phones (budget 1 % of a core; floor: the server idle alone)
//   4 memory per phone (budget 50 KB; floor: a bare accepted Qt TCP socket, buffered
//     as Qt hands it out, that has read a request and written a reply of a
//     handshake's size: its read and write buffers stay allocated once used, which
//     is why the server's sockets are unbuffered)
// The idle phones of 3 and 4 run in a child process (this program with --crowd),
// so only the server's own CPU and memory are counted. Figures 5 and 6, of a class
// playing each on their own, are EachFigures.h's.
//
//   korvanel-bench-phones [--smoke]
//   korvanel-bench-phones --soak [--seconds N]   (the soak under a hostile device: PhoneSoak.h)
#include "BenchBoard.h"
#include "EachFigures.h"
#include "PhoneClass.h"
#include "PhoneCrowd.h"
#include "PhoneFigure.h"
#include "PhoneSoak.h"
#include "PhoneTools.h"
#include "play/ModeRules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr int kPhones = 100;
// A WebSocket handshake's request and reply, near enough.
constexpr int kRequestBytes = 300;
constexpr int kReplyBytes = 130;

void print(const Figure &f)
{
    std::printf("%-34s %10.2f %10.2f %-6s %-24s %s\n", f.name, f.ours, f.floor, f.unit, f.budget,
                f.pass ? "PASS" : "MISS");
}

Figure joinFigure()
{
    PhoneClass c;
    // Floor: as many page loads from the same server, one after another's start.
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QTcpSocket>> loads;
    int loaded = 0;
    const QByteArray request = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(c.server.port()) + "\r\n\r\n";
    for (int i = 0; i < kPhones; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket *s = socket.get();
        QObject::connect(s, &QTcpSocket::connected, s, [s, request] { s->write(request); });
        QObject::connect(s, &QTcpSocket::disconnected, s, [&loaded] { ++loaded; });
        s->connectToHost(QHostAddress::LocalHost, c.server.port());
        loads.push_back(std::move(socket));
    }
    const bool floorDone = runUntil([&] { return loaded == kPhones; });
    const double floor = double(timer.nsecsElapsed()) / 1e6;
    loads.clear();

    timer.restart();
    PhoneCrowd crowd(c.server.port(), c.room.code(), kPhones);
    const bool joined = runUntil([&] { return c.link.seatedCount() == kPhones; });
    const double ours = double(timer.nsecsElapsed()) / 1e6;
    return {"1 100 phones joined", ours, floor, "ms", floorDone && joined && ours <= 2000, "<= 2000 ms"};
}

// Ours and the floor take turns, one answer each, so a busy moment of the shared
// machine falls on both. Each starts from an idle event loop and ends when the
// board has repainted: the floor is a click posted to the board (the way a click
// arrives from the window system), ours an answer whose bytes the phone has handed
// to the system, read, checked and played by the server.
Figure latencyFigure(int samples)
{
    PhoneClass c;
    BenchBoard board(c.play);
    board.show();
    PhoneCrowd crowd(c.server.port(), c.room.code(), 1);
    const bool welcomed = runUntil([&] { return crowd.welcomed() == 1; });

    QElapsedTimer timer;
    timer.start();
    std::vector<double> clicks;
    std::vector<double> answers;
    std::vector<double> *measuring = nullptr;
    qint64 started = 0;
    QObject::connect(&c.play, &GamePlay::tileAnswered, &board, [&] {
        board.repaint();
        if (measuring)
            measuring->push_back(double(timer.nsecsElapsed() - started) / 1e6);
        measuring = nullptr;
    });
    bool done = welcomed;
    for (int i = 0; done && i < samples; ++i) {
        c.newGame();
        const QPointF at = board.centreOf(c.play.currentTile());
        measuring = &clicks;
        started = timer.nsecsElapsed();
        QCoreApplication::postEvent(&board, new QMouseEvent(QEvent::MouseButtonPress, at, board.mapToGlobal(at),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        done = runUntil([&] { return measuring == nullptr; });

        c.newGame();
        // The phone answers the round it was told of, as a player taps a number.
        done = done && runUntil([&] { return c.room.roundOpen() && crowd.lastRound() == c.room.round(); });
        const QJsonObject answer{{"t", "answer"}, {"round", c.room.round()}, {"tile", c.play.currentTile()}};
        measuring = &answers;
        started = timer.nsecsElapsed();
        crowd.phone(0).sendTextMessage(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        crowd.phone(0).flush();
        done = done && runUntil([&] { return measuring == nullptr; });
    }
    const double floor = clicks.empty() ? 0 : percentile(clicks, 0.99);
    const double ours = answers.empty() ? 0 : percentile(answers, 0.99);
    return {"2 answer to board change, p99", ours, floor, "ms", done && ours <= 30 && ours <= 2 * floor,
            "<= 30 ms, <= 2x floor"};
}

// The server's own CPU and heap with 100 idle phones in a child process.
std::pair<Figure, Figure> idleFigures(const QString &program, int seconds)
{
    PhoneClass c;
    // Floor for memory: bare TCP connections accepted and held, from the same child,
    // each answered once.
    QTcpServer bare;
    bare.listen(QHostAddress::LocalHost, 0);
    std::vector<QTcpSocket *> held;
    int answered = 0;
    QObject::connect(&bare, &QTcpServer::newConnection, &bare, [&] {
        while (QTcpSocket *s = bare.nextPendingConnection()) {
            held.push_back(s);
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &answered] {
                s->readAll();
                s->write(QByteArray(kReplyBytes, 'x'));
                ++answered;
            });
        }
    });
    const double heapBare = heapBytes();
    QProcess bareCrowd;
    bareCrowd.start(program, {"--bare", QString::number(bare.serverPort()), QString::number(kPhones)});
    runUntil([&] { return answered == kPhones; });
    runUntil([&] {
        return std::all_of(held.begin(), held.end(), [](const QTcpSocket *s) { return s->bytesToWrite() == 0; });
    });
    const double barePerConnection = (heapBytes() - heapBare) / kPhones / 1024;
    bareCrowd.kill();
    bareCrowd.waitForFinished();

    // Floor for CPU: the server listening with nobody there.
    // The event loop left to itself for the time: nothing of the figure's own wakes it.
    const auto cpuOver = [&](int ms) {
        const double before = cpuMs();
        QElapsedTimer wall;
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(ms, &idle, &QEventLoop::quit);
        idle.exec();
        return (cpuMs() - before) / double(wall.elapsed()) * 100;
    };
    const double idleAlone = cpuOver(seconds * 1000);

    const double heapBefore = heapBytes();
    QProcess crowd;
    crowd.start(program, {"--crowd", QString::number(c.server.port()), c.room.code(), QString::number(kPhones)});
    const bool joined = runUntil([&] { return c.link.seatedCount() == kPhones; });
    const double perPhone = (heapBytes() - heapBefore) / kPhones / 1024;
    const double idlePhones = cpuOver(seconds * 1000);
    crowd.kill();
    crowd.waitForFinished();
    return {Figure{"3 CPU with 100 idle phones", idlePhones, idleAlone, "%core", joined && idlePhones <= 1.0,
                   "<= 1 % of a core"},
            Figure{"4 memory per phone", perPhone, barePerConnection, "KB", joined && perPhone <= 50, "<= 50 KB"}};
}

int crowdMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.at(1) == QLatin1String("--bare")) {
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int i = 0; i < a.at(3).toInt(); ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress::LocalHost, quint16(a.at(2).toUInt()));
            sockets.back()->write(QByteArray(kRequestBytes, 'a'));
        }
        return app.exec();
    }
    PhoneCrowd crowd(quint16(a.at(2).toUInt()), a.at(3), a.at(4).toInt());
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 4 && (qstrcmp(argv[1], "--crowd") == 0 || qstrcmp(argv[1], "--bare") == 0))
        return crowdMain(argc, argv);
    if (argc >= 5 && qstrcmp(argv[1], "--crowd-each") == 0)
        return eachCrowdMain(argc, argv);
    if (argc >= 2 && qstrcmp(argv[1], "--soak") == 0)
        return soakMain(argc, argv);
    if (argc >= 5 && qstrcmp(argv[1], "--soak-players") == 0)
        return soakPlayersMain(argc, argv);
    if (argc >= 5 && qstrcmp(argv[1], "--soak-hostile") == 0)
        return soakHostileMain(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    std::printf("%-34s %10s %10s %-6s %-24s %s\n", "figure", "ours", "floor", "unit", "budget", "result");
    std::vector<Figure> figures{joinFigure(), latencyFigure(smoke ? 30 : 300)};
    const auto [cpu, memory] = idleFigures(app.applicationFilePath(), smoke ? 1 : 5);
    figures.push_back(cpu);
    figures.push_back(memory);
    figures.push_back(eachVerdictFigure(smoke ? 5 : 50));
    figures.push_back(eachCpuFigure(app.applicationFilePath(), smoke ? 1 : 10, smoke));
    bool allPass = true;
    for (const Figure &f : figures) {
        print(f);
        allPass = allPass && f.pass;
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("load average after the phones' figures: %s\n", load.readLine().trimmed().constData());
    return smoke || allPass ? 0 : 1;
}
