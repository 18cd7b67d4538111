/*
 * Drives the operator's game screen with phone mode on, to check how the class menu switches
 * between the board's own game and the game played each on their own. The fixture puts one
 * laptop-sized offscreen screen in place and builds a ScreenDriver for the verse game with one
 * verse. It also builds a PhoneMode whose address list holds only the local host, attaches it to
 * the screen and switches it on. The helpers open the class menu by clicking the class switch,
 * then find an item by its text among the active popup's actions. The tests read the play, the
 * room's mode and the team line to see what each choice and each switch-off leaves behind.
 */
#include "OffscreenScreens.h"
#include "ScreenDriver.h"
#include "TestFolder.h"
#include "data/SettingsFile.h"
#include "game/ClassControls.h"
#include "game/ClassSwitch.h"
#include "game/GameScreen.h"
#include "game/phone/PhoneScreens.h"
#include "play/EachOnOwnGame.h"
#include "play/EachOnOwnPlay.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneMode.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// An operator's screen with phones on this computer alone, switched on.
class EachOnOwnOnScreens : public testing::Test {
  protected:
    EachOnOwnOnScreens()
    {
        // One 1366 x 768 offscreen screen serves the whole test; the destructor puts the desktop
        // screen back so later tests see the usual one.
        EXPECT_TRUE(setOffscreenScreens({OffscreenScreen{QStringLiteral("laptop"), QRect(0, 0, 1366, 768)}}));
        driver = std::make_unique<ScreenDriver>(GameMode::Verse);
        // Question 0 of the verse table gets a three-word verse, so chooseQuestion(0) in the tests
        // has a board to deal.
        driver->globals.verseTable[0] = {"가 나 다", "책", "1", "2"};
        // The lambda is the address list PhoneMode is given: the local host alone, with an empty
        // second member.
        phones = std::make_unique<PhoneMode>(driver->session(), folder.file(kSettingsFileName), [] {
            return QList<NetworkAddress>{{QHostAddress(QHostAddress::LocalHost), {}}};
        });
        attachPhones(driver->screen(), *phones);
        phones->setFirstPort(0);
        EXPECT_TRUE(phones->switchOn());
    }
    ~EachOnOwnOnScreens() override
    {
        // The driver and its screen go before the phones attached to them. The deleteLater calls
        // still queued are then run, so no widget outlives the fixture before the desktop screen
        // comes back.
        driver.reset();
        phones.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setOffscreenScreens({desktopScreen()});
    }

    // The class menu's item named `text`, as it pops up now; null when it is not there.
    QAction *classMenuItem(const QString &text)
    {
        // Each call clicks the class switch anew, so the menu reflects the state at that moment,
        // for example an item greyed while a game runs.
        driver->click(driver->screen().classControls().classSwitch());
        // The menu is found as the active popup; if the click opened none, null is returned and
        // there is nothing to close.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return nullptr;
        // Every action is scanned; with duplicate texts the last match wins.
        QAction *item = nullptr;
        for (QAction *action : menu->actions())
            item = action->text() == text ? action : item;
        // A missing item closes the menu here, so a caller has a menu to close only when an item
        // came back.
        if (!item)
            menu->close();
        return item;
    }
    void chooseFromClassMenu(const QString &text)
    {
        // A failed ASSERT in this void helper returns from the helper only, so the test body
        // carries on after a missing or greyed item.
        QAction *item = classMenuItem(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        ASSERT_TRUE(item->isEnabled()) << text.toStdString();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A real mouse click at the item's centre, so the choice goes through the menu as the
        // operator would make it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    void closeMenu()
    {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }

    // Holds the settings file given to PhoneMode; declared first, so it is destroyed after the
    // driver and the phones.
    TestFolder folder;
    std::unique_ptr<ScreenDriver> driver;
    std::unique_ptr<PhoneMode> phones;
};

} // namespace

TEST_F(EachOnOwnOnScreens, TheClassMenuChoosesItBetweenGamesAndThePlayFollowsIt)
{
    EXPECT_EQ(phones->eachOnOwnPlay(), nullptr);
    chooseFromClassMenu(QStringLiteral("모두 각자"));
    ASSERT_TRUE(phones->eachOnOwn());
    ASSERT_NE(phones->eachOnOwnPlay(), nullptr);
    EXPECT_EQ(phones->room().mode(), PhoneRoom::Mode::EachOnOwn);
    // Once 모두 각자 is chosen, the board's play reports that its words come from outside.
    EXPECT_TRUE(driver->play().wordsFromOutside());

    driver->chooseQuestion(0);
    driver->start();
    const EachOnOwnGame &game = phones->room().eachOnOwn().game();
    ASSERT_TRUE(game.running()) << "START starts the game played each on their own";
    // The tile the board moves is the each-on-own game's word tile, so the board and the phones
    // show the same word.
    EXPECT_EQ(driver->play().movingTile(), game.wordTile());
    QAction *each = classMenuItem(QStringLiteral("모두 각자"));
    ASSERT_NE(each, nullptr);
    EXPECT_FALSE(each->isEnabled()) << "not while a game runs";
    closeMenu();

    // Switched off during the game, it stays to the game's end.
    phones->setEachOnOwn(false);
    // Switching off mid-game leaves the play and the room's mode in place until the game is
    // stopped and the board play halted and reset.
    EXPECT_NE(phones->eachOnOwnPlay(), nullptr);
    EXPECT_EQ(phones->room().mode(), PhoneRoom::Mode::EachOnOwn);
    // Stop, halt and reset in this order; only after reset does the play go back to the board and
    // the room to Everyone.
    phones->room().eachOnOwn().game().stop();
    driver->play().halt();
    driver->play().reset();
    EXPECT_EQ(phones->eachOnOwnPlay(), nullptr) << "between games the play is the board's again";
    EXPECT_EQ(phones->room().mode(), PhoneRoom::Mode::Everyone);
    EXPECT_FALSE(driver->play().wordsFromOutside());

    // Phone mode off: the board's own game, whatever was chosen.
    phones->setEachOnOwn(true);
    EXPECT_NE(phones->eachOnOwnPlay(), nullptr);
    phones->switchOff();
    EXPECT_EQ(phones->eachOnOwnPlay(), nullptr);
    // After switchOff the item is absent, so classMenuItem closes the menu itself and returns
    // null; closeMenu then finds no popup.
    EXPECT_EQ(classMenuItem(QStringLiteral("모두 각자")), nullptr) << "offered while phones are on";
    closeMenu();
}

// With teams, the team line names what the class plays, as every phone does.
TEST_F(EachOnOwnOnScreens, WithTeamsTheTeamLineSaysEveryChildAnswersOnTheirOwn)
{
    // Two teams, so the team line starts on the first team's turn.
    driver->session().teams().setTeams({QStringLiteral("사랑팀"), QStringLiteral("믿음팀")});
    QLabel *line = driver->screen().classControls().teamTurn();
    EXPECT_EQ(line->text(), QStringLiteral("사랑팀 차례"));
    chooseFromClassMenu(QStringLiteral("모두 각자"));
    ASSERT_EQ(phones->room().mode(), PhoneRoom::Mode::EachOnOwn);
    EXPECT_EQ(line->text(), QStringLiteral("모두 각자 풀어요"));

    // Every phone answering at once is the class playing together.
    phones->setEachOnOwn(false);
    // Everyone answering gives the together text. When each-on-own is switched back on while
    // everyone still answers, the each-on-own text shows again.
    phones->setEveryoneAnswers(true);
    EXPECT_EQ(line->text(), QStringLiteral("모두 함께 풀어요"));
    phones->setEachOnOwn(true);
    EXPECT_EQ(line->text(), QStringLiteral("모두 각자 풀어요"));
    // Phone mode off: the teams take turns again.
    phones->switchOff();
    // switchOff brings back the first team's turn, the same text as before any choice.
    EXPECT_EQ(line->text(), QStringLiteral("사랑팀 차례"));
}
