#pragma once

#include "play/Teams.h"
#include "play/phone/PhonePlayer.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class PhoneGame;

// The players of one phone session and how their answers play. Addresses are
// opaque strings here: the rules know nothing of sockets.
//
// Answers name the round they were given for. A round opens when a moving tile sets
// off and again when the pause after a wrong answer ends; it closes when the tile
// goes or the pause starts. Order is arrival order: the first answer that counts
// decides, and whatever comes for a closed round is ignored, except the right tile
// of a round another answer won, which is told it came late. What a phone (and in
// team turns its team) tried is kept for each moving tile, whatever the round.
class PhoneRoom : public QObject {
    Q_OBJECT
  public:
    // Milliseconds on a steady clock, and random bits for codes and tokens.
    using Clock = std::function<qint64()>;
    using Random = std::function<quint32()>;

    enum class Mode {
        TeamTurns, // the phones of the team whose turn it is answer for it
        Everyone,  // any phone may answer for itself
    };

    enum class JoinOutcome { Joined, Rejoined, WrongCode, UnknownToken, LockedOut, NoName, NoSuchTeam };
    struct Join {
        JoinOutcome outcome = JoinOutcome::WrongCode;
        int player = 0;
    };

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
    };

    static constexpr int kWrongCodesBeforeLockOut = 10;
    static constexpr qint64 kLockOutMs = 60'000;
    static constexpr qint64 kShutOutMs = 500;

    PhoneRoom(PhoneGame &game, Clock now, Random random, QObject *parent = nullptr);

    // A fresh four-digit code; joined players keep their seats.
    void newCode();
    QString code() const { return m_code; }

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    // The teams' names while team mode is on, none otherwise. When they change, the
    // seated players' teams no longer mean anything: each player keeps the seat and
    // the points and chooses a team again.
    void setTeams(const QStringList &names);
    // A seated player without a team takes one; false for a player who has one (no
    // moving to the team whose turn it is) or a team that is not there.
    bool chooseTeam(int player, int team);
    const QStringList &teams() const { return m_teams; }

    Join join(const QString &address, const QString &code, const QString &typedName, int team);
    Join rejoin(const QString &address, const QByteArray &token);
    AnswerOutcome answer(int player, int round, int tile);
    // The tiles this player, and in team turns its team, already tried for the
    // moving tile of the open round, in order; none while no round is open.
    QList<int> triedTiles(int player) const;

    const PhonePlayer *player(int id) const;
    int playerCount() const { return static_cast<int>(m_players.size()); }
    // How many players are seated in each team (index by team), and without a team last.
    QList<int> countsByTeam() const;
    // Most points first; equal points keep the order of joining.
    QList<PlayerStanding> standings() const;

    // The teams' totals and the last game's result, best first; none without teams.
    QList<TeamStanding> teamScores() const;

    int round() const { return m_round; }
    bool roundOpen() const { return m_roundOpen; }

  signals:
    void roundOpened(int round, int movingTile, const QList<int> &covered, int turnTeam);
    void roundClosed(int round);
    void gameStarted();
    // Once a game ends, with the answer that ended it already counted.
    void gameFinished(const QList<PlayerStanding> &standings);
    // After every answer that counted: the player's points now.
    void playerAnswered(int player, int tile, bool right, int points);
    void playersChanged();
    // The teams changed and every seated player is without one.
    void teamsChanged(const QStringList &names);
    void turnChanged(int team);
    // The teams, their totals or the last game's result changed.
    void teamScoresChanged(const QList<TeamStanding> &scores);

  private:
    AnswerOutcome judge(int player, int round, int tile);
    AnswerOutcome late(const PhonePlayer &player, int round, int tile) const;
    void count(PhonePlayer &player, int tile, bool right);
    void finishGame();
    void startGame();
    void openRound();
    void closeRound();
    bool lockedOut(const QString &address);
    void noteWrongCode(const QString &address);
    QByteArray newToken();

    struct Attempts {
        int wrong = 0;
        qint64 lockedUntil = 0;
    };

    PhoneGame &m_game;
    Clock m_now;
    Random m_random;
    Mode m_mode = Mode::Everyone;
    QStringList m_teams;
    QString m_code;
    std::vector<PhonePlayer> m_players;
    QHash<QByteArray, int> m_byToken;
    QHash<QString, Attempts> m_attempts;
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
};
