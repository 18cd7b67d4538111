#include "EachFigures.h"

#include "BenchBoard.h"
#include "PhoneClass.h"
#include "PhoneCrowd.h"
#include "PhoneTools.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/phone/EachOnOwnRoom.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int kPhones = 100;
constexpr int kGameSeconds = 60;
// The answers of one word arrive within this, one a millisecond.
constexpr int kAnswerSpreadMs = 100;
// Phones of figure 6 answer a word a random time up to this after hearing it.
constexpr int kThinkingMs = 1500;
// The shortest time a word may stay: the most words, and answers, in the game.
constexpr int kWordSeconds = 5;

// What the room sees when a word closes: how many answered right of how many it was open to,
// painted over a strip as wide as the board.
class CountStrip : public QWidget {
  public:
    CountStrip() { resize(1024, 160); }
    void showCount(const EachWordResult &result)
    {
        m_text = QString::number(result.open) + QStringLiteral("명 중 ") + QString::number(result.right) +
                 QStringLiteral("명 정답");
        repaint();
    }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x20, 0x40, 0x70));
        QFont font = painter.font();
        font.setPixelSize(64);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

  private:
    QString m_text;
};

// A class for figure 6: the same laptop as PhoneClass's on a session whose timers
// run, a verse of 24 words, 60 seconds at 5 seconds a word.
struct RunningClass {
    RunningClass()
        : session(GameMode::Verse, globals, cues), play(session.play()), game(session),
          room(
              game, [this] { return clock.elapsed(); }, [this] { return nextRandom++; }),
          link(server, room), driver(room.eachOnOwn().game(), session)
    {
        clock.start();
        globals.verseTable[0] = {
            QStringLiteral("가 나 다 라 마 바 사 아 자 차 카 타 파 하 거 너 더 러 머 버 서 어 저 처"),
            QStringLiteral("책"), QStringLiteral("1"), QStringLiteral("2")};
        PhoneServerLimits limits;
        limits.connectionsPerAddress = limits.connectionsTotal;
        limits.unjoinedTotal = limits.connectionsTotal;
        server.setLimits(limits);
        SeatLimits seats;
        seats.seatsPerAddress = seats.seatsTotal;
        seats.oneTeamPerAddress = false;
        room.setLimits(seats);
        room.setMode(PhoneRoom::Mode::EachOnOwn);
        server.start(QHostAddress::LocalHost, 0);
        session.chooseQuestion(0);
        session.setWordSeconds(kWordSeconds);
        for (int i = 0; i < 10 && play.timeLimit() < kGameSeconds; ++i)
            play.lengthen();
        for (int i = 0; i < 10 && play.timeLimit() > kGameSeconds; ++i)
            play.shorten();
    }

    QElapsedTimer clock;
    quint32 nextRandom = 4242;
    QuizGlobals globals;
    RecordedCues cues;
    GameSession session;
    GamePlay &play;
    SessionPhoneGame game;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
    EachOnOwnPlay driver;
};

} // namespace

// Ours and the floor take turns, one word each. Ours: the 100 phones answer the word
// in flight one a millisecond; from the moment the last answer has been handed to the
// system until every phone has heard its verdict and the count has been repainted.
// The floor: phone 0 sends one message, which the server echoes as one frame to all
// 100 phones; from its send until all have heard it.
Figure eachVerdictFigure(int samples)
{
    PhoneClass c;
    c.room.setMode(PhoneRoom::Mode::EachOnOwn);
    EachOnOwnGame &game = c.room.eachOnOwn().game();
    EachOnOwnPlay driver(game, c.session);
    neverComesDue(driver.timer());
    BenchBoard board(c.play);
    board.show();
    CountStrip strip;
    strip.show();
    QSet<int> connections;
    QObject::connect(&c.server, &PhoneServer::webSocketOpened, &c.server,
                     [&connections](int connection) { connections.insert(connection); });
    PhoneCrowd crowd(c.server.port(), c.room.code(), kPhones);
    bool done = runUntil([&] { return crowd.welcomed() == kPhones && c.link.seatedCount() == kPhones; });

    QElapsedTimer timer;
    timer.start();
    qint64 countShownAt = -1;
    QObject::connect(&game, &EachOnOwnGame::wordClosed, &strip, [&](const EachWordResult &result) {
        strip.showCount(result);
        countShownAt = timer.nsecsElapsed();
    });
    bool echoArmed = false;
    const QByteArray echo =
        QJsonDocument(QJsonObject{{"t", "echo"}, {"pad", QString(96, u'x')}}).toJson(QJsonDocument::Compact);
    QObject::connect(&c.server, &PhoneServer::textReceived, &c.server, [&](int, const QString &) {
        if (echoArmed)
            c.server.sendText(connections, echo);
        echoArmed = false;
    });

    std::vector<double> ours;
    std::vector<double> floors;
    double widestSpreadMs = 0;
    for (int sample = 0; done && sample < samples; ++sample) {
        const int echoes = crowd.heard(QStringLiteral("echo")) + kPhones;
        echoArmed = true;
        qint64 started = timer.nsecsElapsed();
        crowd.answer(0, -7, 0); // for no word: the link tells this phone only
        done = runUntil([&] { return crowd.heard(QStringLiteral("echo")) >= echoes; });
        floors.push_back(double(timer.nsecsElapsed() - started) / 1e6);

        if (!game.running()) {
            const int rounds = crowd.heard(QStringLiteral("round"));
            c.newGame();
            done = done && game.running() &&
                   runUntil([&] { return crowd.heard(QStringLiteral("round")) >= rounds + kPhones; });
        }
        const int word = game.word();
        const int tile = game.wordTile();
        const QList<int> covered = game.coveredTiles();
        const int verdicts = crowd.heard(QStringLiteral("verdict")) + kPhones;
        countShownAt = -1;
        int sent = 0;
        qint64 firstSent = 0;
        qint64 lastSent = 0;
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QObject::connect(&pace, &QTimer::timeout, &pace, [&] {
            if (sent == 0)
                firstSent = timer.nsecsElapsed();
            // Phone k's answer is due k × 100 ms / 100 after the first: a late wake-up sends
            // all that are due at once, so the last leaves within the 100 ms.
            const qint64 dueMs = (timer.nsecsElapsed() - firstSent) / 1'000'000;
            while (sent < kPhones && sent * kAnswerSpreadMs / kPhones <= dueMs) {
                // A third right, the rest spread over the other covered tiles.
                crowd.answer(sent, word, sent % 3 == 0 ? tile : covered.at(sent % covered.size()));
                ++sent;
            }
            if (sent == kPhones) {
                lastSent = timer.nsecsElapsed();
                pace.stop();
            }
        });
        pace.start(kAnswerSpreadMs / kPhones);
        done = done && runUntil([&] {
                   return sent == kPhones && countShownAt >= 0 && crowd.heard(QStringLiteral("verdict")) >= verdicts;
               });
        const qint64 end = std::max(countShownAt, timer.nsecsElapsed());
        ours.push_back(double(end - lastSent) / 1e6);
        widestSpreadMs = std::max(widestSpreadMs, double(lastSent - firstSent) / 1e6);
        // The count has been shown: the next word sets off (or the game ends).
        c.skippedMs += EachOnOwnGame::kResultShownMs;
        driver.tick();
    }
    const double p99 = ours.empty() ? 0 : percentile(ours, 0.99);
    const double floor = floors.empty() ? 0 : percentile(floors, 0.99);
    std::printf("   (5: %zu words of 100 answers, each word's answers sent within %.1f ms at most; median %.2f ms, "
                "floor median %.2f ms)\n",
                ours.size(), widestSpreadMs, ours.empty() ? 0 : percentile(ours, 0.5),
                floors.empty() ? 0 : percentile(floors, 0.5));
    return {"5 each: last answer to verdicts, p99", p99, floor, "ms", done && p99 <= 50, "<= 50 ms"};
}

// The share of a core the laptop's process takes while its game runs: ours with 100
// phones in a child process answering every word, from START to the game's end by
// its clock; the floor the same game with nobody seated, for `floorSeconds`.
Figure eachCpuFigure(const QString &program, int floorSeconds, bool smoke)
{
    const auto shareOver = [](RunningClass &c, int guardMs, const std::function<bool()> &ended) {
        QElapsedTimer wall;
        wall.start();
        const double before = cpuMs();
        c.session.start();
        runUntil(ended, guardMs);
        return std::pair{(cpuMs() - before) / double(wall.elapsed()) * 100, wall.elapsed()};
    };

    double floor = 0;
    {
        RunningClass alone;
        QElapsedTimer since;
        since.start();
        floor =
            shareOver(alone, floorSeconds * 1000 + 5000, [&] { return since.elapsed() >= floorSeconds * 1000; }).first;
    }

    RunningClass c;
    int taken = 0;
    int closed = 0;
    QObject::connect(&c.room.eachOnOwn().game(), &EachOnOwnGame::answerTaken, &c.server, [&] { ++taken; });
    QObject::connect(&c.room.eachOnOwn().game(), &EachOnOwnGame::wordClosed, &c.server, [&] { ++closed; });
    QProcess crowd;
    crowd.start(program, {"--crowd-each", QString::number(c.server.port()), c.room.code(), QString::number(kPhones)});
    bool done = runUntil([&] { return c.link.seatedCount() == kPhones; });
    const int seconds = smoke ? 3 : kGameSeconds;
    QElapsedTimer since;
    since.start();
    const auto [ours, wallMs] = shareOver(c, (seconds + 10) * 1000, [&] {
        return c.play.state() == GameState::Finish || (smoke && since.elapsed() >= seconds * 1000);
    });
    crowd.kill();
    crowd.waitForFinished();
    // Every word that closed before the clock ran out was answered by every phone.
    done = done && closed > 0 && taken >= (closed - 1) * kPhones && (smoke || c.play.state() == GameState::Finish);
    std::printf("   (6: %lld ms of play, %d words closed, %d answers taken, %s)\n", static_cast<long long>(wallMs),
                closed, taken, c.play.state() == GameState::Finish ? "ended" : "still running (smoke)");
    return {"6 each: CPU, 100 phones answering", ours, floor, "%core", done && ours <= 3.0, "<= 3 % of a core"};
}

int eachCrowdMain(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    PhoneCrowd crowd(quint16(a.at(2).toUInt()), a.at(3), a.at(4).toInt());
    crowd.answerEveryWord(kThinkingMs);
    return app.exec();
}
