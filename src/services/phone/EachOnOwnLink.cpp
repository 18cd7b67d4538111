/*
 * Sends the messages of a game played each on their own: wordOpened keeps the round and sends it
 * to the seated connections it is open to, answerTaken and wordClosed reach one player's
 * connection through connectionOf, and catchUp replays the state for a phone seated later. The
 * seated set and both maps are references into the owner's data and must outlive this object. A
 * game's start clears the last word and the held verdicts.
 */
#include "services/phone/EachOnOwnLink.h"

#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhonePlayer.h"
#include "play/phone/PhoneRoom.h"
#include "services/phone/PhoneServer.h"

EachOnOwnLink::EachOnOwnLink(PhoneServer &server, PhoneRoom &room, const QSet<int> &seated,
                             const QHash<int, int> &playerOf, const QHash<int, int> &connectionOf, QObject *parent)
    : QObject(parent), m_server(server), m_room(room), m_seated(seated), m_playerOf(playerOf),
      m_connectionOf(connectionOf)
{
    EachOnOwnRoom &each = room.eachOnOwn();
    connect(&each, &EachOnOwnRoom::wordOpened, this, &EachOnOwnLink::wordOpened);
    connect(&each, &EachOnOwnRoom::answerTaken, this, &EachOnOwnLink::answerTaken);
    connect(&each, &EachOnOwnRoom::wordClosed, this, &EachOnOwnLink::wordClosed);
    connect(&each.game(), &EachOnOwnGame::started, this, [this] {
        // Reset on each start, so neither sayClosed nor catchUp speaks of the previous game's
        // words.
        m_lastWord = -1;
        m_lastVerdicts.clear();
    });
}

void EachOnOwnLink::wordOpened(int word, const QList<int> &covered, int words, qint64 passageMs)
{
    m_word = phoneMessage::EachRound{word, covered, words, passageMs};
    m_lastWord = word;
    // Everyone seated before the word set off hears the same bytes.
    const EachOnOwnGame &game = m_room.eachOnOwn().game();
    QSet<int> open;
    // A connection with no entry in playerOf is asked about as player -1.
    for (int connection : m_seated) {
        if (game.wordOpenTo(m_playerOf.value(connection, -1)))
            open.insert(connection);
    }
    // The round's bytes are built once and sent to the whole set.
    m_server.sendText(open, phoneMessage::eachRound(*m_word));
}

void EachOnOwnLink::answerTaken(int player, int word, int tile)
{
    // 0 stands for no connection: a player whose phone is gone hears nothing.
    const int connection = m_connectionOf.value(player, 0);
    if (connection != 0)
        m_server.sendText(connection, phoneMessage::taken(word, tile));
}

void EachOnOwnLink::wordClosed(const EachWordResult &result)
{
    m_word.reset();
    // Cleared so that only this word's verdicts are held.
    m_lastVerdicts.clear();
    for (const EachVerdict &verdict : result.verdicts) {
        const QByteArray message = phoneMessage::verdict(result, verdict);
        // Held only for players still in the room, with their seat's token, so catchUp can tell
        // the same phone coming back from a newcomer in that seat.
        if (const PhonePlayer *seat = m_room.player(verdict.player))
            m_lastVerdicts.insert(verdict.player, {seat->token, message});
        const int connection = m_connectionOf.value(verdict.player, 0);
        if (connection != 0)
            m_server.sendText(connection, message);
    }
}

bool EachOnOwnLink::catchUp(int connection, int player)
{
    const EachOnOwnGame &game = m_room.eachOnOwn().game();
    if (m_room.mode() != PhoneRoom::Mode::EachOnOwn || !game.running())
        return false;
    // Mid-word and open to this player: the round goes again with the player's answer so far.
    if (m_word && game.word() != EachOnOwnGame::kNoWord && game.wordOpenTo(player)) {
        m_server.sendText(connection, phoneMessage::eachRound(*m_word, game.answerOf(player)));
        return true;
    }
    // Between words the phone shows how its last word went while it waits for the next.
    const auto held = m_lastVerdicts.constFind(player);
    const PhonePlayer *seat = m_room.player(player);
    // Between words means no round is kept or the game reports kNoWord.
    const bool between = !m_word || game.word() == EachOnOwnGame::kNoWord;
    if (between && held != m_lastVerdicts.cend() && seat && seat->token == held->token)
        m_server.sendText(connection, held->message);
    else
        m_server.sendText(connection, phoneMessage::wait());
    // True whenever such a game runs, whichever message was sent.
    return true;
}

void EachOnOwnLink::sayClosed()
{
    // Nothing is sent when no word has opened since the game started.
    if (m_lastWord >= 0)
        m_server.sendText(m_seated, phoneMessage::closed(m_lastWord));
}
