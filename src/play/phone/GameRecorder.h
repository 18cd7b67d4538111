#pragma once

#include "data/record/RecordTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class PhoneRoom;
struct EachWordResult;

// What the class's record keeps of a game played with phones, told as plain values
// while the game is played: the game's start and its way of play, every seat that
// takes part (the child, or the visitor's nickname, and the team), each word with
// every answer given to it once the word has closed, and each seat's points at the
// end. A word is told whole or not at all, so whoever writes it can write it in one
// piece. Nothing here waits on anything: the listener decides where the values go.
//
// A seat of the room can be given up and taken by another phone within one game:
// the record numbers seats by who holds them (their token), not by the room's seat.
class GameRecorder : public QObject {
    Q_OBJECT
  public:
    using Clock = std::function<qint64()>;

    GameRecorder(PhoneRoom &room, Clock now, QObject *parent = nullptr);

    bool recording() const { return m_inGame; }

  signals:
    void gameBegan(RecordedMode mode);
    // Seats new to the game, or whose team changed, before any word that names them.
    void seatsSeen(const QList<GameSeat> &seats);
    void wordRecorded(const WordRecord &word);
    void gameEnded(const QList<SeatPoints> &points);

  private:
    void begin();
    void end();
    void noteSeats();
    // The record's seat for the room's seat `player` as it is held now; -1 for none.
    int seatOf(int player);
    // Team turns and everyone: a word is the moving tile, over all its rounds. A right
    // answer sets the next tile off before it is announced, so an answer goes to the
    // word of the tile it found, or, when wrong, of the round that was open.
    struct OpenWord {
        int word = 0;
        qint64 setOffMs = 0;
        QList<WordAnswer> answers;
    };
    void openRound();
    OpenWord &openWord(int tile);
    void answered(int player, int tile, bool right, int points);
    void closeWord(int tile);
    void closeOpenWords();
    // Each on their own: the game's own words and verdicts.
    void eachWordOpened(int word);
    void eachAnswerTaken(int player, int word);
    void eachWordClosed(const EachWordResult &result);

    PhoneRoom &m_room;
    Clock m_now;
    bool m_inGame = false;
    RecordedMode m_mode = RecordedMode::Everyone;
    // The record's seats by the token that holds them, and what was last told of each.
    QHash<QByteArray, int> m_seatByToken;
    QHash<int, GameSeat> m_told;
    // Each seat's points at the end of the last word told.
    QHash<int, int> m_points;
    // Team turns and everyone: the words set off and not yet told, by their tile, how
    // many words have set off, and the tile of the round open last.
    QHash<int, OpenWord> m_open;
    int m_words = 0;
    int m_roundTile = -1;
    // Each on their own: the word in flight, when it set off, and when each seat's
    // answer was taken, ms after that.
    int m_word = -1;
    qint64 m_wordSetOffMs = 0;
    QHash<int, int> m_answerMs;
};
