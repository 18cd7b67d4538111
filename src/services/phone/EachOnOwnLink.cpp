#include "services/phone/EachOnOwnLink.h"

#include "play/phone/EachOnOwnRoom.h"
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
    connect(&each.game(), &EachOnOwnGame::started, this, [this] { m_lastWord = -1; });
}

void EachOnOwnLink::wordOpened(int word, const QList<int> &covered, int words, qint64 passageMs)
{
    m_word = phoneMessage::EachRound{word, covered, words, passageMs};
    m_lastWord = word;
    // Everyone seated before the word set off hears the same bytes.
    const EachOnOwnGame &game = m_room.eachOnOwn().game();
    QSet<int> open;
    for (int connection : m_seated) {
        if (game.wordOpenTo(m_playerOf.value(connection, -1)))
            open.insert(connection);
    }
    m_server.sendText(open, phoneMessage::eachRound(*m_word));
}

void EachOnOwnLink::answerTaken(int player, int word, int tile)
{
    const int connection = m_connectionOf.value(player, 0);
    if (connection != 0)
        m_server.sendText(connection, phoneMessage::taken(word, tile));
}

void EachOnOwnLink::wordClosed(const EachWordResult &result)
{
    m_word.reset();
    for (const EachVerdict &verdict : result.verdicts) {
        const int connection = m_connectionOf.value(verdict.player, 0);
        if (connection != 0)
            m_server.sendText(connection, phoneMessage::verdict(result, verdict));
    }
}

bool EachOnOwnLink::catchUp(int connection, int player)
{
    const EachOnOwnGame &game = m_room.eachOnOwn().game();
    if (m_room.mode() != PhoneRoom::Mode::EachOnOwn || !m_word || game.word() == EachOnOwnGame::kNoWord)
        return false;
    if (game.wordOpenTo(player))
        m_server.sendText(connection, phoneMessage::eachRound(*m_word, game.answerOf(player)));
    else
        m_server.sendText(connection, phoneMessage::wait());
    return true;
}

void EachOnOwnLink::sayClosed()
{
    if (m_lastWord >= 0)
        m_server.sendText(m_seated, phoneMessage::closed(m_lastWord));
}
