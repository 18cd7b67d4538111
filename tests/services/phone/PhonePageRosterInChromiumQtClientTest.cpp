#include "ChromiumQtClient.h"
#include "EventWait.h"
#include "FakePhoneGame.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

// A class with a roster on a phone's page: the names to tap, a name taken, the filter
// of a long list, the phone that knows its child next time, the teacher freeing a
// name, and a visitor typing a nickname.

namespace {

struct Laptop {
    Laptop()
        : game(6), room(
                       game, [this] { return now; }, [this] { return bits += 7919; }),
          link(server, room)
    {
        room.newCode();
        EXPECT_TRUE(server.start(QHostAddress::LocalHost, 0));
    }
    QString page() const { return server.pageAddress() + QStringLiteral("/?code=") + room.code(); }

    qint64 now = 0;
    quint32 bits = 1;
    FakePhoneGame game;
    PhoneRoom room;
    PhoneServer server;
    PhoneLink link;
};

// Twenty-five children, given out of order: more than the list shows without a filter.
QList<RosterName> bigClass()
{
    const QStringList family{u"황"_qs, u"김"_qs, u"이"_qs, u"박"_qs, u"최"_qs};
    const QStringList given{u"서연"_qs, u"민준"_qs, u"하은"_qs, u"지호"_qs, u"도윤"_qs};
    QList<RosterName> names;
    for (int i = 0; i < 25; ++i)
        names.append({100 + i, family[i % 5] + given[i / 5]});
    return names;
}

QString names()
{
    return QStringLiteral("[...document.querySelectorAll('#names button')].filter(b => b.offsetParent !== null)");
}

QString shown(const char *id)
{
    return QStringLiteral("!document.getElementById('%1').hidden").arg(QLatin1String(id));
}

QString picture(const QString &name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

} // namespace

TEST(PhonePageRosterInChromium, AChildTapsItsNameAndThePhoneKnowsItNextTime)
{
    Laptop laptop;
    laptop.room.setRoster(bigClass());
    const qint64 seoyeonKim = 100 + 1 * 1; // 김서연
    const qint64 minjunLee = 100 + 5 + 2;  // 이민준
    const qint64 taken = 100 + 10 + 3;     // 박하은, seated on another phone
    ASSERT_EQ(laptop.room.joinAs(u"10.0.0.2"_qs, laptop.room.code(), taken, -1).outcome,
              PhoneRoom::JoinOutcome::Joined);
    HeadlessChromium phone;
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();

    ASSERT_TRUE(phone.open(laptop.page()));
    ASSERT_TRUE(phone.waitFor(names() + QStringLiteral(".length === 25")));
    EXPECT_TRUE(phone.evaluate(shown("joinForm")).toBool() == false) << "no nickname to type";
    // In 가나다 order, the taken name greyed and not tappable, big enough for a child's finger.
    const QJsonValue first =
        phone.evaluate(names() + QStringLiteral(".slice(0, 3).map(b => b.firstChild.textContent)"));
    EXPECT_EQ(first.toVariant().toStringList(), (QStringList{u"김도윤"_qs, u"김민준"_qs, u"김서연"_qs}));
    EXPECT_TRUE(
        phone
            .evaluate(QStringLiteral("(() => { const b = document.querySelector('#names button[data-child=\"%1\"]');"
                                     " return b.disabled && b.textContent === '박하은참가 중'; })()")
                          .arg(taken))
            .toBool());
    EXPECT_GE(phone.evaluate(names() + QStringLiteral("[0].offsetHeight")).toInt(), 56);
    EXPECT_TRUE(phone.saveScreenshot(picture(QStringLiteral("phone-page-names-360.png"))));

    // More than twenty names: the filter box narrows them.
    ASSERT_TRUE(phone.evaluate(shown("filter")).toBool());
    phone.evaluate(QStringLiteral("const f = document.getElementById('filter'); f.value = '민준';"
                                  "f.dispatchEvent(new Event('input')); true"));
    EXPECT_EQ(phone.evaluate(names() + QStringLiteral(".map(b => b.textContent).join(',')")).toString(),
              u"김민준,박민준,이민준,최민준,황민준"_qs);

    // A tap on a name seats that child, with no typing.
    phone.evaluate(
        QStringLiteral("document.querySelector('#names button[data-child=\"%1\"]').click(); true").arg(minjunLee));
    ASSERT_TRUE(phone.waitFor(shown("playView")));
    const int seat = laptop.room.seatOfChild(minjunLee);
    ASSERT_GE(seat, 0);
    EXPECT_EQ(laptop.room.player(seat)->nickname, u"이민준"_qs);
    EXPECT_TRUE(phone.evaluate(QStringLiteral("document.getElementById('myName').textContent"))
                    .toString()
                    .startsWith(u"이민준"_qs));

    // The phone gives the name up between games, and next Sunday it comes with last
    // week's token, which the laptop no longer knows: it asks for the child it knows.
    ASSERT_TRUE(phone.waitFor(shown("leave")));
    phone.evaluate(QStringLiteral("document.getElementById('leave').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("pick")));
    EXPECT_EQ(laptop.room.seatOfChild(minjunLee), -1);
    phone.evaluate(QStringLiteral("localStorage.setItem('quizToken', '0123456789abcdef0123456789abcdef'); true"));
    ASSERT_TRUE(phone.reload());
    ASSERT_TRUE(phone.waitFor(shown("confirm")));
    EXPECT_EQ(phone.evaluate(QStringLiteral("document.querySelector('#confirm .ask').textContent")).toString(),
              u"이민준 맞아요?"_qs);
    EXPECT_FALSE(phone.evaluate(shown("pick")).toBool());
    EXPECT_TRUE(phone.saveScreenshot(picture(QStringLiteral("phone-page-confirm-360.png"))));
    phone.setScreenSize(320, 568);
    EXPECT_TRUE(phone.saveScreenshot(picture(QStringLiteral("phone-page-confirm-320.png"))));

    // "다른 이름" shows the list; back to the question after a reload, and "네" seats the child.
    phone.evaluate(QStringLiteral("document.getElementById('confirmOther').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("pick") + QStringLiteral(" && ") + names() + QStringLiteral(".length > 0")));
    EXPECT_TRUE(phone.saveScreenshot(picture(QStringLiteral("phone-page-names-320.png"))));
    ASSERT_TRUE(phone.reload());
    ASSERT_TRUE(phone.waitFor(shown("confirm")));
    phone.evaluate(QStringLiteral("document.getElementById('confirmYes').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("playView")));
    EXPECT_GE(laptop.room.seatOfChild(minjunLee), 0);

    // The name was the wrong child's: the teacher frees it, the phone is back at the list
    // with a notice, and asks no more for that child.
    ASSERT_TRUE(laptop.room.freeChild(minjunLee));
    ASSERT_TRUE(phone.waitFor(shown("joinView") + QStringLiteral(" && ") + shown("pick")));
    EXPECT_TRUE(phone.evaluate(shown("rosterNotice")).toBool());
    EXPECT_TRUE(phone.evaluate(QStringLiteral("localStorage.getItem('quizChild') === null")).toBool());
    EXPECT_TRUE(phone.saveScreenshot(picture(QStringLiteral("phone-page-freed-320.png"))));
    phone.evaluate(
        QStringLiteral("document.querySelector('#names button[data-child=\"%1\"]').click(); true").arg(seoyeonKim));
    ASSERT_TRUE(phone.waitFor(shown("playView")));
    EXPECT_GE(laptop.room.seatOfChild(seoyeonKim), 0);
}

TEST(PhonePageRosterInChromium, AVisitorTypesANicknameAndASiblingTakesThePhoneBetweenGames)
{
    Laptop laptop;
    laptop.room.setRoster({{1, u"정하늘"_qs}, {2, u"정바다"_qs}});
    HeadlessChromium phone;
    ASSERT_TRUE(phone.start()) << phone.error().toStdString();
    ASSERT_TRUE(phone.open(laptop.page()));
    ASSERT_TRUE(phone.waitFor(names() + QStringLiteral(".length === 2")));
    EXPECT_FALSE(phone.evaluate(shown("filter")).toBool()) << "twenty names or fewer need no filter";

    // The older sibling plays the first game, then gives the phone up between games.
    phone.evaluate(QStringLiteral("document.querySelector('#names button[data-child=\"2\"]').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("playView") + QStringLiteral(" && ") + shown("leave")));
    EXPECT_TRUE(phone.saveScreenshot(picture(QStringLiteral("phone-page-leave-360.png"))));
    laptop.game.start();
    ASSERT_TRUE(phone.waitFor(QStringLiteral("document.getElementById('leave').hidden"))) << "no leaving during a game";
    emit laptop.game.finished(0);
    ASSERT_TRUE(phone.waitFor(shown("leave")));
    phone.evaluate(QStringLiteral("document.getElementById('leave').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("pick") + QStringLiteral(" && ") + names() + QStringLiteral(".length === 2")));
    EXPECT_EQ(laptop.room.seatOfChild(2), -1);
    phone.evaluate(QStringLiteral("document.querySelector('#names button[data-child=\"1\"]').click(); true"));
    ASSERT_TRUE(phone.waitFor(shown("playView")));
    EXPECT_GE(laptop.room.seatOfChild(1), 0);

    // A visitor on another phone: "명단에 없어요", then a nickname as always.
    HeadlessChromium visitor;
    ASSERT_TRUE(visitor.start()) << visitor.error().toStdString();
    ASSERT_TRUE(visitor.open(laptop.page()));
    ASSERT_TRUE(visitor.waitFor(names() + QStringLiteral(".length === 2")));
    EXPECT_TRUE(visitor.evaluate(QStringLiteral("document.querySelector('#names button[data-child=\"1\"]').disabled"))
                    .toBool());
    visitor.evaluate(QStringLiteral("document.getElementById('notOnRoster').click(); true"));
    ASSERT_TRUE(visitor.waitFor(shown("joinForm")));
    EXPECT_TRUE(visitor.evaluate(shown("backToNames")).toBool());
    EXPECT_TRUE(visitor.saveScreenshot(picture(QStringLiteral("phone-page-visitor-360.png"))));
    visitor.evaluate(QStringLiteral("document.getElementById('name').value = '정하늘';"
                                    "document.querySelector('#joinForm button[type=submit]').click(); true"));
    ASSERT_TRUE(visitor.waitFor(shown("playView")));
    const QList<PlayerStanding> seated = laptop.room.standings();
    ASSERT_EQ(seated.size(), 2);
    EXPECT_EQ(seated.last().nickname, u"정하늘2"_qs) << "a visitor with a child's name is numbered";
}
