/*
 * Binds the room's seat list to one EachOnOwnGame. Seats reach the game only while a token holds
 * them, and answers pass to the game with its outcome turned into the room's own outcome. The
 * game's signals are sent on, with each seat's points copied from the verdicts first. The seat
 * vector is held by reference, so it must outlive this room.
 */
#include "play/phone/EachOnOwnRoom.h"

#include "play/phone/PhonePlayer.h"

EachOnOwnRoom::EachOnOwnRoom(std::vector<PhonePlayer> &players, EachOnOwnGame::Clock now, RandomSource random,
                             QObject *parent)
    : QObject(parent), m_players(players), m_game(std::move(now), std::move(random))
{
    // The game outlives each single game, so points are zeroed at every start rather than carried
    // over from the last game.
    connect(&m_game, &EachOnOwnGame::started, this, [this] {
        for (PhonePlayer &player : m_players)
            player.points = 0;
    });
    connect(&m_game, &EachOnOwnGame::wordSetOff, this,
            [this](int word, int, const QList<int> &covered, qint64 passageMs) {
                // The game's second argument is dropped; the word count is read from the game at
                // the time of sending.
                emit wordOpened(word, covered, m_game.wordCount(), passageMs);
            });
    // The answer is the game's before it is announced, and its word may close after.
    connect(&m_game, &EachOnOwnGame::answerTaken, this,
            [this](int word, int player) { emit answerTaken(player, word, m_game.answerOf(player)); });
    connect(&m_game, &EachOnOwnGame::wordClosed, this, [this](const EachWordResult &result) {
        for (const EachVerdict &verdict : result.verdicts) {
            // A verdict for a seat now free or out of range is skipped, so the vector is never
            // indexed outside its size.
            if (seated(verdict.player))
                m_players[static_cast<std::size_t>(verdict.player)].points = verdict.points;
        }
        emit wordClosed(result);
    });
}

bool EachOnOwnRoom::seated(int player) const
{
    // A seat counts as held only when it is in range and its token is non-empty.
    return player >= 0 && player < static_cast<int>(m_players.size()) &&
           !m_players[static_cast<std::size_t>(player)].token.isEmpty();
}

void EachOnOwnRoom::seat(int player, int team)
{
    if (seated(player))
        m_game.seat(player, team);
}

void EachOnOwnRoom::leave(int player)
{
    m_game.leave(player);
}

void EachOnOwnRoom::giveUp(int player)
{
    m_game.forget(player);
}

PhoneRoom::AnswerOutcome EachOnOwnRoom::answer(int player, int word, int tile)
{
    using Outcome = PhoneRoom::AnswerOutcome;
    // An answer from a free seat is turned away as if its word had already closed.
    if (!seated(player))
        return Outcome::WordClosed;
    switch (m_game.answer(player, word, tile)) {
    case EachOnOwnGame::AnswerOutcome::Taken:
        // `answered` is marked only on a taken answer; every refusal leaves the seat's flag as it
        // was.
        m_players[static_cast<std::size_t>(player)].answered = true;
        // Told before the word closes: the last answer closes it from inside the game.
        return Outcome::Counted;
    // The game's two refusals for a word not in flight and a player not seated both reach the
    // phone as a closed word.
    case EachOnOwnGame::AnswerOutcome::NotInFlight:
    case EachOnOwnGame::AnswerOutcome::NotSeated:
        return Outcome::WordClosed;
    case EachOnOwnGame::AnswerOutcome::FromNextWord:
        return Outcome::FromNextWord;
    case EachOnOwnGame::AnswerOutcome::Repeated:
        return Outcome::AnsweredAlready;
    case EachOnOwnGame::AnswerOutcome::NotCovered:
        return Outcome::NotCovered;
    }
    // Reached only by a value outside the enum's named cases.
    return Outcome::WordClosed;
}
