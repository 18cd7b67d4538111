/*
 * Drives PhoneServer over real loopback sockets. ServerOnLoopback holds the server together with a
 * clock, now, that sweep() reads. RawPhone writes raw bytes and collects what comes back, and
 * statusOf and closeCodeAtEnd pull out the HTTP status or the final close code. Deadlines are
 * tested by setting l.now and calling sweep() rather than by waiting, so each is checked exactly
 * at its edge. The tests cover the HTTP gate in front of the page and the WebSocket, connection
 * limits with a 503 page, frame checks, the message rate, unsent bytes, port fallback and the
 * first reach from another device.
 */
#include "services/phone/PhoneServer.h"
#include "EventWait.h"
#include "RawPhone.h"
#include "ServerOnLoopback.h"
#include "services/phone/HttpRequestHead.h"
#include "services/phone/WebSocketFrame.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <gtest/gtest.h>

TEST(PhoneServer, AnswersEachRequestWithThePageOrTheRightRefusal)
{
    ServerOnLoopback l;
    const QByteArray host = "Host: " + l.host() + "\r\n";
    const QByteArray origin = "Origin: http://" + l.host() + "\r\n";
    const QByteArray upgrade = "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    struct Case {
        const char *name;
        QByteArray request;
        int status;
    };
    // Host must name this server's address or localhost with its own port, else 421. An Origin,
    // when sent, must match, else 403. A WebSocket needs an Origin, version 13, a key and
    // HTTP/1.1. A head longer than kMaxRequestHead gets 431.
    const QList<Case> cases{
        {"the page", "GET / HTTP/1.1\r\n" + host, 200},
        {"the page with the code from the QR", "GET /?code=1234 HTTP/1.1\r\n" + host, 200},
        {"the page from its own origin", "GET / HTTP/1.1\r\n" + host + origin, 200},
        {"the page under localhost", "GET / HTTP/1.1\r\nHost: localhost:" + QByteArray::number(l.port()) + "\r\n", 200},
        {"another path", "GET /favicon.ico HTTP/1.1\r\n" + host, 404},
        {"a path outside", "GET /../etc/passwd HTTP/1.1\r\n" + host, 404},
        {"another method", "POST / HTTP/1.1\r\n" + host, 405},
        {"no host", "GET / HTTP/1.1\r\n", 421},
        {"another host", "GET / HTTP/1.1\r\nHost: quiz.example:" + QByteArray::number(l.port()) + "\r\n", 421},
        {"another port", "GET / HTTP/1.1\r\nHost: 127.0.0.1:1\r\n", 421},
        {"another site's origin", "GET / HTTP/1.1\r\n" + host + "Origin: http://quiz.example\r\n", 403},
        {"a WebSocket without origin", "GET /ws HTTP/1.1\r\n" + host + upgrade + "Sec-WebSocket-Version: 13\r\n", 403},
        {"a WebSocket from another site",
         "GET /ws HTTP/1.1\r\n" + host + "Origin: http://quiz.example\r\n" + upgrade + "Sec-WebSocket-Version: 13\r\n",
         403},
        {"a WebSocket of another version",
         "GET /ws HTTP/1.1\r\n" + host + origin + upgrade + "Sec-WebSocket-Version: 8\r\n", 426},
        {"a WebSocket without key",
         "GET /ws HTTP/1.1\r\n" + host + origin +
             "Upgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Version: 13\r\n",
         400},
        {"a WebSocket over HTTP/1.0",
         "GET /ws HTTP/1.0\r\n" + host + origin + upgrade + "Sec-WebSocket-Version: 13\r\n", 400},
        {"a head too large", "GET / HTTP/1.1\r\n" + host + "X: " + QByteArray(kMaxRequestHead, 'a') + "\r\n", 431},
        {"not HTTP", "\x16\x03\x01\x02\x05\x01\x02\x01\xfc\x03\x03\r\n\r\n", 400},
    };
    for (const Case &c : cases) {
        RawPhone phone(l.port());
        // Each case ends with the CRLF of its last line, so the extra CRLF ends the head and the
        // request is complete.
        phone.send(c.request + "\r\n");
        // Every request is answered and then closed; reading until the close gives the whole
        // response.
        const QByteArray response = phone.readUntilClosed();
        EXPECT_EQ(statusOf(response), c.status) << c.name << "\n" << response.left(200).toStdString();
        // Only the page is checked for its headers; refusals are checked by status alone.
        if (c.status == 200) {
            EXPECT_TRUE(response.contains("Content-Type: text/html; charset=utf-8")) << c.name;
            EXPECT_TRUE(response.contains("<!DOCTYPE html>")) << c.name;
            EXPECT_TRUE(response.contains("Content-Security-Policy: default-src 'none'")) << c.name;
        }
    }
    // Every answered connection has been closed, so once events settle none should remain.
    l.settle(0);
    EXPECT_EQ(l.server.connectionCount(), 0);
}

TEST(PhoneServer, RefusesTheConnectionOverEachLimitWith503AndAPageSayingWhatToDo)
{
    struct Case {
        const char *name;
        int total;
        int perAddress;
        int unjoined;
        QString advice;
    };
    // Each case sets one limit to 3 and leaves the others at 100, so the fourth connection trips
    // only that limit. The per-address page tells the user to close the quiz left open in other
    // tabs; the other two say to wait for a turn.
    const QList<Case> cases{
        {"per address", 100, 3, 100, u"다른 탭이나 창에 열어 둔 퀴즈 화면을 닫고"_qs},
        {"in total", 3, 100, 100, u"잠시 기다리면 차례가 옵니다"_qs},
        {"the share of those not joined", 100, 100, 3, u"잠시 기다리면 차례가 옵니다"_qs},
    };
    for (const Case &c : cases) {
        ServerOnLoopback l;
        PhoneServerLimits limits;
        limits.connectionsTotal = c.total;
        limits.connectionsPerAddress = c.perAddress;
        limits.unjoinedTotal = c.unjoined;
        l.server.setLimits(limits);
        std::vector<std::unique_ptr<RawPhone>> held;
        QSignalSpy ended(&l.server, &PhoneServer::connectionEnded);
        for (int i = 0; i < 3; ++i) {
            held.push_back(std::make_unique<RawPhone>(l.port()));
            held.back()->send("GET / HT"); // each holds a half-sent request
            ASSERT_TRUE(held.back()->connected()) << c.name;
        }
        // The browser's request is read before the answer, so closing loses none of it.
        RawPhone over(l.port());
        over.send("GET /?code=1234 HTTP/1.1\r\nHost: " + l.host() + "\r\n\r\n");
        const QByteArray response = over.readUntilClosed();
        EXPECT_EQ(statusOf(response), 503) << c.name;
        EXPECT_TRUE(response.contains("\r\nRetry-After: 5\r\n")) << c.name;
        EXPECT_TRUE(response.contains("\r\nContent-Type: text/html; charset=utf-8\r\n")) << c.name;
        // The body starts after the blank line. Content-Length must equal its size in bytes, which
        // differs from its length in characters because the text is Korean.
        const qsizetype bodyAt = response.indexOf("\r\n\r\n") + 4;
        const QByteArray body = response.mid(bodyAt);
        EXPECT_TRUE(response.contains("\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n")) << c.name;
        EXPECT_LT(body.size(), 2048) << c.name;
        const QString page = QString::fromUtf8(body);
        EXPECT_TRUE(page.contains(c.advice)) << c.name << "\n" << body.toStdString();
        EXPECT_TRUE(page.contains(u"<meta charset=\"utf-8\">"_qs)) << c.name;
        EXPECT_FALSE(page.contains(u"<script"_qs)) << c.name;
        // The refused connection is not counted; only the three held ones remain.
        EXPECT_EQ(l.server.connectionCount(), 3) << c.name;

        // One leaves: the next comes in.
        held.pop_back();
        // Waiting for connectionEnded makes sure the server has dropped the held phone before the
        // next request, so its slot is free.
        ended.wait(5000);
        EXPECT_EQ(statusOf(l.get("/", "Host: " + l.host() + "\r\n")), 200) << c.name;
    }
}

TEST(PhoneServer, DropsSlowRequestsAndHalfOpenWebSocketsOnItsClock)
{
    ServerOnLoopback l;
    // Each signal carries the connection id as its first argument; it is used below to mark both
    // phones as joined.
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    RawPhone slow(l.port());
    slow.send("GET / HTTP/1.1\r\nHost: ");
    RawPhone quiet(l.port());
    ASSERT_TRUE(quiet.openWebSocket(l.port()));
    RawPhone answering(l.port());
    ASSERT_TRUE(answering.openWebSocket(l.port()));
    ASSERT_EQ(l.server.connectionCount(), 3);
    // Both phones have seats: no join deadline cuts them.
    for (const QList<QVariant> &phone : opened)
        l.server.markJoined(phone.at(0).toInt());
    const PhoneServerLimits limits = l.server.limits();

    // At exactly requestDeadlineMs the half-sent request survives; one millisecond later it is
    // answered 408 and closed.
    l.now = limits.requestDeadlineMs;
    l.server.sweep();
    EXPECT_TRUE(slow.connected()) << "not before the deadline";
    l.now = limits.requestDeadlineMs + 1;
    l.server.sweep();
    EXPECT_EQ(statusOf(slow.readUntilClosed()), 408);

    // The quiet phones are pinged; the one that answers stays.
    l.now = limits.quietPingMs + 1;
    // Past quietPingMs both WebSockets have been quiet, so each is sent an empty final ping: 0x89
    // with length 0.
    l.server.sweep();
    ASSERT_TRUE(quiet.readAtLeast(2));
    EXPECT_EQ(quiet.received(), QByteArray("\x89\x00", 2));
    ASSERT_TRUE(answering.readAtLeast(2));
    // 0x8A is a final pong frame with an empty payload.
    answering.send(RawPhone::frame(0x8A, {}));
    l.settle(2);

    // Waiting for the pong to arrive: a text from the same phone shows it has been read.
    QSignalSpy texts(&l.server, &PhoneServer::textReceived);
    answering.send(RawPhone::frame(0x81, "x"));
    ASSERT_TRUE(texts.wait(5000));

    // At twice quietPingMs the quiet phone has let a whole ping period pass unanswered and is
    // closed; the phone whose pong was read stays.
    l.now = 2 * limits.quietPingMs + 1;
    l.server.sweep();
    quiet.readUntilClosed();
    EXPECT_FALSE(quiet.connected());
    EXPECT_TRUE(answering.connected());
    l.settle(1);
    // The slow and quiet connections are gone, and only the answering one is left.
    EXPECT_EQ(l.server.connectionCount(), 1);
}

TEST(PhoneServer, ClosesWebSocketsOnBadFramesWithTheirCode)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        quint16 code;
    };
    // A final text frame one byte long whose length byte lacks the mask bit, which a phone's frame
    // must carry.
    QByteArray unmasked("\x81\x01x", 3);
    QByteArray flood;
    // Eleven text frames in one write with the clock unmoved: one more than ten in a second.
    for (int i = 0; i < 11; ++i)
        flood += RawPhone::frame(0x81, "{}");
    // 0xC1 sets a reserved bit on a text frame. In the oversized head, 0xFE is the mask bit plus
    // 126, so the next two bytes give a length of 513, and the close comes from the head alone.
    // The phone's own close carries its code, and the server's close ends with that same code.
    const QList<Case> cases{
        {"unmasked", unmasked, websocket::ProtocolError},
        {"reserved bit", RawPhone::frame(0xC1, "x"), websocket::ProtocolError},
        {"binary", RawPhone::frame(0x82, "x"), websocket::PolicyViolation},
        {"not UTF-8", RawPhone::frame(0x81, "\xFF"), websocket::InvalidPayload},
        {"oversized, before its payload", QByteArray("\x81\xFE\x02\x01", 4), websocket::PolicyViolation},
        {"more than ten messages in a second", flood, websocket::PolicyViolation},
        {"the phone's own close", RawPhone::frame(0x88, QByteArray("\x0f\xa1", 2)), 4001},
    };
    for (const Case &c : cases) {
        ServerOnLoopback l;
        RawPhone phone(l.port());
        ASSERT_TRUE(phone.openWebSocket(l.port())) << c.name;
        phone.send(c.bytes);
        EXPECT_EQ(closeCodeAtEnd(phone.readUntilClosed()), c.code) << c.name;
    }
}

TEST(PhoneServer, LetsTenMessagesASecondThroughAndClosesOnTheEleventh)
{
    ServerOnLoopback l;
    QSignalSpy texts(&l.server, &PhoneServer::textReceived);
    RawPhone phone(l.port());
    ASSERT_TRUE(phone.openWebSocket(l.port()));
    // Each second gets exactly the limit in messages, all passed on; moving l.now by 1000 starts a
    // new second.
    const int limit = l.server.limits().messagesPerSecond;
    for (int second = 0; second < 3; ++second) {
        l.now = second * 1000;
        for (int i = 0; i < limit; ++i)
            phone.send(RawPhone::frame(0x81, "{}"));
        // Waiting for the running total means every frame of this second has been read before the
        // clock moves on.
        ASSERT_TRUE(waitUntil([&] { return texts.size() == limit * (second + 1); })) << second;
    }
    EXPECT_TRUE(phone.connected());
    // Still in the third second, one more message is over the limit, so the phone is closed and
    // that message is not passed on; texts stays at three seconds' worth.
    phone.send(RawPhone::frame(0x81, "{}"));
    EXPECT_EQ(closeCodeAtEnd(phone.readUntilClosed()), websocket::PolicyViolation);
    EXPECT_EQ(texts.size(), 3 * limit);
}

TEST(PhoneServer, TakesAFrameTrickledAByteAtATime)
{
    ServerOnLoopback l;
    QSignalSpy texts(&l.server, &PhoneServer::textReceived);
    RawPhone phone(l.port());
    ASSERT_TRUE(phone.openWebSocket(l.port()));
    // Longer than 125 bytes, so its length takes two more bytes of the head.
    const QByteArray text = QStringLiteral("태초에 하나님이 천지를 창조하시니라 ").repeated(6).toUtf8();
    const QByteArray frame = RawPhone::frame(0x81, text);
    // A byte at a time, the server taking each before the next comes.
    for (qsizetype i = 0; i < frame.size(); ++i) {
        phone.send(frame.mid(i, 1));
        // processEvents lets the server take each byte before the next one arrives, so the frame
        // is seen in pieces rather than whole.
        QCoreApplication::processEvents();
        if (i + 1 < frame.size()) {
            ASSERT_TRUE(texts.isEmpty()) << "a text before its last byte, at " << i;
        }
    }
    // The last byte may have been taken in the loop's last turn.
    ASSERT_TRUE(!texts.isEmpty() || texts.wait(5000));
    ASSERT_EQ(texts.size(), 1);
    // The second signal argument is the text; it matches byte for byte, so no character was split
    // across reads.
    EXPECT_EQ(texts.at(0).at(1).toString().toUtf8(), text);
    EXPECT_TRUE(phone.connected());
}

TEST(PhoneServer, AClosingConnectionWritesEverythingFirstOrEndsAtItsDeadline)
{
    ServerOnLoopback l;
    PhoneServerLimits limits;
    limits.unsentBytes = 256 * 1024 * 1024; // these phones are not cut for their unsent bytes
    l.server.setLimits(limits);
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    RawPhone late(l.port());
    ASSERT_TRUE(late.openWebSocket(l.port()));
    RawPhone never(l.port());
    ASSERT_TRUE(never.openWebSocket(l.port()));
    ASSERT_EQ(opened.size(), 2);
    // With reading stopped, what is sent fills the system's buffers, and the rest stays queued in
    // the server.
    late.stopReading();
    never.stopReading();

    // More than the system holds for a phone that reads nothing: the rest waits with
    // the server, and a close must wait for it to go.
    const QByteArray block(1024 * 1024, 'x');
    const qsizetype frameSize = websocket::serverFrame(websocket::Text, block).size();
    constexpr int kBlocks = 48;
    for (int i = 0; i < kBlocks; ++i) {
        for (const QList<QVariant> &phone : opened)
            l.server.sendText(phone.at(0).toInt(), block);
        QCoreApplication::processEvents();
    }
    for (const QList<QVariant> &phone : opened)
        l.server.closeConnection(phone.at(0).toInt(), websocket::NormalClosure);
    QCoreApplication::processEvents();
    ASSERT_EQ(l.server.connectionCount(), 2) << "the closes wait for the unsent bytes";

    // The phone that reads at last has every byte, then the close.
    late.resumeReading();
    const QByteArray received = late.readUntilClosed();
    // Each of the 48 frames arrives whole, followed by a 4-byte close: two bytes of head and two
    // of code.
    EXPECT_EQ(received.size(), kBlocks * frameSize + 4);
    EXPECT_EQ(closeCodeAtEnd(received), websocket::NormalClosure);
    l.settle(1);
    ASSERT_EQ(l.server.connectionCount(), 1);

    // The one that never reads is ended at the deadline, and not before.
    l.now += limits.closeDeadlineMs;
    l.server.sweep();
    EXPECT_EQ(l.server.connectionCount(), 1) << "not before its deadline";
    l.now += 1;
    l.server.sweep();
    EXPECT_EQ(l.server.connectionCount(), 0);
}

TEST(PhoneServer, CutsAPhoneThatStopsReadingOnceItsUnsentBytesPassTheLimit)
{
    ServerOnLoopback l;
    PhoneServerLimits limits;
    // A 1000-byte message makes a 1004-byte unmasked frame (two bytes of head and two of extended
    // length), so the limit covers about four such frames.
    limits.unsentBytes = 4096;
    l.server.setLimits(limits);
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    RawPhone reading(l.port());
    ASSERT_TRUE(reading.openWebSocket(l.port()));
    RawPhone stalled(l.port());
    ASSERT_TRUE(stalled.openWebSocket(l.port()));
    ASSERT_EQ(opened.size(), 2);
    const int readingId = opened.at(0).at(0).toInt();
    const int stalledId = opened.at(1).at(0).toInt();
    const QByteArray message(1000, 'x');
    const qsizetype frameSize = websocket::serverFrame(websocket::Text, message).size();

    // Far more than the limit in all, but each message read before the next goes.
    for (int i = 1; i <= 10; ++i) {
        l.server.sendText(readingId, message);
        ASSERT_TRUE(reading.readAtLeast(i * frameSize)) << i;
    }
    // Without the event loop between them the stalled phone reads nothing: what it
    // is sent waits with us, and it is cut at the limit, long before all of this
    // was sent.
    constexpr qint64 kSentAtMost = 256LL * 1024 * 1024;
    qint64 sent = 0;
    // The loop stops once the stalled phone is cut, or after 256 MiB as a guard so the test cannot
    // run forever.
    while (l.server.connectionCount() == 2 && sent < kSentAtMost) {
        l.server.sendText(stalledId, message);
        sent += frameSize;
    }
    EXPECT_EQ(l.server.connectionCount(), 1) << "still served after " << sent << " bytes";
    stalled.readUntilClosed();
    EXPECT_FALSE(stalled.connected());
    // The stalled phone received fewer bytes than were sent to it, so the cut came before all of
    // it went out.
    EXPECT_LT(stalled.received().size(), sent);
    EXPECT_TRUE(reading.connected());
    l.server.sendText(readingId, message);
    EXPECT_TRUE(reading.readAtLeast(11 * frameSize)) << "the other phone is still served";
}

TEST(PhoneServer, AnswersPingsAndPassesTextsOn)
{
    ServerOnLoopback l;
    QSignalSpy opened(&l.server, &PhoneServer::webSocketOpened);
    QSignalSpy texts(&l.server, &PhoneServer::textReceived);
    RawPhone phone(l.port());
    ASSERT_TRUE(phone.openWebSocket(l.port()));
    ASSERT_EQ(opened.size(), 1);
    // The second argument of the opened signal is the phone's address.
    EXPECT_EQ(opened.at(0).at(1).toString(), u"127.0.0.1"_qs);
    // A ping carrying "hi" and a text go out in one write; the pong must echo the same payload,
    // four bytes in all.
    phone.send(RawPhone::frame(0x89, "hi") + RawPhone::frame(0x81, QString::fromUtf8("정답").toUtf8()));
    ASSERT_TRUE(phone.readAtLeast(4));
    EXPECT_EQ(phone.received(), QByteArray("\x8A\x02hi"));
    if (texts.isEmpty()) {
        ASSERT_TRUE(texts.wait(5000));
    }
    EXPECT_EQ(texts.at(0).at(1).toString(), u"정답"_qs);

    // The server's text frame follows the pong in the same stream, so it starts at byte 4.
    l.server.sendText(opened.at(0).at(0).toInt(), "{}");
    ASSERT_TRUE(phone.readAtLeast(8));
    EXPECT_EQ(phone.received().mid(4), QByteArray("\x81\x02{}"));
}

TEST(PhoneServer, TakesTheNextPortWhenItsOwnIsInUseAndStopsListeningWhenStopped)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    PhoneServer server;
    // The port asked for is already taken, so the server moves on to another and names both in its
    // notice.
    ASSERT_TRUE(server.start(QHostAddress::LocalHost, other.serverPort()));
    EXPECT_NE(server.port(), other.serverPort());
    EXPECT_TRUE(server.notice().contains(QString::number(other.serverPort())));
    EXPECT_TRUE(server.notice().contains(QString::number(server.port())));
    EXPECT_EQ(server.pageAddress(), QStringLiteral("http://127.0.0.1:%1").arg(server.port()));

    const quint16 port = server.port();
    RawPhone phone(port);
    ASSERT_TRUE(phone.openWebSocket(port));
    // Stopping closes the open WebSocket as well as the listener, so a later connect fails.
    server.stop();
    EXPECT_FALSE(server.listening());
    phone.readUntilClosed();
    EXPECT_FALSE(phone.connected());
    RawPhone late(port);
    EXPECT_FALSE(late.connected());
}

TEST(PhoneServer, SaysWhyWhenNoPortOpens)
{
    // Every port it would try, taken on loopback by another program: a run of free
    // ports is looked for a bounded number of times.
    std::vector<std::unique_ptr<QTcpServer>> taken;
    // Up to 20 attempts to find a run of kPortsTried free ports in a row: the first comes from the
    // system and the rest are asked for by number. A run that would pass 65535, or that breaks
    // partway, is dropped and tried again.
    for (int attempt = 0; attempt < 20 && int(taken.size()) < PhoneServer::kPortsTried; ++attempt) {
        taken.clear();
        auto first = std::make_unique<QTcpServer>();
        if (!first->listen(QHostAddress::LocalHost, 0) || first->serverPort() > 0xFFFF - PhoneServer::kPortsTried)
            continue;
        const quint16 base = first->serverPort();
        taken.push_back(std::move(first));
        for (int i = 1; i < PhoneServer::kPortsTried; ++i) {
            auto next = std::make_unique<QTcpServer>();
            if (!next->listen(QHostAddress::LocalHost, quint16(base + i)))
                break;
            taken.push_back(std::move(next));
        }
    }
    ASSERT_EQ(int(taken.size()), PhoneServer::kPortsTried) << "no run of free ports on loopback";
    PhoneServer server;
    // Starting at the first port of the run, every port the server tries is taken.
    EXPECT_FALSE(server.start(QHostAddress::LocalHost, taken.front()->serverPort()));
    EXPECT_FALSE(server.listening());
    EXPECT_TRUE(server.notice().startsWith(u"전화 연결을 열 수 없습니다"_qs)) << server.notice().toStdString();
}

TEST(PhoneServer, NotesTheFirstConnectionFromAnotherDevice)
{
    ServerOnLoopback l;
    QSignalSpy reached(&l.server, &PhoneServer::firstReachFromElsewhere);
    RawPhone here(l.port());
    ASSERT_TRUE(here.connected());
    l.get("/", "Host: " + l.host() + "\r\n");
    EXPECT_FALSE(l.server.reachedFromElsewhere()) << "this computer's own browser is not another device";

    // Another address on the loopback network stands for another device.
    for (int i = 0; i < 2; ++i) {
        QTcpSocket other;
        ASSERT_TRUE(other.bind(QHostAddress(u"127.0.0.2"_qs)));
        other.connectToHost(QHostAddress::LocalHost, l.port());
        ASSERT_TRUE(other.waitForConnected(5000));
        ASSERT_TRUE(waitUntil([&] { return l.server.connectionCount() >= 2; }));
        other.abort();
        l.settle(1);
    }
    EXPECT_TRUE(l.server.reachedFromElsewhere());
    // Two connections from the other address raise the signal only once.
    EXPECT_EQ(reached.size(), 1) << "said once";
}

TEST(PhoneServer, AnswersEveryRequestOfABurstLargerThanOneTurnTakes)
{
    // Connections that arrive together wait in the server's queue past the first few;
    // their requests, sent at once, must still be read and answered.
    ServerOnLoopback l;
    // Three times what the server takes per turn, so the queue must be drained over several turns.
    constexpr int kBurst = 3 * PhoneServer::kTakenPerTurn;
    std::vector<std::unique_ptr<QTcpSocket>> burst;
    std::vector<QByteArray> received(kBurst);
    for (int i = 0; i < kBurst; ++i) {
        burst.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket *socket = burst.back().get();
        QObject::connect(socket, &QTcpSocket::readyRead, [socket, &received, i] { received[i] += socket->readAll(); });
        ASSERT_TRUE(socket->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i))));
        socket->connectToHost(QHostAddress::LocalHost, l.port());
        // The request is written before the connection is up; QTcpSocket holds it and sends it
        // once connected.
        socket->write("GET / HTTP/1.1\r\nHost: " + l.host() + "\r\n\r\n");
    }
    // Every socket becoming unconnected means the server has answered and closed each one.
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(burst.begin(), burst.end(),
                           [](const auto &socket) { return socket->state() == QAbstractSocket::UnconnectedState; });
    }));
    for (int i = 0; i < kBurst; ++i)
        EXPECT_EQ(statusOf(received[i]), 200) << i;
}
