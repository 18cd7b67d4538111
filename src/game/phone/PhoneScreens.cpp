#include "game/phone/PhoneScreens.h"

#include "game/AudienceLink.h"
#include "game/ClassControls.h"
#include "game/GameScreen.h"
#include "game/ScoreboardView.h"
#include "game/phone/EachOnOwnShow.h"
#include "game/phone/EachOnOwnViews.h"
#include "game/phone/FreeNameMenu.h"
#include "game/phone/JoinPanelRequest.h"
#include "game/phone/PhonePanelView.h"
#include "game/phone/PlayerPointsView.h"
#include "geometry/ScreenLook.h"
#include "play/EachOnOwnPlay.h"
#include "play/GameSession.h"
#include "play/ModeRules.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneMode.h"
#include "toolkit/PictureBox.h"

#include <QMenu>
#include <QMessageBox>

namespace {

void addPanel(GameScreen &screen, PhoneMode &phones, JoinPanelRequest &request)
{
    new PhonePanelView(screen.surface(), screen.layout(), screen.screenGeometry(), screen.session(), phones, request,
                       &screen);
}

// The players' own points beside the teams' bars, whenever the scoreboard shows:
// they stay after phone mode is switched off, as the seats do.
void addPlayerPoints(GameScreen &screen, PhoneMode &phones)
{
    auto *column = new PlayerPointsView;
    screen.classControls().scoreboard()->setSideColumn(column);
    const auto refresh = [column, &phones] { column->setPlayers(phones.standings(), phones.gamePlayed()); };
    QObject::connect(&phones, &PhoneMode::changed, column, refresh);
    QObject::connect(&screen.session().teams(), &TeamBoard::scoreboardShownChanged, column, refresh);
    QObject::connect(&screen.session().play(), &GamePlay::stateChanged, column, refresh);
    refresh();
}

void addPhoneViews(GameScreen &screen, PhoneMode &phones, JoinPanelRequest &request, EachOnOwnShow &show)
{
    addPanel(screen, phones, request);
    addPlayerPoints(screen, phones);
    new EachOnOwnViews(screen, show, phones.room());
}

// A click or a typed number on a tile, each on their own, answers for no one: the
// board says so once a game, whichever play follows the game now.
void followBoardAnswers(PhoneMode &phones, EachOnOwnShow &show)
{
    const auto follow = [&show](EachOnOwnPlay *play) {
        if (play)
            QObject::connect(play, &EachOnOwnPlay::boardAnswerIgnored, &show, &EachOnOwnShow::tellBoardAnswerIgnored);
    };
    QObject::connect(&phones, &PhoneMode::eachOnOwnPlayChanged, &show, follow);
    follow(phones.eachOnOwnPlay());
}

void warn(GameScreen &screen, const QString &text)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("휴대폰으로 참가"), text, QMessageBox::Ok, &screen);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The address with its network's name beside it, as the system names the network.
QString addressMenuText(const QHostAddress &address, const QString &network)
{
    if (address.isLoopback())
        return address.toString() + QStringLiteral(" (이 노트북에서만)");
    return network.isEmpty() ? address.toString() : address.toString() + QStringLiteral("  ·  ") + network;
}

void switchOn(GameScreen &screen, PhoneMode &phones)
{
    if (!phones.switchOn())
        warn(screen, phones.notice());
}

// While phone mode is on the phones move with the address; one that cannot be
// opened leaves them where they are, and the operator is told.
void chooseAddress(GameScreen &screen, PhoneMode &phones, const QHostAddress &address)
{
    const QString before = phones.pageAddress();
    QString why;
    if (phones.chooseAddress(address, &why))
        return;
    warn(screen, QStringLiteral("%1 주소로 바꿀 수 없어서 휴대폰은 지금처럼 %2 에서 접속합니다.\n%3")
                     .arg(address.toString(), before, why));
}

// 모두 각자 is chosen between games; the list of the last such game comes back until
// the next game starts.
void addEachOnOwnItems(QMenu &menu, GameScreen &screen, PhoneMode &phones, EachOnOwnShow &show)
{
    if (phones.on()) {
        QAction *each =
            menu.addAction(QStringLiteral("모두 각자"), &phones, [&phones](bool on) { phones.setEachOnOwn(on); });
        each->setCheckable(true);
        each->setChecked(phones.eachOnOwn());
        each->setEnabled(screen.session().play().state() != GameState::Ing);
    }
    if (show.canShowHardestAgain())
        menu.addAction(modeRules(show.listMode()).look->hardestMenuItem.toString(), &show,
                       [&show] { show.showHardestAgain(); });
}

void addMenuItems(QMenu &menu, GameScreen &screen, PhoneMode &phones, JoinPanelRequest &request, EachOnOwnShow &show)
{
    if (phones.on()) {
        menu.addAction(QStringLiteral("휴대폰 참가 안내 크게 보기"), &request, &JoinPanelRequest::ask);
        menu.addAction(QStringLiteral("휴대폰 참가 끄기"), &phones, &PhoneMode::switchOff);
    } else
        menu.addAction(QStringLiteral("휴대폰으로 참가 켜기"), &phones,
                       [&screen, &phones] { switchOn(screen, phones); });

    const QList<NetworkAddress> addresses = phones.addresses();
    if (addresses.size() > 1) {
        QMenu *choice = menu.addMenu(QStringLiteral("휴대폰이 접속할 주소"));
        const QHostAddress chosen = phones.chosenAddress();
        for (const NetworkAddress &entry : addresses) {
            const QHostAddress address = entry.address;
            QAction *item = choice->addAction(addressMenuText(address, entry.network), &phones,
                                              [&screen, &phones, address] { chooseAddress(screen, phones, address); });
            item->setCheckable(true);
            item->setChecked(address == chosen);
        }
    }
    addFreeNameMenu(menu, phones);
    addEachOnOwnItems(menu, screen, phones, show);
    if (screen.session().teams().on() && !phones.eachOnOwn()) {
        QAction *everyone = menu.addAction(QStringLiteral("휴대폰: 팀 차례 없이 모두 답하기"), &phones,
                                           [&phones](bool on) { phones.setEveryoneAnswers(on); });
        everyone->setCheckable(true);
        everyone->setChecked(phones.everyoneAnswers());
    }
}

} // namespace

void attachPhones(GameScreen &screen, PhoneMode &phones)
{
    // One request for the operator's screen and the audience window.
    auto *request = new JoinPanelRequest(screen.session().play(), phones, &screen);
    auto *show = new EachOnOwnShow(phones.room().eachOnOwn().game(), screen.session().play(), &screen);
    followBoardAnswers(phones, *show);
    addPhoneViews(screen, phones, *request, *show);
    screen.classControls().addMenuItems(
        [&screen, &phones, request, show](QMenu &menu) { addMenuItems(menu, screen, phones, *request, *show); });
    if (AudienceLink *link = screen.audienceLink()) {
        QObject::connect(link, &AudienceLink::openChanged, &screen, [&screen, &phones, request, show](bool open) {
            if (open && screen.audience())
                addPhoneViews(*screen.audience(), phones, *request, *show);
        });
    }
}
