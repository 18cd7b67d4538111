#pragma once

#include "play/EachOnOwnResults.h"
#include "services/phone/PhoneMessages.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <optional>

class PhoneRoom;
class PhoneServer;

// The messages of a game played each on their own, beside the link's others: each
// word as a round to every phone it is open to, the answer taken, each phone's
// verdict when the word closes, and what a phone seated mid-word needs: the word
// again with its answer, or a wait until the next word. The link owns the seats: it
// shares its maps of the seated connections and their players with this.
class EachOnOwnLink : public QObject {
    Q_OBJECT
  public:
    EachOnOwnLink(PhoneServer &server, PhoneRoom &room, const QSet<int> &seated, const QHash<int, int> &playerOf,
                  const QHash<int, int> &connectionOf, QObject *parent = nullptr);

    // A phone seated now catches up with a game played each on their own: the word in
    // flight, or between words the last word's verdict (or, with none for it, a wait
    // for the next word); false while no such game runs.
    bool catchUp(int connection, int player);
    // The game ended: every seated phone hears its last word has closed.
    void sayClosed();

  private:
    void wordOpened(int word, const QList<int> &covered, int words, qint64 passageMs);
    void answerTaken(int player, int word, int tile);
    void wordClosed(const EachWordResult &result);

    PhoneServer &m_server;
    PhoneRoom &m_room;
    const QSet<int> &m_seated;
    const QHash<int, int> &m_playerOf;
    const QHash<int, int> &m_connectionOf;
    // The word in flight, none between words.
    std::optional<phoneMessage::EachRound> m_word;
    int m_lastWord = -1;
    // The last closed word's verdict for each seat it was open to, with the seat's
    // token, so that a phone back between words hears it and a newcomer in a seat
    // given up since does not.
    struct HeldVerdict {
        QByteArray token;
        QByteArray message;
    };
    QHash<int, HeldVerdict> m_lastVerdicts;
};
