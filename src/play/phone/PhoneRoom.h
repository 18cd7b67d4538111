#pragma once

#include "play/Teams.h"
#include "play/phone/JoinCodeGuard.h"
#include "play/phone/PhonePlayer.h"
#include "play/phone/RosterName.h"
#include "play/phone/SeatLimits.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class EachOnOwnRoom;
class PhoneGame;

// The players of one phone session and how their answers play. Addresses are
// opaque strings here: the rules know nothing of sockets. An address stands for a
// device: its seats are few (SeatLimits) and all in one team.
//
// Answers name the round they were given for. A round opens when a moving tile sets
// off and again when the pause after a wrong answer ends; it closes when the tile
// goes or the pause starts. Order is arrival order: the first answer that counts
// decides, and whatever comes for a closed round is ignored, except the right tile
// of a round another answer won, which is told it came late. What a phone (and in
// team turns its team) tried is kept for each moving tile, whatever the round.
//
// With a class roster, a child sits down by tapping its name: each name seats one
// phone at a time, and visitors (typed nicknames) share seats of their own, so a
// child of the class always has a place.
class PhoneRoom : public QObject {
    Q_OBJECT
  public:
    // Milliseconds on a steady clock, and random bits for codes and tokens.
    using Clock = std::function<qint64()>;
    using Random = std::function<quint32()>;

    enum class Mode {
        TeamTurns, // the phones of the team whose turn it is answer for it
        Everyone,  // any phone may answer for itself
        EachOnOwn, // every phone answers every word, once
    };

    enum class JoinOutcome {
        Joined,
        Rejoined,
        WrongCode,
        UnknownToken,
        LockedOut,
        NoName,
        NoSuchTeam,
        AddressFull,       // this device holds as many seats as one may
        RoomFull,          // the class is full
        OtherTeamOnDevice, // this device's other seats are in another team
        NameTaken,         // that child is seated on another phone
        NotOnRoster,       // no child of the roster has that id (or there is no roster)
        VisitorsFull,      // every visitor's seat is taken
        Freed,             // a rejoin to a seat the teacher freed while its phone was away
    };
    struct Join {
        JoinOutcome outcome = JoinOutcome::WrongCode;
        int player = 0;
    };

    // A phone's answer as the room judges it. Right and Wrong are the game's own
    // outcomes (::AnswerOutcome); the rest are why an answer did not count, told to
    // its phone: most are turned away before the game hears them, NotCounted is the
    // game's NotTaken, and Late is a right tile that came after another answer won.
    enum class AnswerOutcome {
        Right,
        Wrong,
        Stale,       // for a round that has closed (or never opened)
        Taken,       // another answer already counted for this round
        NotYourTurn, // another team's turn
        ShutOut,     // within this phone's pause after its wrong answer
        Repeated,    // this phone (or its team, in team turns) already tried this tile for this moving tile
        NotCounted,  // the game did not take it (a covered tile it refused)
        Late,        // the right tile, after another answer took it: no point either way
        // Each on their own:
        Counted,         // taken; right or wrong is told when the word closes
        WordClosed,      // for a word that is not in flight
        FromNextWord,    // the player sat down while this word was in flight
        AnsweredAlready, // this player answered this word already
        NotCovered,      // not a covered board tile
    };

    enum class TeamChoice { Chosen, NotTaken, OtherTeamOnDevice };

    static constexpr int kWrongCodesBeforeLockOut = JoinCodeGuard::kWrongCodesBeforeLockOut;
    static constexpr qint64 kLockOutMs = JoinCodeGuard::kLockOutMs;
    static constexpr qint64 kShutOutMs = 500;
    // Tokens of freed seats remembered, so that a phone away at the time hears it was freed.
    static constexpr int kFreedTokensKept = 64;

    PhoneRoom(PhoneGame &game, Clock now, Random random, QObject *parent = nullptr);
    ~PhoneRoom() override;

    // The game played each on their own, with this room's seats as its players.
    EachOnOwnRoom &eachOnOwn() { return *m_each; }

    // A fresh four-digit code; joined players keep their seats.
    void newCode();
    QString code() const { return m_guard.code(); }

    void setLimits(const SeatLimits &limits) { m_limits = limits; }
    const SeatLimits &limits() const { return m_limits; }

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // The teams' names while team mode is on, none otherwise. When they change, the
    // seated players' teams no longer mean anything: each player keeps the seat and
    // the points and chooses a team again.
    void setTeams(const QStringList &names);
    // A seated player without a team takes one; not taken for a player who has one (no
    // moving to the team whose turn it is) or a team that is not there.
    TeamChoice chooseTeam(int player, int team);
    const QStringList &teams() const { return m_teams; }

    // The class's children, in 가나다 order, at most SeatLimits::rosterNames of them;
    // none: everyone types a nickname. Seats taken already stay as they are.
    void setRoster(const QList<RosterName> &names);
    const QList<RosterName> &roster() const { return m_roster; }
    // The seat of the roster's child, -1 when it is not seated.
    int seatOfChild(qint64 childId) const;
    // The roster's children seated now (their phones there or not).
    QSet<qint64> seatedChildren() const;

    // A visitor (or, without a roster, anyone) with a typed nickname: one that is a
    // roster's name, or taken, gets a number.
    Join join(const QString &address, const QString &code, const QString &typedName, int team);
    // A child of the roster, by name: the seat's nickname is the roster's name. With
    // teams, team -1 seats the child without one, to choose it next (chooseTeam).
    Join joinAs(const QString &address, const QString &code, qint64 childId, int team);
    // The teacher frees a name the wrong child took: the seat goes as by unseat(),
    // after seatFreed() has told its phone. False when the child is not seated.
    bool freeChild(qint64 childId);
    // A phone leaves its seat between games, so that the device can serve another
    // child in the next (siblings): the seat goes as by unseat(). False while a game
    // runs, either way it is played, and for no seat.
    bool leave(int player);
    bool mayLeave(int player) const;
    Join rejoin(const QString &address, const QByteArray &token);
    // Whether a phone holds the seat: a seat long without one gives way when the room
    // or its address is full, and one that never answered as soon as the room is full.
    // The players change when a seat's phone goes or comes back.
    void seatConnected(int player);
    void seatLeft(int player);
    // The seat goes as if never taken: its phone never heard it was seated.
    void unseat(int player);
    AnswerOutcome answer(int player, int round, int tile);
    // The tiles this player, and in team turns its team, already tried for the
    // moving tile of the open round, in order; none while no round is open.
    QList<int> triedTiles(int player) const;

    // Nothing for a seat that was given up.
    const PhonePlayer *player(int id) const;
    // Seats taken now.
    int playerCount() const { return static_cast<int>(m_players.size()) - static_cast<int>(m_vacant.size()); }
    // How many seats a phone holds now in each team (index by team), and without a team last.
    QList<int> countsByTeam() const;
    // Seats kept for a phone that has gone and may come back.
    int keptSeatCount() const;
    // Most points first; equal points keep the order of joining. The points are those of
    // the game being played or, between games, of the last one.
    QList<PlayerStanding> standings() const;
    // Whether any game has started since the room was made: before one, nobody has a place.
    bool gamePlayed() const { return m_gamesStarted > 0; }
    // Whether a game runs now, between its rounds too.
    bool gameRunning() const;

    // The teams' totals and the last game's result, best first; none without teams.
    QList<TeamStanding> teamScores() const;

    int round() const { return m_round; }
    bool roundOpen() const { return m_roundOpen; }
    // The moving tile the open round, or the last one, was for.
    int roundTile() const { return m_roundTile; }

  signals:
    void roundOpened(int round, const QList<int> &covered, int turnTeam);
    void roundClosed(int round);
    void gameStarted();
    // Once a game ends, with the answer that ended it already counted.
    void gameFinished(const QList<PlayerStanding> &standings);
    // After every answer that counted: the player's points now.
    void playerAnswered(int player, int tile, bool right, int points);
    void playersChanged();
    // The join code changed by itself: guessed at too often.
    void codeChanged(const QString &code);
    // The teams changed and every seated player is without one.
    void teamsChanged(const QStringList &names);
    void turnChanged(int team);
    // The teams, their totals or the last game's result changed.
    void teamScoresChanged(const QList<TeamStanding> &scores);
    // A child of the roster sat down by name (not when its phone came back).
    void childSeated(qint64 childId);
    // The teacher freed this seat; it is still there while the signal is handled.
    void seatFreed(int player);
    void rosterChanged();

  private:
    AnswerOutcome judge(int player, int round, int tile);
    AnswerOutcome late(const PhonePlayer &player, int round, int tile) const;
    void count(PhonePlayer &player, int tile, bool right);
    void finishGame();
    void startGame();
    void openRound();
    void closeRound();
    void noteWrongCode(const QString &address, bool guessedCode);
    QByteArray newToken();
    // The team of this address's other seats, or -1 when none has one.
    int teamOfAddress(const QString &address, int except) const;
    // Gives up the seat of `address` (or of any address when empty) whose phone has
    // been gone longest, if gone long enough. With the whole room full, a gone seat
    // that never answered gives way at once, before any that did.
    bool freeIdleSeat(const QString &address);
    void placeAt(PhonePlayer &player, const QString &address);
    // The code's check and lock-out, common to both ways of joining; nothing when it passes.
    std::optional<Join> checkCode(const QString &address, const QString &code);
    // The team and the device's limits, common to both ways of joining; `team` is
    // cleared without teams, and may be -1 with teams when `teamLater`.
    std::optional<Join> checkDevice(const QString &address, int &team, bool teamLater);
    std::optional<Join> checkVisitorSeats();
    Join seatNew(const QString &address, const QString &nickname, qint64 childId, int team);
    int visitorCount() const;

    PhoneGame &m_game;
    Clock m_now;
    Random m_random;
    Mode m_mode = Mode::Everyone;
    QStringList m_teams;
    JoinCodeGuard m_guard;
    SeatLimits m_limits;
    std::vector<PhonePlayer> m_players;
    // Seats given up, taken first by the next join.
    QList<int> m_vacant;
    QHash<QByteArray, int> m_byToken;
    int m_tokensDrawn = 0;
    QHash<QString, QList<int>> m_seatsAt;
    QSet<QString> m_names;
    QList<RosterName> m_roster;
    // The newest tokens of seats the teacher freed while their phones were away, each told once.
    QList<QByteArray> m_freedTokens;
    // The roster's names, never a visitor's nickname as they are.
    QSet<QString> m_rosterNames;
    QHash<QString, int> m_nextNumber;
    int m_round = 0;
    bool m_roundOpen = false;
    bool m_roundTaken = false;
    // The moving tile the open round is for.
    int m_roundTile = -1;
    // What each team tried for each moving tile of the game, in team turns.
    QHash<int, QHash<int, QSet<int>>> m_triedByTeam;
    // The rounds of this game won by a right answer: the tile that won each, and
    // the team whose turn it was (the turn passes when the game ends).
    struct Won {
        int tile = -1;
        int turnTeam = -1;
    };
    QHash<int, Won> m_won;
    // A game that ends inside an answer is announced once that answer has counted.
    bool m_answering = false;
    bool m_finishPending = false;
    int m_gamesStarted = 0;
    bool m_inGame = false;
    std::unique_ptr<EachOnOwnRoom> m_each;
};
