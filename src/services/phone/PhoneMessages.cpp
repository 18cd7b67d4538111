/*
 * Builds the text of each message the laptop sends a phone: a JSON object with its type under "t",
 * written as one compact line. The functions keep no state and share only three helpers. compact
 * writes an object as UTF-8 without spaces or line breaks, and numbers turns a list of ints into a
 * JSON array. roundObject holds the keys both round messages share, so a key added there reaches
 * the plain and the tried form alike. Enumerations go out as the page's words, not as numbers.
 */
#include "services/phone/PhoneMessages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace phoneMessage {

namespace {

QByteArray compact(const QJsonObject &message)
{
    // Compact output keeps each message one line of UTF-8 with no indentation.
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QJsonArray numbers(const QList<int> &values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QJsonObject roundObject(const Round &open)
{
    // The tried form inserts one key into this object; everything else in a round message comes
    // from here.
    return {{"t", "round"},      {"round", open.round},         {"covered", numbers(open.covered)},
            {"turn", open.turn}, {"mode", modeName(open.mode)}, {"turnName", open.turnName}};
}

} // namespace

const char *modeName(PhoneRoom::Mode mode)
{
    switch (mode) {
    case PhoneRoom::Mode::TeamTurns:
        return "team";
    case PhoneRoom::Mode::Everyone:
        return "everyone";
    case PhoneRoom::Mode::EachOnOwn:
        return "each";
    }
    // Only a value outside the enum reaches here, and the page gets an empty mode name.
    return "";
}

QByteArray hello(const QStringList &teams, PhoneRoom::Mode mode, bool roster)
{
    return compact(
        {{"t", "hello"}, {"teams", QJsonArray::fromStringList(teams)}, {"mode", modeName(mode)}, {"roster", roster}});
}

QByteArray names(const QList<RosterName> &roster, const QSet<qint64> &taken, qsizetype most)
{
    QJsonArray list;
    // The count is the smaller of most and the roster's size: most 40 with 25 names sends 25, and
    // most 0 sends an empty list.
    for (qsizetype i = 0; i < qMin(most, roster.size()); ++i) {
        const RosterName &child = roster[i];
        QJsonObject name{{"id", child.childId}, {"name", child.name}};
        // A free name carries no taken key at all rather than false.
        if (taken.contains(child.childId))
            name.insert("taken", true);
        list.append(name);
    }
    return compact({{"t", "names"}, {"names", list}});
}

QByteArray unseated(Unseated why)
{
    // Any value other than Freed is told as left.
    return compact({{"t", "unseated"}, {"why", why == Unseated::Freed ? "freed" : "left"}});
}

QByteArray welcome(const PhonePlayer &seat, const QStringList &teams)
{
    // The token's bytes become text one character per byte by Latin-1.
    return compact({{"t", "welcome"},
                    {"name", seat.nickname},
                    {"child", seat.childId},
                    {"team", seat.team},
                    {"points", seat.points},
                    {"token", QString::fromLatin1(seat.token)},
                    {"teams", QJsonArray::fromStringList(teams)}});
}

QByteArray refused(const char *reason)
{
    return compact({{"t", "refused"}, {"reason", reason}});
}

QByteArray started(int points)
{
    return compact({{"t", "started"}, {"points", points}});
}

QByteArray round(const Round &open)
{
    return compact(roundObject(open));
}

QByteArray round(const Round &open, const QList<int> &tried)
{
    QJsonObject message = roundObject(open);
    message.insert("tried", numbers(tried));
    return compact(message);
}

QByteArray closed(int round)
{
    return compact({{"t", "closed"}, {"round", round}});
}

QByteArray result(int tile, bool right, int points)
{
    return compact({{"t", "result"}, {"tile", tile}, {"right", right}, {"points", points}});
}

QByteArray lateResult(int tile, int points)
{
    return compact({{"t", "result"}, {"tile", tile}, {"right", false}, {"late", true}, {"points", points}});
}

QByteArray ignored(int tile, const char *reason)
{
    return compact({{"t", "ignored"}, {"tile", tile}, {"reason", reason}});
}

QByteArray turn(int team, const QString &turnName)
{
    return compact({{"t", "turn"}, {"turn", team}, {"turnName", turnName}});
}

QByteArray teams(const QStringList &names)
{
    // A team of -1 tells each phone it now stands in no team.
    return compact({{"t", "teams"}, {"teams", QJsonArray::fromStringList(names)}, {"team", -1}});
}

QByteArray totals(const QList<TeamStanding> &scores)
{
    QJsonArray teams;
    for (const TeamStanding &team : scores) {
        QJsonObject line{{"name", team.name}, {"total", team.total}};
        // Only a team that played the last game gets a last key.
        if (team.playedLast)
            line.insert("last", team.lastPoints);
        teams.append(line);
    }
    return compact({{"t", "totals"}, {"teams", teams}});
}

QByteArray scores(const QList<PlayerStanding> &standings, const QList<int> &places, qsizetype top, qsizetype own)
{
    const auto line = [&](qsizetype i) {
        const PlayerStanding &s = standings[i];
        QJsonObject object{{"place", places[i]}, {"name", s.nickname}, {"team", s.team}, {"points", s.points}};
        if (i == own)
            object.insert("me", true);
        return object;
    };
    QJsonArray lines;
    // Clamping keeps the loop inside the standings; places is read at the same indices, so it must
    // be at least as long.
    top = qMin(top, standings.size());
    for (qsizetype i = 0; i < top; ++i)
        lines.append(line(i));
    // Below the top, the phone's own place follows on its own.
    if (own >= top)
        lines.append(line(own));
    return compact({{"t", "scores"}, {"lines", lines}, {"players", int(standings.size())}});
}

QByteArray bye(Farewell why)
{
    switch (why) {
    case Farewell::PhonesOff:
        return compact({{"t", "bye"}, {"why", "off"}});
    case Farewell::ProgramEnds:
        return compact({{"t", "bye"}, {"why", "end"}});
    }
    return {};
}

QByteArray eachRound(const EachRound &word, int answered)
{
    QJsonObject message{{"t", "round"},        {"round", word.round}, {"covered", numbers(word.covered)},
                        {"turn", -1},          {"mode", "each"},      {"of", word.words},
                        {"ms", word.passageMs}};
    // Left out for -1, so only a rejoining phone hears which tile it already answered.
    if (answered >= 0)
        message.insert("answered", answered);
    return compact(message);
}

QByteArray taken(int round, int tile)
{
    return compact({{"t", "taken"}, {"round", round}, {"tile", tile}});
}

QByteArray verdict(const EachWordResult &word, const EachVerdict &part)
{
    // With a word open to 24 phones of which 20 answered, none is 4.
    const QJsonObject count{{"of", word.open}, {"right", word.right}, {"none", word.open - word.answered}};
    return compact({{"t", "verdict"},
                    {"round", word.word},
                    {"tile", word.tile},
                    {"answer", part.tile},
                    {"right", part.right},
                    {"points", part.points},
                    {"count", count}});
}

QByteArray wait()
{
    return compact({{"t", "wait"}});
}

} // namespace phoneMessage
