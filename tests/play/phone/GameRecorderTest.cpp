/*
 * Runs a PhoneRoom over FakePhoneGame with a GameRecorder listening, and checks what the recorder
 * emits. It tells the seats it sees and one record per word, and each answer in a record has its
 * tile, mark, time from the word's first launch and points. When the game ends it tells the seats'
 * points. Record seats carry their own numbers, so the helpers find a seat by nickname and check
 * that the words' points add up to the room's. The cases are everyone answering over rounds, a
 * seat reused by another phone, each on their own, and a right answer whose next tile set off
 * first.
 */
#include "play/phone/GameRecorder.h"
#include "FakePhoneGame.h"
#include "play/EachOnOwnGame.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"

#include <QSignalSpy>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A room over a fake game, a clock the test moves and a recorder that keeps what it
// is told.
struct RecordedRoom {
    // Room and recorder read the same test clock, so each answer's ms is a difference of now;
    // game, room and recorder are declared in the order they are built.
    RecordedRoom()
        : game(6), room(
                       game, [this] { return now; }, [this] { return next++; }),
          recorder(room, [this] { return now; })
    {
        // Set once the room is built, so any draw the room makes from here on starts at 1234.
        next = 1234;
        room.newCode();
        // Seats add up over every seatsSeen, words are kept in the order told, and gameEnded's
        // list replaces any earlier one.
        QObject::connect(&recorder, &GameRecorder::seatsSeen, [this](const QList<GameSeat> &s) { seats += s; });
        QObject::connect(&recorder, &GameRecorder::wordRecorded, [this](const WordRecord &w) { words.append(w); });
        QObject::connect(&recorder, &GameRecorder::gameEnded, [this](const QList<SeatPoints> &p) { ended = p; });
    }
    int join(const QString &name, int team = -1)
    {
        const PhoneRoom::Join joined = room.join(u"10.0.3."_qs + QString::number(++phones), room.code(), name, team);
        EXPECT_EQ(joined.outcome, PhoneRoom::JoinOutcome::Joined) << name.toStdString();
        room.seatConnected(joined.player);
        return joined.player;
    }
    int points(int player) const { return room.player(player)->points; }
    // The record's seat told for `nickname`.
    int seatNamed(const QString &nickname) const
    {
        // Returns the record seat first told with that nickname, or -1 when none was.
        for (const GameSeat &seat : seats) {
            if (seat.nickname == nickname)
                return seat.player;
        }
        return -1;
    }
    // Each seat's points as the words add them up.
    QHash<int, int> pointsFromWords() const
    {
        // Adds each answer's points to its record seat, over all the words recorded.
        QHash<int, int> sums;
        for (const WordRecord &word : words) {
            for (const WordAnswer &answer : word.answers)
                sums[answer.player] += answer.points;
        }
        return sums;
    }

    qint64 now = 10'000;
    quint32 next = 0;
    int phones = 0;
    FakePhoneGame game;
    PhoneRoom room;
    GameRecorder recorder;
    QList<GameSeat> seats;
    QList<WordRecord> words;
    QList<SeatPoints> ended;
};

} // namespace

TEST(GameRecorder, EveryoneAnswersAWordOverItsRoundsAndItsPointsAddUpToTheGames)
{
    RecordedRoom r;
    r.room.setMode(PhoneRoom::Mode::Everyone);
    const int ara = r.join(u"아라"_qs);
    const int bom = r.join(u"봄"_qs);
    QSignalSpy began(&r.recorder, &GameRecorder::gameBegan);
    r.game.start();
    ASSERT_EQ(began.size(), 1);
    EXPECT_EQ(began.at(0).at(0).value<RecordedMode>(), RecordedMode::Everyone);
    ASSERT_EQ(r.seats.size(), 2);

    // Word 0 (tile 0): 아라 tries tile 3 at 300 ms, the pause ends and the round opens
    // again for the same tile, and 봄 finds it at 900 ms.
    r.game.launch(0);
    r.now += 300;
    EXPECT_EQ(r.room.answer(ara, r.room.round(), 3), PhoneRoom::AnswerOutcome::Wrong);
    // The pause the wrong answer brought is ended so the round takes answers again.
    r.game.endPause();
    // Both answers are timed from the launch: Ara's at 300, Bom's at 300 + 600 = 900.
    r.now += 600;
    EXPECT_EQ(r.room.answer(bom, r.room.round(), 0), PhoneRoom::AnswerOutcome::Right);
    ASSERT_EQ(r.words.size(), 1) << "the word is told as soon as its tile is found";
    const WordRecord first = r.words.at(0);
    EXPECT_EQ(first.word, 0);
    ASSERT_EQ(first.answers.size(), 2);
    EXPECT_EQ(first.answers.at(0).player, r.seatNamed(u"아라"_qs));
    EXPECT_EQ(first.answers.at(0).tile, 3);
    EXPECT_EQ(first.answers.at(0).mark, AnswerMark::Wrong);
    EXPECT_EQ(first.answers.at(0).ms, 300);
    EXPECT_EQ(first.answers.at(1).player, r.seatNamed(u"봄"_qs));
    EXPECT_EQ(first.answers.at(1).mark, AnswerMark::Right);
    EXPECT_EQ(first.answers.at(1).ms, 900);

    // Word 1 runs off the track and sets off again: still one word, timed from its
    // first setting off.
    r.game.launch(1);
    r.now += 200;
    r.game.launch(1);
    r.now += 200;
    EXPECT_EQ(r.room.answer(ara, r.room.round(), 1), PhoneRoom::AnswerOutcome::Right);
    ASSERT_EQ(r.words.size(), 2);
    EXPECT_EQ(r.words.at(1).word, 1);
    EXPECT_EQ(r.words.at(1).answers.at(0).ms, 400);

    // A word nobody answered is not a word of the record.
    r.game.launch(2);
    emit r.game.finished(0);
    ASSERT_EQ(r.words.size(), 2);
    ASSERT_EQ(r.ended.size(), 2);
    const QHash<int, int> sums = r.pointsFromWords();
    for (const SeatPoints &seat : r.ended) {
        // The record's seat numbers are its own, so each is mapped back to the room's player by
        // the nickname told for it.
        const int player = seat.player == r.seatNamed(u"아라"_qs) ? ara : bom;
        EXPECT_EQ(seat.points, r.points(player)) << seat.player;
        EXPECT_EQ(sums.value(seat.player), seat.points) << seat.player;
    }
}

TEST(GameRecorder, ASeatTakenByAnotherPhoneInTheSameGameIsAnotherSeatOfTheRecord)
{
    RecordedRoom r;
    r.room.setMode(PhoneRoom::Mode::Everyone);
    const int ara = r.join(u"아라"_qs);
    r.game.start();
    r.game.launch(0);
    EXPECT_EQ(r.room.answer(ara, r.room.round(), 0), PhoneRoom::AnswerOutcome::Right);
    // Unseating Ara and seating Bom gives Bom the same room number, yet the record tells Bom as a
    // new seat, so their answers name different record seats.
    r.room.unseat(ara);
    const int bom = r.join(u"봄"_qs);
    ASSERT_EQ(bom, ara) << "the room gives the seat again";
    r.game.launch(1);
    EXPECT_EQ(r.room.answer(bom, r.room.round(), 1), PhoneRoom::AnswerOutcome::Right);
    ASSERT_EQ(r.words.size(), 2);
    EXPECT_NE(r.words.at(0).answers.at(0).player, r.words.at(1).answers.at(0).player);
    EXPECT_EQ(r.words.at(1).answers.at(0).player, r.seatNamed(u"봄"_qs));
    // Every seat a word names was told before that word.
    EXPECT_GE(r.seatNamed(u"아라"_qs), 0);
}

TEST(GameRecorder, EachOnTheirOwnKeepsEveryVerdictWithItsTimeAndTheWordsPoints)
{
    RecordedRoom r;
    r.room.setMode(PhoneRoom::Mode::EachOnOwn);
    const int ara = r.join(u"아라"_qs);
    const int bom = r.join(u"봄"_qs);
    r.join(u"찬"_qs); // never answers
    r.game.start();
    EachOnOwnGame::Setup setup;
    for (int tile = 0; tile < 3; ++tile)
        setup.tileTexts.append(u"낱말"_qs + QString::number(tile));
    setup.passageMs = [](int) { return 8'000; };
    setup.timeLimitSeconds = 600;
    EachOnOwnGame &each = r.room.eachOnOwn().game();
    ASSERT_TRUE(each.start(setup));
    const int word = each.word();
    // Answering wordTile is marked Right below, and any other tile Wrong.
    const int own = each.wordTile();
    r.now += 500;
    EXPECT_EQ(r.room.answer(ara, word, own), PhoneRoom::AnswerOutcome::Counted);
    r.now += 200;
    // (own + 1) % 3 is always another of the three tiles, own 2 giving 0, so Bom is wrong.
    EXPECT_EQ(r.room.answer(bom, word, (own + 1) % 3), PhoneRoom::AnswerOutcome::Counted);
    // Chan never answers, so the word closes only when its 8-second passage has run out and the
    // tick sees it.
    r.now += 8'000;
    each.tick();
    ASSERT_EQ(r.words.size(), 1);
    const WordRecord &closed = r.words.at(0);
    EXPECT_EQ(closed.word, word);
    // All three seats are in the word's record, the silent one too.
    ASSERT_EQ(closed.answers.size(), 3);
    struct Expected {
        const char *name;
        AnswerMark mark;
        int ms;
        bool scored;
    };
    const Expected expected[] = {{"아라", AnswerMark::Right, 500, true},
                                 {"봄", AnswerMark::Wrong, 700, false},
                                 {"찬", AnswerMark::None, 0, false}};
    // Ara's time is 500, Bom's 500 + 200 = 700; Chan has no mark, 0 ms and tile -1, and only the
    // right answer scores.
    for (const Expected &e : expected) {
        const int seat = r.seatNamed(QString::fromUtf8(e.name));
        const auto answer = std::find_if(closed.answers.cbegin(), closed.answers.cend(),
                                         [seat](const WordAnswer &a) { return a.player == seat; });
        ASSERT_NE(answer, closed.answers.cend()) << e.name;
        EXPECT_EQ(answer->mark, e.mark) << e.name;
        EXPECT_EQ(answer->ms, e.ms) << e.name;
        EXPECT_EQ(answer->points > 0, e.scored) << e.name;
        EXPECT_EQ(answer->tile == -1, e.mark == AnswerMark::None) << e.name;
    }
    EXPECT_EQ(r.pointsFromWords().value(r.seatNamed(u"아라"_qs)), r.points(ara));
}

TEST(GameRecorder, ARightAnswerBelongsToTheWordItFoundThoughTheNextTileSetOffFirst)
{
    RecordedRoom r;
    r.room.setMode(PhoneRoom::Mode::Everyone);
    const int ara = r.join(u"아라"_qs);
    r.game.launchNextOnRight = true; // as the play does
    r.game.start();
    r.game.launch(0);
    EXPECT_EQ(r.room.answer(ara, r.room.round(), 3), PhoneRoom::AnswerOutcome::Wrong);
    r.game.endPause();
    // The clock moves on by kShutOutMs after the wrong try before Ara answers again.
    r.now += PhoneRoom::kShutOutMs;
    // Each right answer makes the fake launch the next covered tile before answer returns, yet the
    // recorder files the answer under the word whose tile it found: tile 0 under word 0, tile 1
    // under word 1.
    for (int tile : {0, 1})
        EXPECT_EQ(r.room.answer(ara, r.room.round(), tile), PhoneRoom::AnswerOutcome::Right) << tile;
    ASSERT_EQ(r.words.size(), 2);
    EXPECT_EQ(r.words.at(0).word, 0);
    ASSERT_EQ(r.words.at(0).answers.size(), 2) << "the wrong try and the right one, both of word 0";
    EXPECT_EQ(r.words.at(0).answers.at(0).tile, 3);
    EXPECT_EQ(r.words.at(0).answers.at(1).tile, 0);
    EXPECT_EQ(r.words.at(1).word, 1);
    ASSERT_EQ(r.words.at(1).answers.size(), 1);
    EXPECT_EQ(r.words.at(1).answers.at(0).tile, 1);
}
