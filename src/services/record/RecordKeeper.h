#pragma once

#include "data/record/RecordFault.h"
#include "data/record/RecordTypes.h"
#include "services/record/RecordQueue.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class RecordStore;

// Keeps the class record while a class plays: every call queues its write for a
// thread of its own, with its own connection to the file, and returns at once, so
// that the play and the phones never wait on the disk. The first fault is said once
// (failed), after which writes are dropped and the game goes on without the record.
class RecordKeeper : public QObject {
    Q_OBJECT
  public:
    struct Setup {
        QDateTime now = QDateTime::currentDateTime(); // names a damaged file set aside
        int busyTimeoutMs = 5000;                     // how long a write waits for another copy
        int pageLimit = 0;                            // a bound on the file in pages: a full disk, for tests
    };
    explicit RecordKeeper(const QString &path, QObject *parent = nullptr);
    RecordKeeper(const QString &path, const Setup &setup, QObject *parent = nullptr);
    // Writes what is queued, then closes the file.
    ~RecordKeeper() override;

    // A handle for the game at once; its words follow it once the row is made.
    int beginGame(const GameStart &start);
    void addSeats(int handle, const QList<GameSeat> &seats);
    // The word's game is the handle's; word.game is not read.
    void addWord(int handle, const WordRecord &word);
    void finishGame(int handle, const QList<SeatPoints> &points);
    void markSeated(qint64 classId, qint64 childId, QDate day);

    // Blocks until everything queued is written: for tests and the program's exit only.
    void flush();
    // False once a fault has stopped the record.
    bool recording() const;

    // What the teacher reads about a fault; `setAsideAs` names a damaged file's new place.
    static QString messageFor(RecordFault fault, const QString &setAsideAs = {});

  signals:
    void failed(RecordFault fault, const QString &message);

  private:
    // On the record's thread: runs one write, and stops the record at its first fault.
    void write(const std::function<bool(RecordStore &)> &call);
    void report(RecordFault fault, const QString &setAsideAs);

    std::atomic<bool> m_recording{true};
    int m_nextHandle = 0;
    // The record's thread alone uses these.
    std::unique_ptr<RecordStore> m_store;
    QHash<int, qint64> m_games;
    // Last, so that it is the first to go: its thread ends before the rest.
    RecordQueue m_queue;
};
