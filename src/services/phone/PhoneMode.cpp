#include "services/phone/PhoneMode.h"

#include "data/QuestionFileNames.h"
#include "data/SettingsFile.h"
#include "play/EachOnOwnPlay.h"
#include "play/GameSession.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/GameRecorder.h"
#include "play/phone/PhoneGameRelay.h"
#include "play/phone/PhoneRoom.h"
#include "play/phone/RecordedGameStart.h"
#include "play/phone/SessionPhoneGame.h"
#include "services/phone/ClassRecordLink.h"
#include "services/phone/NeighbourTable.h"
#include "services/phone/NetworkAddresses.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/PhoneServer.h"
#include "services/record/RecordKeeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {
// The network phones reach the laptop on, in the settings file.
const QString kAddressSetting = QStringLiteral("PhoneAddress");
// The class made when the record has none, so that every game is kept.
const QString kFirstClassName = QStringLiteral("우리 반");
} // namespace

PhoneMode::PhoneMode(QString keptAddressPath, AddressList addresses, QObject *parent)
    : QObject(parent), m_keptAddressPath(std::move(keptAddressPath)), m_addresses(std::move(addresses)),
      m_kept(loadSettings(m_keptAddressPath).value(kAddressSetting)), m_firstPort(PhoneServer::kDefaultPort)
{
    m_clock.start();
    m_relay = std::make_unique<PhoneGameRelay>();
    // Codes and tokens guard seats: the system's random source, not a seeded one.
    m_room = std::make_unique<PhoneRoom>(
        *m_relay, [this] { return m_clock.elapsed(); }, [] { return QRandomGenerator::system()->generate(); });
    m_server = std::make_unique<PhoneServer>();
    m_link = std::make_unique<PhoneLink>(*m_server, *m_room);
    connect(m_room.get(), &PhoneRoom::playersChanged, this, &PhoneMode::changed);
    connect(m_room.get(), &PhoneRoom::childSeated, this, &PhoneMode::childSeated);
    // A code guessed at too often changes by itself: the panel and its QR code follow.
    connect(m_room.get(), &PhoneRoom::codeChanged, this, &PhoneMode::changed);
    connect(m_server.get(), &PhoneServer::firstReachFromElsewhere, this, &PhoneMode::changed);
    m_reachTimer.setInterval(5000);
    connect(&m_reachTimer, &QTimer::timeout, this, &PhoneMode::checkReach);
    connect(m_room.get(), &PhoneRoom::gameFinished, this, &PhoneMode::changed);
    // The program ending closes every phone's connection before anything else goes.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { close(PhoneLink::Farewell::ProgramEnds); });
}

PhoneMode::PhoneMode(GameSession &session, QString keptAddressPath, AddressList addresses, QObject *parent)
    : PhoneMode(std::move(keptAddressPath), std::move(addresses), parent)
{
    attach(session);
}

PhoneMode::~PhoneMode()
{
    // The seats whose phones go now change nothing anyone still follows.
    blockSignals(true);
    // The link hears the server's last words; the room outlives both.
    m_server->stop();
    m_link.reset();
    m_server.reset();
    detach();
    // The record's last words are written before the room they came from goes.
    m_recordLink.reset();
    m_recorder.reset();
    m_keeper.reset();
}

void PhoneMode::attach(GameSession &session)
{
    detach();
    m_session = &session;
    m_game = std::make_unique<SessionPhoneGame>(session);
    m_sessionConnections = {
        connect(&session.teams(), &TeamBoard::teamsChanged, this, &PhoneMode::followTeams),
        connect(&session.teams(), &TeamBoard::betweenGamesChanged, this, &PhoneMode::followTeams),
        // By then the session's parts are gone: the game behind the relay is dropped unasked.
        connect(&session, &QObject::destroyed, this, &PhoneMode::detach),
    };
    // The teams first, so that seated players whose teams stay keep them.
    followTeams();
    m_relay->follow(m_game.get());
}

void PhoneMode::detach()
{
    for (const QMetaObject::Connection &connection : m_sessionConnections)
        disconnect(connection);
    m_sessionConnections.clear();
    m_relay->follow(nullptr);
    m_game.reset();
    m_session = nullptr;
    followEachOnOwn();
}

bool PhoneMode::on() const
{
    return m_server->listening();
}

bool PhoneMode::switchOn()
{
    openRecord();
    return listen(chosenAddress(), m_firstPort);
}

void PhoneMode::openRecord()
{
    if (m_keeper || m_keptAddressPath.isEmpty())
        return;
    const QString path = QFileInfo(m_keptAddressPath).dir().filePath(questionFiles::kRecord);
    m_keeper = std::make_unique<RecordKeeper>(path);
    connect(m_keeper.get(), &RecordKeeper::failed, this, [this](RecordFault, const QString &message) {
        m_recordNotice = message;
        emit recordFailed(message);
        emit changed();
    });
    connect(m_keeper.get(), &RecordKeeper::classLoaded, this, &PhoneMode::takeClass);
    m_recorder = std::make_unique<GameRecorder>(*m_room, [this] { return m_clock.elapsed(); });
    m_recordLink = std::make_unique<ClassRecordLink>(
        *m_recorder, *m_keeper, [this] { return m_session ? recordedGameStart(*m_session) : GameStart{}; },
        [this] { return m_today(); }, [] { return QDateTime::currentMSecsSinceEpoch(); });
    connect(this, &PhoneMode::childSeated, m_recordLink.get(), &ClassRecordLink::childSeated);
    m_keeper->loadClass(kFirstClassName);
}

void PhoneMode::reloadClass()
{
    if (m_keeper)
        m_keeper->loadClass(kFirstClassName);
}

void PhoneMode::takeClass(const SchoolClass &chosen, const QList<RosterChild> &roster)
{
    QList<RosterName> names;
    for (const RosterChild &child : roster) {
        if (!child.removed)
            names.append({child.id, child.name});
    }
    m_className = chosen.name;
    m_recordLink->setClass(chosen.id);
    m_room->setRoster(names);
    emit changed();
}

bool PhoneMode::listen(const QHostAddress &address, quint16 port)
{
    const bool opened = m_server->start(address, port);
    followTeams();
    m_onSince = m_clock.elapsed();
    if (opened)
        m_reachTimer.start();
    else
        m_reachTimer.stop();
    m_lastHint = reachHint();
    emit changed();
    return opened;
}

void PhoneMode::switchOff()
{
    close(PhoneLink::Farewell::PhonesOff);
}

void PhoneMode::close(PhoneLink::Farewell why)
{
    if (!on())
        return;
    // The farewell and the close frame are handed to the system before the
    // connections are dropped, and it sends them on.
    m_link->sayGoodbye(why);
    m_server->stop();
    m_reachTimer.stop();
    followTeams();
    emit changed();
}

ReachHint PhoneMode::reachHint() const
{
    if (!on())
        return ReachHint::None;
    ReachFacts facts;
    const QHostAddress address = m_server->address();
    facts.loopback = address.isLoopback();
    const std::optional<int> prefix = networkPrefixLength(address);
    const std::optional<QList<QHostAddress>> neighbours = neighbourAddresses();
    if (prefix && neighbours)
        facts.otherDevices = devicesOnNetwork(*neighbours, address, *prefix);
    facts.reachedFromElsewhere = m_server->reachedFromElsewhere();
    facts.joined = m_room->playerCount();
    facts.onForMs = m_clock.elapsed() - m_onSince;
    return ::reachHint(facts);
}

void PhoneMode::checkReach()
{
    // Once a phone is through, the network is known to let phones through.
    if (m_room->playerCount() > 0 || m_server->reachedFromElsewhere())
        m_reachTimer.stop();
    const ReachHint hint = reachHint();
    if (hint == m_lastHint)
        return;
    m_lastHint = hint;
    emit changed();
}

QHostAddress PhoneMode::chosenAddress() const
{
    QList<QHostAddress> hosts;
    for (const NetworkAddress &entry : addresses())
        hosts.append(entry.address);
    return chooseNetworkAddress(hosts, m_kept);
}

bool PhoneMode::chooseAddress(const QHostAddress &address, QString *why)
{
    if (on()) {
        const QHostAddress before = m_server->address();
        const quint16 beforePort = m_server->port();
        if (!listen(address, m_firstPort)) {
            if (why)
                *why = notice();
            // Just let go, the old port opens again, and phones reconnect as after a hiccup.
            listen(before, beforePort);
            return false;
        }
    }
    m_kept = address.toString();
    // A write that fails keeps the choice for this run; nothing is said during a lesson.
    // Other settings in the file stay as they are.
    Settings settings = loadSettings(m_keptAddressPath);
    settings.insert(kAddressSetting, m_kept);
    saveSettings(m_keptAddressPath, settings);
    emit changed();
    return true;
}

void PhoneMode::setEveryoneAnswers(bool everyone)
{
    m_everyone = everyone;
    followTeams();
}

QString PhoneMode::pageAddress() const
{
    return m_server->pageAddress();
}

QString PhoneMode::code() const
{
    return m_room->code();
}

QString PhoneMode::notice() const
{
    return m_server->notice();
}

QStringList PhoneMode::teams() const
{
    return m_room->teams();
}

QList<int> PhoneMode::countsByTeam() const
{
    return m_room->countsByTeam();
}

int PhoneMode::keptSeatCount() const
{
    return m_room->keptSeatCount();
}

bool PhoneMode::gamePlayed() const
{
    return m_room->gamePlayed();
}

int PhoneMode::playerCount() const
{
    return m_room->playerCount();
}

QList<PlayerStanding> PhoneMode::standings() const
{
    return m_room->standings();
}

void PhoneMode::setRoster(const QList<RosterName> &names)
{
    m_room->setRoster(names);
}

QList<RosterName> PhoneMode::seatedChildren() const
{
    const QSet<qint64> seated = m_room->seatedChildren();
    QList<RosterName> children;
    for (const RosterName &child : m_room->roster()) {
        if (seated.contains(child.childId))
            children.append(child);
    }
    return children;
}

bool PhoneMode::freeChild(qint64 childId)
{
    return m_room->freeChild(childId);
}

void PhoneMode::followTeams()
{
    // Between game screens the class keeps the teams it had.
    if (!m_session)
        return;
    TeamBoard &board = m_session->teams();
    const QStringList names = board.on() ? board.teams().names() : QStringList();
    followEachOnOwn();
    const bool each = m_eachPlay != nullptr;
    if (each)
        m_room->setMode(PhoneRoom::Mode::EachOnOwn);
    else
        m_room->setMode(board.on() && !m_everyone ? PhoneRoom::Mode::TeamTurns : PhoneRoom::Mode::Everyone);
    // Only phones answer for every team at once: with phone mode off the teams take turns.
    m_session->teams().setEveryoneAnswers((m_everyone || each) && on());
    m_session->teams().setEachOnOwn(each && on());
    if (names != m_room->teams())
        m_room->setTeams(names); // announced to the panels by the room
}

void PhoneMode::setEachOnOwn(bool each)
{
    m_eachOnOwn = each;
    followTeams();
    emit changed();
}

void PhoneMode::followEachOnOwn()
{
    const bool wanted = m_eachOnOwn && m_session && on();
    if (wanted == (m_eachPlay != nullptr))
        return;
    // A game being played keeps its way: the change comes once it has ended.
    if (m_session && m_session->play().state() == GameState::Ing)
        return;
    if (wanted) {
        m_eachPlay = std::make_unique<EachOnOwnPlay>(m_room->eachOnOwn().game(), *m_session);
    } else {
        m_eachPlay.reset();
    }
    emit eachOnOwnPlayChanged(m_eachPlay.get());
}
