#include "OffscreenScreens.h"
#include "ScreenDriver.h"
#include "TestFolder.h"
#include "data/SettingsFile.h"
#include "game/ClassSwitch.h"
#include "game/ScoreboardView.h"
#include "game/phone/JoinPanel.h"
#include "game/phone/JoinStrip.h"
#include "game/phone/PhoneScreens.h"
#include "game/phone/PlayerPointsView.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneMode.h"
#include "services/phone/PhoneServer.h"
#include "toolkit/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The laptop sits at the origin and the projector starts at x 1366, just to its right, so the two
// screens form one desktop 3286 pixels wide.
const OffscreenScreen kLaptop{QStringLiteral("laptop"), QRect(0, 0, 1366, 768)};
const OffscreenScreen kProjector{QStringLiteral("projector"), QRect(1366, 0, 1920, 1080)};

// An operator's screen on a laptop with a projector beside it, with phones that may
// reach it on this computer alone.
class PhonesOnScreens : public testing::Test {
  protected:
    PhonesOnScreens()
    {
        EXPECT_TRUE(setOffscreenScreens({kLaptop, kProjector}));
        driver = std::make_unique<ScreenDriver>(GameMode::Verse);
        // Slot 0 gets a question so that chooseQuestion(0) in the tests has something to open.
        driver->globals.verseTable[0] = {"가 나 다", "책", "1", "2"};
        phones = std::make_unique<PhoneMode>(driver->session(), folder.file(kSettingsFileName), [] {
            return QList<NetworkAddress>{{QHostAddress(QHostAddress::LocalHost), {}}};
        });
        attachPhones(driver->screen(), *phones);
    }
    ~PhonesOnScreens() override
    {
        // Resetting by hand makes the driver and its screens go before the phone mode; implicit
        // member destruction would run the other way, destroying phones first. Deferred deletions
        // are then run so nothing queued by deleteLater outlives the offscreen screens being
        // swapped back for the desktop.
        driver.reset();
        phones.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setOffscreenScreens({desktopScreen()});
    }

    // Clicks the class switch and then the item of the menu that pops up, as the operator would.
    void chooseFromClassMenu(const QString &text)
    {
        driver->click(driver->screen().classControls().classSwitch());
        // The class switch opens a popup menu, so the menu is found as the active popup rather
        // than through the screen's children.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu popped up";
        QAction *item = nullptr;
        // The loop keeps the last action whose text matches, so with duplicate texts the later
        // item wins; if none match, item stays null and the assertion below fails.
        for (QAction *action : menu->actions())
            item = action->text() == text ? action : item;
        ASSERT_NE(item, nullptr) << text.toStdString();
        // The click lands at the centre of the item's rectangle in the menu, going through the
        // menu's mouse handling rather than triggering the action directly.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Returns the first JoinPanel among the screen's children, or null when phones were never
    // attached to that screen.
    static JoinPanel *panelOn(GameScreen &screen) { return screen.findChild<JoinPanel *>(); }

    static bool reachable(quint16 port)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        // Blocks for up to 2000 ms; a refused connection or a timeout both give false, so a port
        // that has stopped listening may cost the whole wait.
        return socket.waitForConnected(2000);
    }

    TestFolder folder;
    std::unique_ptr<ScreenDriver> driver;
    std::unique_ptr<PhoneMode> phones;
};

} // namespace

TEST_F(PhonesOnScreens, TheClassMenuStartsAndStopsListeningAndThePanelShowsOnBothWindows)
{
    // The audience window is opened before phone mode is turned on, so the test also checks that
    // an already open second window gets the panel.
    GameScreen *audience = driver->screen().openAudience();
    ASSERT_NE(audience, nullptr);
    ASSERT_NE(panelOn(driver->screen()), nullptr);
    ASSERT_NE(panelOn(*audience), nullptr);
    EXPECT_FALSE(panelOn(driver->screen())->isVisible());
    EXPECT_FALSE(phones->on());

    chooseFromClassMenu(QStringLiteral("휴대폰으로 참가 켜기"));
    ASSERT_TRUE(phones->on());
    // The port is kept so that the same port can be checked as closed after phone mode is switched
    // off.
    const quint16 port = phones->server().port();
    EXPECT_TRUE(reachable(port));
    // The server binds to the one chosen address, not to every interface.
    EXPECT_EQ(phones->server().address(), QHostAddress(QHostAddress::LocalHost)) << "only the chosen address";
    // The same checks run on both windows, and each failure message names the screen it came from.
    for (GameScreen *screen : {&driver->screen(), audience}) {
        JoinPanel *panel = panelOn(*screen);
        EXPECT_TRUE(panel->isVisible()) << screen->screen()->name().toStdString();
        EXPECT_EQ(panel->addressLabel()->text(), QStringLiteral("http://127.0.0.1:%1").arg(port));
        EXPECT_TRUE(panel->codeLabel()->text().contains(phones->code()));
        EXPECT_EQ(phones->reachHint(), ReachHint::ThisComputerOnly);
        EXPECT_TRUE(panel->reachLabel()->isVisible()) << "127.0.0.1 is this computer's alone";
        JoinStrip *strip = screen->findChild<JoinStrip *>();
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(strip->isVisible()) << "the corner strip, on the audience window too";
        EXPECT_TRUE(strip->text().contains(phones->code()));
    }

    // While a game runs the board is the players', on both windows.
    driver->chooseQuestion(0);
    // Once a game runs, both panels hide even though phone mode stays on.
    driver->start();
    ASSERT_EQ(driver->play().state(), GameState::Ing);
    EXPECT_FALSE(panelOn(driver->screen())->isVisible());
    EXPECT_FALSE(panelOn(*audience)->isVisible());
    // Answering the current tile each time drives the game to its end; the loop stops as soon as
    // the state leaves Ing.
    while (driver->play().state() == GameState::Ing)
        driver->session().answer(driver->play().currentTile());
    EXPECT_FALSE(panelOn(*audience)->isVisible()) << "the finished board stays in view";

    chooseFromClassMenu(QStringLiteral("휴대폰 참가 끄기"));
    EXPECT_FALSE(phones->on());
    // After switching off, the port that was open before refuses connections.
    EXPECT_FALSE(reachable(port)) << "no longer listening";
    EXPECT_FALSE(panelOn(driver->screen())->isVisible());
    EXPECT_FALSE(panelOn(*audience)->isVisible());
    EXPECT_FALSE(audience->findChild<JoinStrip *>()->isVisible());
}

// The panel counts the phones connected now, and the seats kept for phones that have
// gone apart. Before the first game nobody has a place: it lists who joined; after a
// game, that game's places and points.
TEST_F(PhonesOnScreens, ThePanelCountsConnectedPhonesAndPlacesNobodyBeforeTheFirstGame)
{
    chooseFromClassMenu(QStringLiteral("휴대폰으로 참가 켜기"));
    ASSERT_TRUE(phones->on());
    PhoneRoom &room = phones->room();
    QList<int> seats;
    for (const char *name : {"철수", "영희", "민수"}) {
        // All three join from one address with the room's own code; each result carries the seat
        // number that is kept for later calls.
        const PhoneRoom::Join joined = room.join(QStringLiteral("10.0.0.9"), room.code(), QString::fromUtf8(name), -1);
        ASSERT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined);
        seats.append(joined.player);
    }
    // The second player leaves, so the label counts 2 phones connected and 1 seat kept, while the
    // standings still list all three names in joining order.
    room.seatLeft(seats.at(1));
    JoinPanel *panel = panelOn(driver->screen());
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->joinedLabel()->text(), QStringLiteral("참가한 휴대폰 2대 · 연결이 끊긴 휴대폰 1대"));
    EXPECT_EQ(panel->standingsLabel()->text(), QStringLiteral("철수 · 영희 · 민수")) << "no places before a game";

    driver->chooseQuestion(0);
    driver->start();
    ASSERT_EQ(driver->play().state(), GameState::Ing);
    // Only the first seat answers through the room, so it ends with 1 point and the other two with
    // 0. The two zeros share place 2, giving 1, 2, 2.
    room.answer(seats.at(0), room.round(), driver->play().currentTile());
    while (driver->play().state() == GameState::Ing)
        driver->session().answer(driver->play().currentTile());
    // The panel stays hidden after a finished game until the operator asks for it from the class
    // menu.
    chooseFromClassMenu(QStringLiteral("휴대폰 참가 안내 크게 보기"));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->standingsLabel()->text().split(u'\n'),
              (QStringList{QStringLiteral("1위 철수  1점"), QStringLiteral("2위 영희  0점"),
                           QStringLiteral("2위 민수  0점")}));
}

TEST_F(PhonesOnScreens, APortInUseGivesAnotherPortAndSaysSo)
{
    // Another program holds the port tried first. The test owns that port rather
    // than the usual one, which other tests running beside it may hold and free.
    QTcpServer other;
    // Ports near the top leave no next one to try.
    do {
        other.close();
        // Listening on port 0 lets the system pick a free port, and close() at the top of the loop
        // drops the previous pick before the next try.
        ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    } while (other.serverPort() > 0xFFFF - PhoneServer::kPortsTried);
    const quint16 held = other.serverPort();
    // The server's first try is the held port, which fails, so it must move on. The notice then
    // names both the port it tried and the port it got.
    phones->setFirstPort(held);
    chooseFromClassMenu(QStringLiteral("휴대폰으로 참가 켜기"));
    ASSERT_TRUE(phones->on());
    EXPECT_NE(phones->server().port(), held);
    EXPECT_TRUE(phones->notice().contains(QString::number(held)));
    EXPECT_TRUE(phones->notice().contains(QString::number(phones->server().port())));
    EXPECT_TRUE(reachable(phones->server().port()));
}

// Changing the address while phones are on: one that cannot be opened is said and
// changes nothing, the old address listening on its port; one that opens is moved to.
TEST_F(PhonesOnScreens, AnAddressThatCannotBeOpenedIsSaidAndTheOldOneGoesOnListening)
{
    const QHostAddress here(QHostAddress::LocalHost);
    const QHostAddress held(QStringLiteral("127.0.0.2"));
    const QHostAddress free(QStringLiteral("127.0.0.3"));
    // Three loopback addresses are offered: the one first chosen, one whose port will be taken,
    // and one that is left free.
    phones->setAddresses([=] { return QList<NetworkAddress>{{here, {}}, {held, {}}, {free, {}}}; });
    phones->setFirstPort(0);
    chooseFromClassMenu(QStringLiteral("휴대폰으로 참가 켜기"));
    ASSERT_TRUE(phones->on());
    ASSERT_EQ(phones->server().address(), here);
    const quint16 port = phones->server().port();
    const QString page = phones->pageAddress();
    const auto chooseFromAddressMenu = [this](const QHostAddress &address) {
        QMenu *choice = nullptr;
        for (QAction *action : driver->screen().classControls().menu()->actions())
            choice = action->text() == QStringLiteral("휴대폰이 접속할 주소") ? action->menu() : choice;
        ASSERT_NE(choice, nullptr);
        QAction *item = nullptr;
        for (QAction *action : choice->actions())
            item = action->text().startsWith(address.toString() + QLatin1Char(' ')) ? action : item;
        ASSERT_NE(item, nullptr) << address.toString().toStdString();
        item->trigger();
    };

    // Another program holds the port on 127.0.0.2, and it is the last port there is.
    QTcpServer other;
    ASSERT_TRUE(other.listen(held, 0xFFFF) || other.serverError() == QAbstractSocket::AddressInUseError);
    // Starting at 65535 leaves no later port to try, so opening on the held address must fail.
    phones->setFirstPort(0xFFFF);
    chooseFromAddressMenu(held);
    // The failed switch leaves everything as it was: the server is still on, on the first address
    // and its old port. The failed address is neither chosen nor written to the settings file.
    EXPECT_TRUE(phones->on());
    EXPECT_EQ(phones->server().address(), here);
    EXPECT_EQ(phones->server().port(), port);
    EXPECT_TRUE(reachable(port));
    EXPECT_EQ(phones->chosenAddress(), here) << "the address that failed is not kept";
    EXPECT_NE(loadSettings(folder.file(kSettingsFileName)).value(QStringLiteral("PhoneAddress")), held.toString());
    auto *box = driver->screen().findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr) << "the operator is told";
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains(held.toString())) << box->text().toStdString();
    // The message names both the address that failed and the page address phones can still use.
    EXPECT_TRUE(box->text().contains(page)) << box->text().toStdString();
    box->close();
    // Pending deletions are run so the closed box is gone before the final check expects no
    // message box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    phones->setFirstPort(0);
    // With the first port back at 0 the free address opens, and the server moves there with no
    // message.
    chooseFromAddressMenu(free);
    EXPECT_TRUE(phones->on());
    EXPECT_EQ(phones->server().address(), free);
    EXPECT_EQ(phones->chosenAddress(), free);
    EXPECT_EQ(driver->screen().findChild<QMessageBox *>(), nullptr) << "nothing to say";
}

TEST_F(PhonesOnScreens, TheChosenAddressIsKeptForTheNextRun)
{
    const QList<NetworkAddress> two{{QHostAddress(QStringLiteral("127.0.0.2")), u"이더넷"_qs},
                                    {QHostAddress(QHostAddress::LocalHost), {}}};
    // The address shares the settings file with the sound, which must survive its write.
    ASSERT_TRUE(saveSettings(folder.file(kSettingsFileName), {{QStringLiteral("Sound"), QStringLiteral("Off")}}).ok);
    PhoneMode first(driver->session(), folder.file(kSettingsFileName), [two] { return two; });
    // With nothing kept yet, the first address in the provider's list is chosen.
    EXPECT_EQ(first.chosenAddress(), two.at(0).address) << "the first network when nothing is kept";
    first.chooseAddress(two.at(1).address);
    // A new phone mode on the same settings file reads back the address chosen before.
    PhoneMode next(driver->session(), folder.file(kSettingsFileName), [two] { return two; });
    EXPECT_EQ(next.chosenAddress(), two.at(1).address);
    PhoneMode elsewhere(driver->session(), folder.file(kSettingsFileName), [] {
        return QList<NetworkAddress>{{QHostAddress(QStringLiteral("192.168.0.23")), u"Wi-Fi"_qs}};
    });
    EXPECT_EQ(elsewhere.chosenAddress(), QHostAddress(QStringLiteral("192.168.0.23")))
        << "a kept address this computer no longer has is passed over";
    EXPECT_EQ(loadSettings(folder.file(kSettingsFileName)).value(QStringLiteral("Sound")), QStringLiteral("Off"));
}

TEST_F(PhonesOnScreens, TheScoreboardListsThePlayersBesideTheTeamsOnBothWindows)
{
    GameScreen *audience = driver->screen().openAudience();
    ASSERT_NE(audience, nullptr);
    // Teams are set before phones join. The joins below pass 1 as their last argument, and that 1
    // shows up as each row's team.
    driver->session().teams().setTeams({QStringLiteral("사랑"), QStringLiteral("믿음")});
    chooseFromClassMenu(QStringLiteral("휴대폰으로 참가 켜기"));
    ASSERT_TRUE(phones->on());
    PhoneRoom &room = phones->room();
    for (const char *name : {"<b>철수</b>", "영희", "민수"})
        ASSERT_EQ(room.join(QStringLiteral("10.0.0.9"), room.code(), QString::fromUtf8(name), 1).outcome,
                  PhoneRoom::JoinOutcome::Joined);
    // Phones are switched off before the scoreboard is shown, to check that seats and their points
    // outlive phone mode.
    chooseFromClassMenu(QStringLiteral("휴대폰 참가 끄기"));

    // Shown after the phones are off: the seats and their points stay.
    ASSERT_TRUE(driver->session().teams().showScoreboard());
    for (GameScreen *screen : {&driver->screen(), audience}) {
        SCOPED_TRACE(screen->screen()->name().toStdString());
        ScoreboardView *board = screen->classControls().scoreboard();
        ASSERT_TRUE(board->isVisible());
        auto *column = board->findChild<PlayerPointsView *>();
        ASSERT_NE(column, nullptr);
        EXPECT_TRUE(column->isVisible());
        // The player column must lie wholly inside the scoreboard, beside the team bars rather
        // than spilling past the board's edge.
        EXPECT_TRUE(board->rect().contains(column->geometry()));
        const QList<PlayerPointsView::Row> rows = column->rows();
        ASSERT_EQ(rows.size(), 3);
        EXPECT_EQ(rows.at(0).nickname, QStringLiteral("<b>철수</b>")) << "plain text, as typed";
        for (const PlayerPointsView::Row &row : rows) {
            EXPECT_TRUE(row.place.isEmpty()) << "no game yet: nobody is placed";
            EXPECT_TRUE(row.points.isEmpty()) << "no game yet: no 0점 reads as a result";
            EXPECT_EQ(row.team, 1);
        }
    }
    // When this environment variable is set, a picture of the audience window is saved to the path
    // it holds.
    if (qEnvironmentVariableIsSet("KORVANEL_SHOT"))
        audience->grab().save(qEnvironmentVariable("KORVANEL_SHOT"));
}

// While phone mode is on a strip in the corner keeps the address and the code in
// view; the big panel gives way to the board when the class studies or plays, and
// comes back on a click of the strip or from the class menu. Clicks and hit tests
// are at window points, on both games' screens.
TEST(PhoneJoinStrip, TheClassStudiesTheBoardAndTheStripBringsThePanelBack)
{
    // Both game modes run the same steps, each with its own folder, driver and phone mode, so one
    // pass leaves nothing behind for the next.
    for (GameMode mode : {GameMode::Verse, GameMode::Name}) {
        SCOPED_TRACE(mode == GameMode::Verse ? "성경구절" : "인명지명");
        TestFolder folder;
        ScreenDriver driver(mode);
        // Boxes 0 and 1 are filled in both tables because the test later chooses questions 0 and
        // 1.
        for (int box : {0, 1}) {
            driver.globals.verseTable[box] = {"가 나 다", "책", "1", "2"};
            driver.globals.nameTable[box] = QStringLiteral("아브라함;이삭;야곱;");
        }
        PhoneMode phones(driver.session(), folder.file(kSettingsFileName), [] {
            return QList<NetworkAddress>{{QHostAddress(QHostAddress::LocalHost), {}}};
        });
        phones.setFirstPort(0);
        attachPhones(driver.screen(), phones);
        GameScreen &screen = driver.screen();
        JoinPanel *panel = screen.findChild<JoinPanel *>();
        JoinStrip *strip = screen.findChild<JoinStrip *>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(strip, nullptr);
        // Before phone mode is on, the strip is already a child of the screen but is hidden.
        EXPECT_FALSE(strip->isVisible()) << "nothing to join while phone mode is off";

        ASSERT_TRUE(phones.switchOn());
        EXPECT_TRUE(panel->isVisible()) << "turned on, the class needs the code";
        ASSERT_TRUE(strip->isVisible());
        EXPECT_TRUE(strip->text().contains(phones.pageAddress()));
        EXPECT_TRUE(strip->text().contains(phones.code()));
        // Where the geometry puts it, on top there, and over nothing the class uses.
        const QRect stripRect(strip->mapTo(&screen, QPoint(0, 0)), strip->size());
        // The strip's geometry comes from the layout turning the screen geometry's joinStrip
        // corner into pixels.
        EXPECT_EQ(strip->geometry(), QRect(screen.layout().toPixelPoint(screen.screenGeometry().joinStrip.left,
                                                                        screen.screenGeometry().joinStrip.top),
                                           strip->size()));
        EXPECT_EQ(driver.widgetAt(stripRect.center()), strip);
        // Every visible direct child of the surface other than the strip is checked for overlap,
        // and a failure names the widget's class and object name.
        for (QWidget *control : screen.surface()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control == strip || !control->isVisible())
                continue;
            const QRect controlRect(control->mapTo(&screen, QPoint(0, 0)), control->size());
            EXPECT_FALSE(controlRect.intersects(stripRect))
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }

        // Choosing a question lays the board open; the strip stays.
        driver.chooseQuestion(0);
        ASSERT_EQ(driver.play().state(), GameState::Ready);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(strip->isVisible());
        // The hit test at the first caption finds the caption itself, so neither the panel nor the
        // strip covers the open board.
        EXPECT_EQ(driver.widgetAt(driver.centreOf(screen.board().caption(0))), screen.board().caption(0));
        // A click on the strip brings the panel back, a second puts it away.
        driver.clickAt(stripRect.center());
        EXPECT_TRUE(panel->isVisible());
        driver.clickAt(stripRect.center());
        EXPECT_FALSE(panel->isVisible());

        // Asked for from the class menu; Page Down starts the game with the board open.
        driver.click(screen.classControls().classSwitch());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction *item = nullptr;
        for (QAction *action : menu->actions())
            item = action->text() == QStringLiteral("휴대폰 참가 안내 크게 보기") ? action : item;
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        EXPECT_TRUE(panel->isVisible());
        // Page Down starts the game while the panel is up, and the panel gives way to the board.
        driver.press(Qt::Key_PageDown);
        ASSERT_EQ(driver.play().state(), GameState::Ing);
        EXPECT_FALSE(panel->isVisible()) << "Page Down";

        // A finished game leaves its board in view until the panel is asked for.
        while (driver.play().state() == GameState::Ing)
            driver.answerMovingTile();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(strip->isVisible());
        driver.chooseQuestion(1);
        driver.clickAt(stripRect.center());
        ASSERT_TRUE(panel->isVisible());
        // Starting a game hides the panel, but a click on the strip can still bring it up during
        // play.
        driver.start();
        ASSERT_EQ(driver.play().state(), GameState::Ing);
        EXPECT_FALSE(panel->isVisible()) << "START";
        driver.clickAt(stripRect.center());
        EXPECT_TRUE(panel->isVisible()) << "asked for during a game";
        // Switching off hides both the panel and the strip, whichever was showing.
        phones.switchOff();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_FALSE(strip->isVisible());
    }
}

TEST_F(PhonesOnScreens, TheAddressMenuNamesEachNetworkBesideItsAddress)
{
    const QList<NetworkAddress> networks{{QHostAddress(QStringLiteral("192.168.0.23")), u"Wi-Fi (wlp2s0)"_qs},
                                         {QHostAddress(QStringLiteral("10.0.0.5")), u"이더넷 2"_qs},
                                         {QHostAddress(QStringLiteral("172.16.0.9")), QString()},
                                         {QHostAddress(QHostAddress::LocalHost), QString()}};
    // A screen of its own, attached to phones on these networks.
    driver.reset();
    phones.reset();
    driver = std::make_unique<ScreenDriver>(GameMode::Verse);
    phones =
        std::make_unique<PhoneMode>(driver->session(), folder.file(kSettingsFileName), [networks] { return networks; });
    attachPhones(driver->screen(), *phones);
    driver->click(driver->screen().classControls().classSwitch());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QMenu *choice = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == u"휴대폰이 접속할 주소"_qs)
            choice = action->menu();
    ASSERT_NE(choice, nullptr);
    QStringList items;
    for (QAction *action : choice->actions())
        items.append(action->text() + (action->isChecked() ? u" [v]"_qs : QString()));
    // A named network reads as its address, two spaces, a dot, two spaces and its name. A nameless
    // one shows just its address, and loopback gets its own suffix. The first item is checked
    // because nothing was kept.
    EXPECT_EQ(items, (QStringList{u"192.168.0.23  ·  Wi-Fi (wlp2s0) [v]"_qs, u"10.0.0.5  ·  이더넷 2"_qs,
                                  u"172.16.0.9"_qs, u"127.0.0.1 (이 노트북에서만)"_qs}));
    // The popup opened above is closed so it does not stay up when the fixture tears down.
    menu->close();
}

// The wrong child took a name: the class menu lists the names seated now, and a
// click frees one. The phone goes back to the names (tests/services/phone).
TEST_F(PhonesOnScreens, TheClassMenuFreesANameTheWrongChildTook)
{
    // Opens the class menu and returns its submenu for freeing names. When there is no submenu it
    // closes the popup and returns null; when there is one, the popup is left open for the test to
    // click.
    const auto freeNameMenu = [this]() -> QMenu * {
        driver->click(driver->screen().classControls().classSwitch());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return nullptr;
        QMenu *names = nullptr;
        for (QAction *action : menu->actions())
            names = action->text() == u"이름 풀어 주기"_qs ? action->menu() : names;
        if (!names)
            menu->close();
        return names;
    };
    EXPECT_EQ(freeNameMenu(), nullptr) << "no roster, no name to free";

    // Of the three roster entries only children 4 and 9 join below, so child 11 must not show up
    // in the menu.
    phones->setRoster({{4, u"이서연"_qs}, {9, u"김&민준"_qs}, {11, u"박지호"_qs}});
    PhoneRoom &room = phones->room();
    QSignalSpy seated(phones.get(), &PhoneMode::childSeated);
    for (const qint64 child : {4, 9})
        ASSERT_EQ(room.joinAs(u"10.0.0."_qs + QString::number(child), room.code(), child, -1).outcome,
                  PhoneRoom::JoinOutcome::Joined);
    // Each joinAs emits childSeated once, and the second emission carries child 9.
    ASSERT_EQ(seated.size(), 2) << "each child seated by name is told, for the day's attendance";
    EXPECT_EQ(seated.at(1).at(0).toLongLong(), 9);
    QMenu *names = freeNameMenu();
    ASSERT_NE(names, nullptr);
    QStringList items;
    for (QAction *action : names->actions())
        items.append(action->text());
    // QAction treats & as a mnemonic marker, so the ampersand in the name appears doubled in the
    // item text.
    EXPECT_EQ(items, (QStringList{u"김&&민준"_qs, u"이서연"_qs})) << "seated ones only, in the roster's order";

    // Opened as the teacher opens it, and one click on a name.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The click goes to the submenu's own item in the open class menu, as a pointer would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(names->menuAction()).center());
    // The list pops up from the menu's own timer.
    ASSERT_TRUE(QTest::qWaitFor([names] { return names->isVisible(); }, 2000));
    // The picture is wide enough for the menu and submenu side by side. The submenu is drawn at
    // the height of its parent item, and the picture is saved beside the test binary.
    QPixmap picture(menu->width() + names->width(), qMax(menu->height(), names->height()));
    picture.fill(Qt::transparent);
    menu->render(&picture);
    names->render(&picture, QPoint(menu->width(), menu->actionGeometry(names->menuAction()).top()));
    picture.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"class-menu-free-name.png"_qs));
    // The second item, the name for child 4, is clicked. That frees child 4's seat, while child 9
    // stays seated and is then the only seated child.
    QTest::mouseClick(names, Qt::LeftButton, {}, names->actionGeometry(names->actions().at(1)).center());
    EXPECT_EQ(room.seatOfChild(4), -1);
    EXPECT_GE(room.seatOfChild(9), 0);
    EXPECT_EQ(phones->seatedChildren().size(), 1);
}
