#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the class record holds, as plain values: classes and their children, the
// days' attendance, and every game played with phones down to each answer.

struct SchoolClass {
    qint64 id = 0;
    QString name;
};

struct RosterChild {
    qint64 id = 0;
    QString name;
    bool removed = false;
};

enum class RecordedGame { Verse, Names };
enum class RecordedMode { TeamTurns, Everyone, EachOnOwn };
// None: the word closed without an answer.
enum class AnswerMark { Right, Wrong, None, Late };
enum class Presence { Unmarked, Present, Absent };

struct GameStart {
    qint64 classId = 0;
    QDate day;
    qint64 startedMs = 0; // ms since the epoch
    RecordedGame game = RecordedGame::Verse;
    RecordedMode mode = RecordedMode::EachOnOwn;
    QString reference;
    QString text;
    QStringList teams;
};

// A seat of a game: the room's player number, the child (0 for a visitor) and the name shown.
struct GameSeat {
    int player = 0;
    qint64 childId = 0;
    QString nickname;
    int team = -1;
};

struct WordAnswer {
    int player = 0;
    int tile = -1;
    AnswerMark mark = AnswerMark::None;
    int ms = 0;
    int points = 0;
};

// One word of a game (its place in the game, from 0) and every answer given to it.
struct WordRecord {
    qint64 game = 0;
    int word = 0;
    QList<WordAnswer> answers;
};

struct SeatPoints {
    int player = 0;
    int points = 0;
};

struct DayAttendance {
    qint64 childId = 0;
    QDate day;
    Presence presence = Presence::Unmarked;
    bool byHand = false;
    bool seated = false;
};

struct Visitor {
    QDate day;
    QString nickname;
    int games = 0;
};

// One line of the class's Sundays table: a child and, for each Sunday, present or not and the day's points.
struct SundayCell {
    QDate day;
    bool present = false;
    int points = 0;
};

struct SundayRow {
    RosterChild child;
    QList<SundayCell> cells;
};

struct RecordedAnswer {
    int word = 0;
    int tile = -1;
    AnswerMark mark = AnswerMark::None;
    int ms = 0;
    int points = 0;
};

struct ChildGame {
    qint64 game = 0;
    QDate day;
    RecordedGame kind = RecordedGame::Verse;
    RecordedMode mode = RecordedMode::EachOnOwn;
    QString reference;
    QString text;
    int team = -1;
    int points = 0;
    QList<RecordedAnswer> answers;
};
