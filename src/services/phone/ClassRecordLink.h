#pragma once

#include "data/record/RecordTypes.h"

#include <QDate>
#include <QObject>
#include <functional>

class GameRecorder;
class RecordKeeper;

// Hands what the recorder tells of a game played with phones to the keeper of the
// class's record, as the class being taught: the game, its seats, each word as it
// closes and the points at the end, and the children seated that day. The keeper
// writes on its own thread, so nothing here waits on the disk. Without a class
// nothing is kept.
class ClassRecordLink : public QObject {
    Q_OBJECT
  public:
    using Describe = std::function<GameStart()>;
    using Today = std::function<QDate()>;
    using WallClock = std::function<qint64()>;

    // `describe` tells the game the phones play now (its question and teams).
    ClassRecordLink(GameRecorder &recorder, RecordKeeper &keeper, Describe describe, Today today, WallClock now,
                    QObject *parent = nullptr);

    // The class the next games belong to; 0 for none. A game being kept stays with
    // the class it began in.
    void setClass(qint64 classId) { m_classId = classId; }
    qint64 classId() const { return m_classId; }
    // A child of the roster took a seat: present today.
    void childSeated(qint64 childId);

  private:
    void begin(RecordedMode mode);

    RecordKeeper &m_keeper;
    Describe m_describe;
    Today m_today;
    WallClock m_now;
    qint64 m_classId = 0;
    // The game being kept: its class, day and the keeper's handle (-1 for none).
    qint64 m_gameClass = 0;
    QDate m_gameDay;
    int m_game = -1;
};
