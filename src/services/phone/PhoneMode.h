#pragma once

#include "data/record/RecordTypes.h"
#include "play/phone/PhonePlayer.h"
#include "play/phone/RosterName.h"
#include "services/phone/NetworkAddresses.h"
#include "services/phone/PhoneLink.h"
#include "services/phone/ReachHint.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class ClassRecordLink;
class EachOnOwnPlay;
class GameRecorder;
class RecordKeeper;
class GameSession;
class PhoneGameRelay;
class PhoneRoom;
class PhoneServer;
class SessionPhoneGame;

// Players' phones for a class, switched on and off by the operator: their room,
// the server they reach and the network address it listens on, kept between runs
// in a file, and the phones' input to the game session being played. The class
// outlives a game screen: each new session is attached in turn, and the room, its
// code and seats, the server and its port stay as they were. The server listens
// only while phone mode is on; switching it off, or the program ending, closes
// every connection. Players keep their seats and points while it is off.
class PhoneMode : public QObject {
    Q_OBJECT
  public:
    using AddressList = std::function<QList<NetworkAddress>()>;

    // `keptAddressPath` is the settings file that keeps the chosen address among the
    // operator's other choices; `addresses` lists this computer's networks (a seam
    // for the tests).
    PhoneMode(QString keptAddressPath, AddressList addresses, QObject *parent = nullptr);
    // Attached to `session` from the start.
    PhoneMode(GameSession &session, QString keptAddressPath, AddressList addresses, QObject *parent = nullptr);
    ~PhoneMode() override;

    // The phones play `session` from now on, with its teams; whatever they played
    // before is left. A session that goes is left by itself.
    void attach(GameSession &session);
    // No game for the phones until the next is attached.
    void detach();
    GameSession *session() const { return m_session; }

    bool on() const;
    // False, with notice() saying why, when no port could be opened.
    bool switchOn();
    // The port tried first; the usual one unless a test must own it.
    void setFirstPort(quint16 port) { m_firstPort = port; }
    // Every phone is told the operator switched phones off, then closed.
    void switchOff();

    // This computer's addresses, each with its network's name.
    QList<NetworkAddress> addresses() const { return m_addresses(); }
    // This computer's networks as another list (a seam for the tests of the whole program).
    void setAddresses(AddressList addresses) { m_addresses = std::move(addresses); }
    QHostAddress chosenAddress() const;
    // Kept for the next run; a phone mode that is on moves to it at once. False, with
    // `why` saying so, when phone mode is on and the address cannot be opened: the
    // old address goes on listening on its port, and stays the one kept.
    bool chooseAddress(const QHostAddress &address, QString *why = nullptr);

    // In team mode the phones of the team whose turn it is answer for it, unless
    // every phone is to answer for itself.
    bool everyoneAnswers() const { return m_everyone; }
    void setEveryoneAnswers(bool everyone);
    // 모두 각자: every phone answers every word on its own, with teams or without. The
    // game screen's play follows that game while phone mode is on; a game being
    // played keeps its way to its end.
    bool eachOnOwn() const { return m_eachOnOwn; }
    void setEachOnOwn(bool each);
    // The play that follows it now, none while the phones play otherwise.
    EachOnOwnPlay *eachOnOwnPlay() const { return m_eachPlay.get(); }

    // "http://192.168.0.23:8765" while on.
    QString pageAddress() const;
    QString code() const;
    // Another port taken, or none could open.
    QString notice() const;
    // What to say about phones reaching the laptop, while none has joined.
    ReachHint reachHint() const;
    QStringList teams() const;
    // Seats whose phone is connected, by team, and seats kept for a phone that has gone.
    QList<int> countsByTeam() const;
    int keptSeatCount() const;
    int playerCount() const;
    // The players' points in the game being played or the last one; gamePlayed() is
    // false before the first game, when nobody has a place.
    QList<PlayerStanding> standings() const;
    bool gamePlayed() const;

    // The class's roster: its children join by tapping their names; none, and every
    // phone types a nickname.
    void setRoster(const QList<RosterName> &names);
    // The roster's children seated now, in the roster's order: the names a teacher may free.
    QList<RosterName> seatedChildren() const;
    // The name goes free and its phone back to the names. False when it was not taken.
    bool freeChild(qint64 childId);

    // The day the record files games and attendance under: today, unless a test
    // plays on other days.
    void setCalendar(std::function<QDate()> today) { m_today = std::move(today); }

    // The class being taught, read again from the record, with its roster: after the
    // teacher chose another class or changed the roster. Phone mode reads it itself
    // when it is first switched on.
    void reloadClass();
    // The class whose games are kept, once read; empty before.
    QString className() const { return m_className; }
    // Why the record is not kept, once a fault stopped it; empty while it is.
    QString recordNotice() const { return m_recordNotice; }
    // The record's keeper, none before phone mode was first switched on (or without a
    // folder for the record).
    RecordKeeper *recordKeeper() const { return m_keeper.get(); }

    PhoneRoom &room() { return *m_room; }
    PhoneServer &server() { return *m_server; }

  signals:
    // Anything a join panel shows changed.
    void changed();
    // A child of the roster sat down by tapping its name: present that day.
    void childSeated(qint64 childId);
    // The play began or stopped following a game played each on their own.
    void eachOnOwnPlayChanged(EachOnOwnPlay *play);
    // The record stopped: the teacher is told why, once; the games go on.
    void recordFailed(const QString &message);

  private:
    // Listens on `address` from `port` on, as switching on does.
    bool listen(const QHostAddress &address, quint16 port);
    // Every phone hears why before its connection closes.
    void close(PhoneLink::Farewell why);
    void followTeams();
    // Between games, the play follows the game played each on their own or not.
    void followEachOnOwn();
    // The hint changes with time and the network, with no event of its own: looked
    // at every few seconds while phone mode is on.
    void checkReach();
    // The class's record, opened on its own thread the first time phone mode is on.
    void openRecord();
    void takeClass(const SchoolClass &chosen, const QList<RosterChild> &roster);

    GameSession *m_session = nullptr;
    QList<QMetaObject::Connection> m_sessionConnections;
    QString m_keptAddressPath;
    AddressList m_addresses;
    QString m_kept;
    bool m_everyone = false;
    bool m_eachOnOwn = false;
    quint16 m_firstPort;
    QElapsedTimer m_clock;
    qint64 m_onSince = 0;
    QTimer m_reachTimer;
    ReachHint m_lastHint = ReachHint::None;
    // The session's game behind the relay the room keeps.
    std::unique_ptr<SessionPhoneGame> m_game;
    std::unique_ptr<PhoneGameRelay> m_relay;
    std::unique_ptr<PhoneRoom> m_room;
    std::unique_ptr<PhoneServer> m_server;
    std::unique_ptr<PhoneLink> m_link;
    std::unique_ptr<EachOnOwnPlay> m_eachPlay;
    // After the room, so that they go before it.
    std::unique_ptr<RecordKeeper> m_keeper;
    std::unique_ptr<GameRecorder> m_recorder;
    std::unique_ptr<ClassRecordLink> m_recordLink;
    QString m_className;
    QString m_recordNotice;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
};
