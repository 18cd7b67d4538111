#pragma once

#include "data/ProgramExport.h"
#include "play/AnswerRule.h"
#include "play/EachOnOwnResults.h"
#include "play/GameMode.h"
#include "play/RandomSource.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>
#include <vector>

// One game in which every seated player answers every word, each on their own.
//
// The game sends each board tile's word once, in a drawn order. While a word is in
// flight, every player it is open to may answer it once with a board tile. A word is
// open to a player seated before it set off whose phone was there for some of its
// passage: present when it set off, or back (a reload) before it closed. A phone that
// drops mid-word leaves the word open to its player, unanswered unless it answered;
// a kept seat whose phone stays away the whole word is not counted in it, since it
// could not answer; a player seated mid-word answers from the next word. The word
// closes at the end of its passage, or as soon as every present player it is open to
// has answered; its tile is uncovered and its result announced, right out of the
// players it was open to. The next word sets
// off once the result has been shown. The game finishes after the last word or when
// the clock runs out (a word in flight then closes with the answers it has).
//
// Time comes from the clock seam only: answer() and tick() first catch up with it,
// so an answer that arrives after its word's passage is refused however seldom the
// host ticks. Players are the room's ids; an answer is keyed by id, so a phone that
// reloads answers a word no more than once. Seats stay from game to game.
class KORVANEL_PROGRAM_EXPORT EachOnOwnGame : public QObject {
    Q_OBJECT
  public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;
    // The passage of the word on `tile` in ms (> 0), as chosen when it sets off.
    using Passage = std::function<qint64(int tile)>;

    static constexpr int kMostWords = 50;
    static constexpr qint64 kResultShownMs = 2000;
    static constexpr int kNoWord = -1;

    struct Setup {
        // One text per board tile; the game has as many words.
        QStringList tileTexts;
        AnswerRule answerRule = AnswerRule::OwnIndex;
        // The game whose board the words are: the lists name them as its screen does.
        GameMode mode = GameMode::Verse;
        Passage passageMs;
        int timeLimitSeconds = 60;
        qint64 resultShownMs = kResultShownMs;
    };

    enum class AnswerOutcome {
        Taken,       // counted; right or wrong is told when the word closes
        NotInFlight, // for a word that is not in flight (closed, not yet sent, no game)
        NotSeated,
        FromNextWord, // the player sat down while this word was in flight
        Repeated,     // the player already answered this word
        NotCovered,   // not a covered board tile
    };

    EachOnOwnGame(Clock now, RandomSource random, QObject *parent = nullptr);
    // Out of line: the phones' library calls the program's, never a copy of its own.
    ~EachOnOwnGame() override;

    // A new game, whose first word sets off at once; false (and nothing changes) while
    // a game runs or for a setup without tiles, with more than kMostWords, without a
    // passage or without time.
    bool start(const Setup &setup);
    // The game ends without results (the operator leaves it).
    void stop();
    // A new player answers from the next word to set off (from the first before a
    // game); a known one is present again, with the team given. False for a known one.
    bool seat(int player, int team);
    // A player's phone has gone: words no longer wait for it. Its points stay.
    void leave(int player);
    // The player's seat was given up: they are out of the game and its results, and an
    // answer to the word in flight goes with them (answers to closed words stay in those
    // words' tallies). The id may come back as a new player, from the next word.
    void forget(int player);
    AnswerOutcome answer(int player, int word, int tile);
    // The host's timer: closes, sets off and finishes what the clock says is due.
    void tick();

    bool running() const { return m_running; }
    int wordCount() const { return static_cast<int>(m_order.size()); }
    // The word in flight (its place in the game), kNoWord between words.
    int word() const { return m_word; }
    int wordTile() const;
    QList<int> coveredTiles() const;
    // Whether the word in flight is open to `player` (above).
    bool wordOpenTo(int player) const;
    // The tile `player` answered for the word in flight, kNoWord for none.
    int answerOf(int player) const;
    // Whole seconds left, as the clock shows them.
    int timeLeftSeconds() const;

    // The last game's results, kept until the next one starts, each player in the team
    // they had when the game finished. The standings hold every player a word was open
    // to, with the points they earned. The team averages and the class average count
    // only the players the game's first word was open to: a latecomer, or a kept seat
    // whose phone was away at the start, would pull an average down for words they
    // never had.
    const QList<EachStanding> &standings() const { return m_standings; }
    const QList<WordTally> &hardestWords() const { return m_hardest; }
    const QList<TeamAverage> &teamAverages() const { return m_teamAverages; }
    double classAverage() const { return m_classAverage; }
    int classScore() const { return m_classScore; }
    // The board the last game was played on, by tile, and its game.
    const QStringList &tileTexts() const { return m_setup.tileTexts; }
    GameMode mode() const { return m_setup.mode; }
    // Whether the last results are still the class's latest: from the game's finish
    // until any other game starts, on whichever screen (the screens tell it).
    bool resultsLatest() const { return m_resultsLatest; }
    void otherGameStarted() { m_resultsLatest = false; }

  signals:
    void started(int words);
    void wordSetOff(int word, int tile, const QList<int> &coveredTiles, qint64 passageMs);
    // An answer was taken: how many of the players awaited have answered so far.
    void answerTaken(int word, int player, int answered, int awaited);
    void wordClosed(const EachWordResult &result);
    // The players on the podium (eachOnOwn::podium: none when nobody scored), the words
    // the class placed least well, the class's score.
    void finished(const QList<EachStanding> &podium, const QList<WordTally> &hardest, int classScore);

  private:
    struct Player {
        int id = 0;
        int team = -1;
        int firstWord = 0; // the first word open to this player
        bool present = true;
        bool reached = false;       // present at some time during the word in flight
        bool played = false;        // some word was open to this player
        bool fromFirstWord = false; // the game's first word was open to this player
        double fractions = 0;
        qint64 reachedAtMs = 0;
    };
    struct Answer {
        int player = 0;
        int tile = 0;
        bool right = false;
    };

    void catchUp();
    void setOffWord(qint64 at);
    void closeWord(qint64 at);
    void finish(qint64 at);
    bool everyoneAnswered() const;
    int awaitedCount() const;
    bool openTo(const Player &player) const { return player.firstWord <= m_word && player.reached; }
    Player *findPlayer(int id);

    Clock m_now;
    RandomSource m_random;
    Setup m_setup;
    bool m_running = false;
    qint64 m_gameStart = 0;
    qint64 m_endedAt = 0;
    QList<int> m_order;
    int m_sent = 0;
    int m_word = kNoWord;
    qint64 m_wordStart = 0;
    qint64 m_wordPassage = 1;
    qint64 m_closedAt = 0;
    std::vector<bool> m_uncovered;
    QList<WordTally> m_tallies; // by board tile, for the words sent
    QList<Answer> m_answers;    // for the word in flight, in arrival order
    QSet<int> m_answeredBy;

    std::vector<Player> m_players; // in joining order
    QHash<int, int> m_playerIndex;

    QList<EachStanding> m_standings;
    QList<WordTally> m_hardest;
    QList<TeamAverage> m_teamAverages;
    double m_classAverage = 0;
    int m_classScore = 0;
    bool m_resultsLatest = false;
};
