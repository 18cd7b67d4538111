#pragma once

#include "play/EachOnOwnResults.h"
#include "play/Teams.h"
#include "play/phone/PhonePlayer.h"
#include "play/phone/PhoneRoom.h"
#include "play/phone/RosterName.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Everything the laptop says to a phone: one function per message, each giving the
// message's JSON text ("t" names its type). docs/phone-protocol.md tells when each
// is sent and what the page does with it.
namespace phoneMessage {

// Why the laptop closes a phone's connection on purpose.
enum class Farewell { PhonesOff, ProgramEnds };

// The name of a room's mode as the page knows it.
const char *modeName(PhoneRoom::Mode mode);

// An open round as every seated phone hears it.
struct Round {
    int round = 0;
    QList<int> covered;
    // The team whose turn it is, -1 when any phone may answer.
    int turn = -1;
    PhoneRoom::Mode mode = PhoneRoom::Mode::Everyone;
    QString turnName;
};

// To a phone whose WebSocket has just opened: the teams to choose from, the mode,
// and whether the class has a roster (its names follow).
QByteArray hello(const QStringList &teams, PhoneRoom::Mode mode, bool roster = false);
// The class's names in the roster's order, each with whether a phone holds it now:
// at most `most` of them (none: the class has no roster, nicknames are typed).
QByteArray names(const QList<RosterName> &roster, const QSet<qint64> &taken, qsizetype most);
// Why a phone lost its seat without asking for it, or that it left as it asked.
enum class Unseated { Freed, Left };
QByteArray unseated(Unseated why);
// To a phone that took or came back to `seat`.
QByteArray welcome(const PhonePlayer &seat, const QStringList &teams);
// A join, a rejoin or a team choice turned down, and why (phoneWords::reasonFor).
QByteArray refused(const char *reason);
// A game started, or runs as the phone is seated with no round open: the player's
// points in it so far (none as it starts).
QByteArray started(int points);
QByteArray round(const Round &open);
// The same round for a phone that (or whose team) already tried `tried` for its tile.
QByteArray round(const Round &open, const QList<int> &tried);
QByteArray closed(int round);
// An answer that counted, with the player's points now.
QByteArray result(int tile, bool right, int points);
// The right tile, after another answer took it: nothing counted.
QByteArray lateResult(int tile, int points);
// An answer that did not count, and why (phoneWords::reasonFor).
QByteArray ignored(int tile, const char *reason);
QByteArray turn(int team, const QString &turnName);
// The teams changed: every seated player is without one now.
QByteArray teams(const QStringList &names);
// The teams' totals and the last game's result, best first.
QByteArray totals(const QList<TeamStanding> &scores);
// The standings' first `top` lines and, when it is further down, line `own` (the
// phone's own, -1 for none), with each line's place.
QByteArray scores(const QList<PlayerStanding> &standings, const QList<int> &places, qsizetype top, qsizetype own);
QByteArray bye(Farewell why);

// Each on their own: a word in flight, as every phone it is open to hears it.
struct EachRound {
    int round = 0; // the word's place in the game
    QList<int> covered;
    int words = 0;
    qint64 passageMs = 0;
};
// The word as a round; `answered` is the tile this phone already answered (a
// rejoin), -1 for none.
QByteArray eachRound(const EachRound &word, int answered = -1);
// The answer counted; right or wrong is told when the word closes.
QByteArray taken(int round, int tile);
// The word closed: where it belonged, this player's part in it, and the class's
// count as the projector shows it (right and no answer, of those it was open to).
QByteArray verdict(const EachWordResult &word, const EachVerdict &part);
// Seated while a word is in flight: the next word is this phone's first.
QByteArray wait();

} // namespace phoneMessage
