/*
 * Forwards the recorder's signals to the record keeper while a class is set: begin opens a game
 * and keeps the keeper's handle with its class and day, the later signals use that handle, and
 * gameEnded finishes the game and clears the handle.
 */
#include "services/phone/ClassRecordLink.h"

#include "play/phone/GameRecorder.h"
#include "services/record/RecordKeeper.h"

ClassRecordLink::ClassRecordLink(GameRecorder &recorder, RecordKeeper &keeper, Describe describe, Today today,
                                 WallClock now, QObject *parent)
    : QObject(parent), m_keeper(keeper), m_describe(std::move(describe)), m_today(std::move(today)),
      m_now(std::move(now))
{
    connect(&recorder, &GameRecorder::gameBegan, this, &ClassRecordLink::begin);
    connect(&recorder, &GameRecorder::seatsSeen, this, [this](const QList<GameSeat> &seats) {
        // Seats seen while no game is open (no class was set when it began) are dropped.
        if (m_game < 0)
            return;
        m_keeper.addSeats(m_game, seats);
        for (const GameSeat &seat : seats) {
            // A seat with child id 0 is not marked; the others are marked with the game's own
            // class and day, so changing the class mid-game does not move this game's attendance.
            if (seat.childId != 0)
                m_keeper.markSeated(m_gameClass, seat.childId, m_gameDay);
        }
    });
    connect(&recorder, &GameRecorder::wordRecorded, this, [this](const WordRecord &word) {
        if (m_game >= 0)
            m_keeper.addWord(m_game, word);
    });
    connect(&recorder, &GameRecorder::gameEnded, this, [this](const QList<SeatPoints> &points) {
        if (m_game >= 0)
            m_keeper.finishGame(m_game, points);
        m_game = -1;
    });
}

void ClassRecordLink::begin(RecordedMode mode)
{
    // Cleared first, so that with no class set the next signals are not applied to the previous
    // game's handle.
    m_game = -1;
    if (m_classId == 0)
        return;
    GameStart start = m_describe();
    start.classId = m_classId;
    start.day = m_today();
    start.startedMs = m_now();
    start.mode = mode;
    // Kept apart from m_classId, which setClass may change while this game runs.
    m_gameClass = m_classId;
    m_gameDay = start.day;
    m_game = m_keeper.beginGame(start);
}

void ClassRecordLink::childSeated(qint64 childId)
{
    if (m_classId != 0 && childId != 0)
        m_keeper.markSeated(m_classId, childId, m_today());
}
