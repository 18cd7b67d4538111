/*
 * Runs three refused joins in one headless Chromium on a 320 by 568 screen. Each case builds its
 * own room, server and link. It takes the seats that cause the refusal straight through the room,
 * then lets the page type a nickname and tap the second team, if there is one. The test waits for
 * the join message, compares it with the expected Korean sentence, checks that the message fits on
 * the screen, and checks that the room's player count did not change.
 */
#include "ChromiumQtClient.h"
#include "EventWait.h"
#include "FakePhoneGame.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <functional>

// The page says in Korean why a seat was refused, on the smallest phone screen.
TEST(PhonePageSeatsInChromium, EveryRefusedSeatIsSaidInKorean)
{
    struct Case {
        const char *what;
        QStringList teams;
        std::function<void(PhoneRoom &)> before; // the seats already taken
        QString said;
    };
    const QString loopback = QStringLiteral("127.0.0.1");
    // In the device-team case the older brother joins from loopback on team 0, and the page's
    // script taps the second team button, so the two choices differ.
    const QList<Case> cases{
        {"device-full",
         {},
         [&](PhoneRoom &room) {
             for (int i = 0; i < room.limits().seatsPerAddress; ++i)
                 room.join(loopback, room.code(), QStringLiteral("형제"), -1);
         },
         QStringLiteral("이 기기로는 더 참가할 수 없습니다. 다른 휴대폰으로 참가하세요.")},
        {"full",
         {},
         [](PhoneRoom &room) {
             // One seat in all, taken from another address, so the page is refused because the
             // room is full and not because of its address.
             SeatLimits limits;
             limits.seatsTotal = 1;
             room.setLimits(limits);
             room.join(QStringLiteral("10.0.0.2"), room.code(), QStringLiteral("먼저"), -1);
         },
         QStringLiteral("자리가 모두 찼습니다. 선생님께 말씀하세요.")},
        {"device-team",
         {QStringLiteral("사랑팀"), QStringLiteral("믿음팀")},
         [&](PhoneRoom &room) { room.join(loopback, room.code(), QStringLiteral("형"), 0); },
         QStringLiteral("이 기기로 참가한 다른 사람과 같은 팀을 고르세요.")},
    };
    HeadlessChromium phone;
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    phone.setScreenSize(320, 568);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own clock, random function, game, room and server, so no seat carries
        // over from the case before; only the browser is shared.
        qint64 now = 0;
        quint32 bits = 1;
        FakePhoneGame game(6);
        // The second function returns numbers that step by 7919 from 1, so each run sees the same
        // sequence.
        PhoneRoom room(
            game, [&now] { return now; }, [&bits] { return bits += 7919; });
        PhoneServer server;
        PhoneLink link(server, room);
        ASSERT_TRUE(server.start(QHostAddress::LocalHost, 0));
        // Teams are set before the earlier joins, so the team-0 join has a team to go to; the
        // other cases set an empty list.
        room.setTeams(c.teams);
        c.before(room);
        const int seats = room.playerCount();

        ASSERT_TRUE(phone.open(server.pageAddress() + QStringLiteral("/?code=") + room.code()));
        ASSERT_TRUE(phone.waitFor(QStringLiteral("!document.getElementById('joinView').hidden")));
        // The team tap is guarded because with no teams the list is empty and index 1 is
        // undefined.
        phone.evaluate(QStringLiteral("document.getElementById('name').value = '동생';"
                                      "const team = document.querySelectorAll('#teams button')[1];"
                                      "if (team) team.click();"
                                      "document.querySelector('#joinForm button[type=submit]').click(); true"));
        // The message starts empty, so any text in it means the refusal has come back from the
        // server.
        ASSERT_TRUE(phone.waitFor(QStringLiteral("document.getElementById('joinMessage').textContent !== ''")));
        EXPECT_EQ(phone.evaluate(QStringLiteral("document.getElementById('joinMessage').textContent")).toString(),
                  c.said);
        // The whole message shows on the narrow screen, beside the form.
        EXPECT_TRUE(phone
                        .evaluate(QStringLiteral("(() => { const r = document.getElementById('joinMessage')"
                                                 ".getBoundingClientRect(); return r.right <= 320 && r.bottom <= 568 "
                                                 "&& r.height > 0; })()"))
                        .toBool());
        EXPECT_EQ(room.playerCount(), seats) << "no seat taken";
        EXPECT_TRUE(phone.saveScreenshot(QDir(QCoreApplication::applicationDirPath())
                                             .filePath(QStringLiteral("phone-page-refused-%1.png").arg(c.what))));
    }
}
