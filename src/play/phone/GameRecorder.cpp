/*
 * Turns a PhoneRoom's signals and its each-on-own part into the record's plain values. Recording
 * runs only between gameStarted and gameFinished. Seats are numbered by the token that holds them,
 * and a seat is told again whenever its child, nickname or team changes. In team turns and
 * everyone modes, answers gather in open words keyed by moving tile; a word closes on a right
 * answer or at the game's end. In each-on-own mode the game's own words are told as they close.
 * Points are kept per seat so that each answer carries its change.
 */
#include "play/phone/GameRecorder.h"

#include "play/EachOnOwnResults.h"
#include "play/phone/EachOnOwnRoom.h"
#include "play/phone/PhoneRoom.h"

#include <algorithm>

namespace {

RecordedMode recordedMode(PhoneRoom::Mode mode)
{
    switch (mode) {
    case PhoneRoom::Mode::TeamTurns:
        return RecordedMode::TeamTurns;
    case PhoneRoom::Mode::Everyone:
        return RecordedMode::Everyone;
    case PhoneRoom::Mode::EachOnOwn:
        return RecordedMode::EachOnOwn;
    }
    // Reached only by a value outside the enum's named cases.
    return RecordedMode::Everyone;
}

} // namespace

GameRecorder::GameRecorder(PhoneRoom &room, Clock now, QObject *parent)
    : QObject(parent), m_room(room), m_now(std::move(now))
{
    connect(&room, &PhoneRoom::gameStarted, this, &GameRecorder::begin);
    connect(&room, &PhoneRoom::gameFinished, this, &GameRecorder::end);
    // Seat changes outside a game are dropped; `begin` notes every seat anyway.
    connect(&room, &PhoneRoom::playersChanged, this, [this] {
        if (m_inGame)
            noteSeats();
    });
    connect(&room, &PhoneRoom::roundOpened, this, &GameRecorder::openRound);
    connect(&room, &PhoneRoom::playerAnswered, this, &GameRecorder::answered);
    EachOnOwnRoom &each = room.eachOnOwn();
    // Only the word's place is kept; the covered tiles, word count and passage are not recorded.
    connect(&each, &EachOnOwnRoom::wordOpened, this, [this](int word) { eachWordOpened(word); });
    connect(&each, &EachOnOwnRoom::answerTaken, this,
            [this](int player, int word, int) { eachAnswerTaken(player, word); });
    connect(&each, &EachOnOwnRoom::wordClosed, this, &GameRecorder::eachWordClosed);
}

void GameRecorder::begin()
{
    m_inGame = true;
    m_mode = recordedMode(m_room.mode());
    // All per-game state starts over, so seat numbers begin at 0 again even for tokens seen in the
    // last game.
    m_seatByToken.clear();
    m_told.clear();
    m_points.clear();
    m_open.clear();
    m_words = 0;
    m_roundTile = -1;
    m_word = -1;
    m_answerMs.clear();
    emit gameBegan(m_mode);
    noteSeats();
    // The first moving tile may set off before the game is announced.
    if (m_mode != RecordedMode::EachOnOwn && m_room.roundOpen())
        openRound();
}

void GameRecorder::end()
{
    if (!m_inGame)
        return;
    // Words still open are told first, in set-off order, so every word comes before the final
    // points.
    closeOpenWords();
    noteSeats();
    QList<SeatPoints> points;
    for (auto seat = m_told.cbegin(); seat != m_told.cend(); ++seat)
        points.append({seat.key(), m_points.value(seat.key())});
    std::sort(points.begin(), points.end(),
              [](const SeatPoints &a, const SeatPoints &b) { return a.player < b.player; });
    m_inGame = false;
    emit gameEnded(points);
}

int GameRecorder::seatOf(int player)
{
    const PhonePlayer *held = m_room.player(player);
    if (held == nullptr)
        return -1;
    auto found = m_seatByToken.constFind(held->token);
    if (found == m_seatByToken.cend())
        found = m_seatByToken.insert(held->token, static_cast<int>(m_seatByToken.size()));
    return *found;
}

void GameRecorder::noteSeats()
{
    QList<GameSeat> seen;
    for (const PlayerStanding &line : m_room.standings()) {
        const PhonePlayer *held = m_room.player(line.player);
        const int seat = seatOf(line.player);
        // `seatOf` gives -1 when `held` is null, so either test skips a free seat.
        if (held == nullptr || seat < 0)
            continue;
        const GameSeat now{seat, held->childId, held->nickname, held->team};
        const auto told = m_told.constFind(seat);
        // An unchanged seat is not told again, so a seatsSeen list holds only new or changed
        // seats.
        if (told != m_told.cend() && told->childId == now.childId && told->nickname == now.nickname &&
            told->team == now.team)
            continue;
        m_told.insert(seat, now);
        seen.append(now);
    }
    if (!seen.isEmpty()) {
        std::sort(seen.begin(), seen.end(), [](const GameSeat &a, const GameSeat &b) { return a.player < b.player; });
        emit seatsSeen(seen);
    }
}

void GameRecorder::openRound()
{
    if (!m_inGame)
        return;
    // A round opens again for the same moving tile after a pause or a run off the
    // track: that is still the same word.
    m_roundTile = m_room.roundTile();
    // Finding the same tile open keeps its word number and set-off time, so a round reopened after
    // a pause times answers from the first set-off.
    openWord(m_roundTile);
}

GameRecorder::OpenWord &GameRecorder::openWord(int tile)
{
    auto word = m_open.find(tile);
    if (word == m_open.end())
        word = m_open.insert(tile, {m_words++, m_now(), {}});
    return *word;
}

void GameRecorder::answered(int player, int tile, bool right, int points)
{
    // Each-on-own answers arrive through `eachAnswerTaken` instead; answers before any round
    // opened have no word.
    if (!m_inGame || m_mode == RecordedMode::EachOnOwn || m_roundTile < 0)
        return;
    const int seat = seatOf(player);
    if (seat < 0)
        return;
    if (!m_told.contains(seat))
        noteSeats();
    const int wordTile = right ? tile : m_roundTile;
    OpenWord &word = openWord(wordTile);
    // The room gives cumulative points; the record keeps the change. With 30 before and 40 now,
    // this answer carries 10.
    const int before = m_points.value(seat);
    m_points.insert(seat, points);
    word.answers.append({seat, tile, right ? AnswerMark::Right : AnswerMark::Wrong,
                         static_cast<int>(m_now() - word.setOffMs), points - before});
    // A right answer finds the moving tile: its word is over.
    if (right)
        closeWord(wordTile);
}

void GameRecorder::closeWord(int tile)
{
    // The entry is taken out even when nothing is told, so the tile's next set-off is a new word.
    const OpenWord word = m_open.take(tile);
    // A word nobody answered is no word of the record.
    if (word.answers.isEmpty())
        return;
    emit wordRecorded({0, word.word, word.answers});
}

void GameRecorder::closeOpenWords()
{
    QList<int> tiles = m_open.keys();
    // QHash keys come in no set order; sorting by word number tells the words in the order they
    // set off.
    std::sort(tiles.begin(), tiles.end(), [this](int a, int b) { return m_open.value(a).word < m_open.value(b).word; });
    for (int tile : tiles)
        closeWord(tile);
}

void GameRecorder::eachWordOpened(int word)
{
    if (!m_inGame)
        return;
    m_word = word;
    m_wordSetOffMs = m_now();
    m_answerMs.clear();
}

void GameRecorder::eachAnswerTaken(int player, int word)
{
    // An answer for any word but the one in flight is not timed, and only a seat's first answer to
    // a word keeps its time.
    if (!m_inGame || word != m_word)
        return;
    const int seat = seatOf(player);
    if (seat >= 0 && !m_answerMs.contains(seat))
        m_answerMs.insert(seat, static_cast<int>(m_now() - m_wordSetOffMs));
}

void GameRecorder::eachWordClosed(const EachWordResult &result)
{
    if (!m_inGame)
        return;
    // Seats are told before the word that names them.
    noteSeats();
    WordRecord word;
    word.word = result.word;
    for (const EachVerdict &verdict : result.verdicts) {
        const int seat = seatOf(verdict.player);
        if (seat < 0)
            continue;
        const bool none = verdict.tile == EachVerdict::kNoAnswer;
        // A seat that gave no answer is marked None with time 0, but still gets its points change.
        const AnswerMark mark = none ? AnswerMark::None : verdict.right ? AnswerMark::Right : AnswerMark::Wrong;
        const int before = m_points.value(seat);
        m_points.insert(seat, verdict.points);
        word.answers.append({seat, verdict.tile, mark, none ? 0 : m_answerMs.value(seat), verdict.points - before});
    }
    // Cleared so timings never carry into the next word.
    m_answerMs.clear();
    emit wordRecorded(word);
}
