/*
 * Writes the class record from a queue thread, so that callers never wait. Every public call
 * checks recording(), then posts a closure. The constructor's first job opens the store, so each
 * later job finds m_store either set or null. Games get caller-side handles at once; m_games maps
 * them to row ids only once the row exists. write() runs each job against the store, and the first
 * real fault drops the store. report() then clears m_recording and emits failed through a queued
 * call.
 */
#include "services/record/RecordKeeper.h"

#include "data/record/RecordStore.h"

#include <QFileInfo>

RecordKeeper::RecordKeeper(const QString &path, QObject *parent) : RecordKeeper(path, Setup{}, parent) {}

RecordKeeper::RecordKeeper(const QString &path, const Setup &setup, QObject *parent) : QObject(parent)
{
    // Opened on the queue, so construction never waits on the disk, and every job posted later
    // runs after this one.
    m_queue.post([this, path, setup] {
        RecordStore::Opened opened = RecordStore::open(path, setup.now);
        m_store = std::move(opened.store);
        if (m_store) {
            m_store->setBusyTimeout(setup.busyTimeoutMs);
            // The keeper appends words: a small cache does, and the play's memory stays flat.
            m_store->setCacheKilobytes(256);
            if (setup.pageLimit > 0)
                m_store->limitPages(setup.pageLimit);
        }
        // When the open still made a store, as when a damaged file was set aside and a new one
        // begun, report says so but recording goes on. Without a store it stops.
        if (opened.fault != RecordFault::None)
            report(opened.fault, opened.setAsideAs);
    });
}

RecordKeeper::~RecordKeeper()
{
    // The connection is closed on the thread that used it.
    m_queue.post([this] { m_store.reset(); });
}

int RecordKeeper::beginGame(const GameStart &start)
{
    // Counted on the caller's thread and starts at 1. A handle is given even when not recording,
    // so callers need not check.
    const int handle = ++m_nextHandle;
    if (recording()) {
        m_queue.post([this, handle, start] {
            write([&](RecordStore &store) {
                const qint64 game = store.beginGame(start);
                // A game id of 0 means no row was made. The handle stays unmapped, and later calls
                // for it are skipped as successes.
                if (game != 0)
                    m_games.insert(handle, game);
                return game != 0;
            });
        });
    }
    return handle;
}

void RecordKeeper::addSeats(int handle, const QList<GameSeat> &seats)
{
    if (recording())
        m_queue.post([this, handle, seats] {
            write([&](RecordStore &store) {
                // An unmapped handle has nothing to write, and that is not a fault.
                return !m_games.contains(handle) || store.addSeats(m_games[handle], seats);
            });
        });
}

void RecordKeeper::addWord(int handle, const WordRecord &word)
{
    if (recording())
        m_queue.post([this, handle, word] {
            write([&](RecordStore &store) {
                if (!m_games.contains(handle))
                    return true;
                WordRecord mapped = word;
                mapped.game = m_games[handle];
                return store.addWord(mapped);
            });
        });
}

void RecordKeeper::finishGame(int handle, const QList<SeatPoints> &points)
{
    if (recording())
        m_queue.post([this, handle, points] {
            write([&](RecordStore &store) {
                // take() removes the mapping and gives 0 for an unknown handle, which counts as
                // done.
                const qint64 game = m_games.take(handle);
                return game == 0 || store.finishGame(game, points);
            });
        });
}

void RecordKeeper::markSeated(qint64 classId, qint64 childId, QDate day)
{
    if (recording())
        m_queue.post([this, classId, childId, day] {
            write([&](RecordStore &store) { return store.markSeated(classId, childId, day); });
        });
}

void RecordKeeper::loadClass(const QString &firstClassName)
{
    if (!recording())
        return;
    m_queue.post([this, firstClassName] {
        SchoolClass chosen;
        QList<RosterChild> roster;
        write([&](RecordStore &store) {
            const QList<SchoolClass> classes = store.classes();
            // The class is the stored choice, else the first class, else a new one named
            // firstClassName. An empty file therefore gets a new class, which is then chosen.
            qint64 id = store.chosenClass();
            if (id == 0 && !classes.isEmpty())
                id = classes.first().id;
            if (id == 0)
                id = store.addClass(firstClassName);
            if (id == 0 || !store.chooseClass(id))
                return false;
            chosen.id = id;
            chosen.name = firstClassName;
            // A class that already existed keeps its stored name. Only a class made just now keeps
            // firstClassName.
            for (const SchoolClass &schoolClass : classes) {
                if (schoolClass.id == id)
                    chosen.name = schoolClass.name;
            }
            roster = store.roster(id);
            return true;
        });
        // chosen.id stays 0 when the store is gone or the write failed, and then nothing is
        // emitted. Otherwise the signal is sent from the keeper's thread.
        if (chosen.id != 0)
            QMetaObject::invokeMethod(
                this, [this, chosen, roster] { emit classLoaded(chosen, roster); }, Qt::QueuedConnection);
    });
}

void RecordKeeper::flush()
{
    m_queue.flush();
}

bool RecordKeeper::recording() const
{
    return m_recording.load();
}

void RecordKeeper::write(const std::function<bool(RecordStore &)> &call)
{
    // After a fault the store is null, so queued jobs do nothing.
    if (!m_store)
        return;
    // A call refused for what it names (fault None) is no fault of the file.
    if (call(*m_store) || m_store->lastFault() == RecordFault::None)
        return;
    // Dropping the store here makes report stop the record, and every later job returns early.
    const RecordFault fault = m_store->lastFault();
    m_store.reset();
    report(fault, {});
}

void RecordKeeper::report(RecordFault fault, const QString &setAsideAs)
{
    // Only a missing store stops recording, so a fault met while opening that still left a store
    // is said without stopping.
    if (!m_store)
        m_recording = false;
    const QString message = messageFor(fault, setAsideAs);
    // Said on the keeper's own thread; dropped with the keeper if it is gone by then.
    QMetaObject::invokeMethod(
        this, [this, fault, message] { emit failed(fault, message); }, Qt::QueuedConnection);
}

QString RecordKeeper::messageFor(RecordFault fault, const QString &setAsideAs)
{
    // Every message but Newer, Busy and a set-aside Damaged ends with this sentence.
    const QString goesOn = QStringLiteral(" 게임은 기록 없이 계속합니다.");
    switch (fault) {
    case RecordFault::None:
        return {};
    case RecordFault::DiskFull:
        return QStringLiteral("디스크 공간이 부족해서 반 기록을 저장하지 못했어요.") + goesOn;
    case RecordFault::ReadOnly:
        return QStringLiteral("반 기록 파일에 쓸 수 없어요(읽기 전용).") + goesOn;
    case RecordFault::Newer:
        return QStringLiteral(
            "더 새로운 버전의 Korvanel이 만든 반 기록이라 열지 않았어요. 파일은 그대로 두고 기록 없이 "
            "계속합니다.");
    case RecordFault::Busy:
        return QStringLiteral("다른 Korvanel이 반 기록을 쓰고 있어요. 기록 없이 계속합니다.");
    case RecordFault::Damaged:
        if (setAsideAs.isEmpty())
            return QStringLiteral("반 기록 파일이 손상되어 열 수 없어요.") + goesOn;
        return QStringLiteral("반 기록 파일이 손상되어 ") + QFileInfo(setAsideAs).fileName() +
               QStringLiteral("(으)로 옮겨 두고 새 파일을 시작했어요.");
    case RecordFault::Other:
        break;
    }
    return QStringLiteral("반 기록을 저장하지 못했어요.") + goesOn;
}
