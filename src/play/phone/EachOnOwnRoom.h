#pragma once

#include "play/EachOnOwnGame.h"
#include "play/phone/PhoneRoom.h"

#include <QList>
#include <QObject>
#include <vector>

struct PhonePlayer;

// The room's part in games played each on their own: its seats are the game's
// players (by seat number), present while a phone holds them, in the team they
// chose; their answers go to the game, and their points are the game's. The game
// lives as long as the room, so seats stay from game to game and from one game
// screen to the next.
class EachOnOwnRoom : public QObject {
    Q_OBJECT
  public:
    // `players` are the room's seats, by seat number; a seat with no token is free.
    // Their points become the game's from its start.
    EachOnOwnRoom(std::vector<PhonePlayer> &players, EachOnOwnGame::Clock now, RandomSource random,
                  QObject *parent = nullptr);

    EachOnOwnGame &game() { return m_game; }
    const EachOnOwnGame &game() const { return m_game; }

    // A phone holds the seat (again, or in another team).
    void seat(int player, int team);
    // The seat's phone has gone; it may come back.
    void leave(int player);
    // The seat was given up: its player leaves the game, and whoever takes the seat
    // next is a new player with no points.
    void giveUp(int player);
    // `word` is the word's place in the game.
    PhoneRoom::AnswerOutcome answer(int player, int word, int tile);

  signals:
    // A word set off for the players it is open to: its place, the covered tiles,
    // the words of the game and the word's passage.
    void wordOpened(int word, const QList<int> &covered, int words, qint64 passageMs);
    void answerTaken(int player, int word, int tile);
    // With every verdict's points already the seat's.
    void wordClosed(const EachWordResult &result);

  private:
    bool seated(int player) const;

    std::vector<PhonePlayer> &m_players;
    EachOnOwnGame m_game;
};
