#include "play/GameSession.h"

#include "play/ModeRules.h"

namespace {
constexpr int kClockInterval = 1000;
constexpr int kPauseInterval = 500;
constexpr int kNumberShownFor = 3000; // milliseconds without a key before a typed number is dropped
} // namespace

GameSession::GameSession(GameMode mode, const QuizGlobals &globals, CueSink &cues, QObject *parent)
    : QObject(parent), m_play(modeRules(mode), globals, cues), m_teams(m_play)
{
    // The clock keeps whole seconds: a 60 s game lasts 61 ticks of one second.
    timer(PlayTimer::Clock).setTimerType(Qt::PreciseTimer);
    timer(PlayTimer::Clock).setInterval(kClockInterval);
    timer(PlayTimer::Track).setInterval(kTrackIntervalMs);
    timer(PlayTimer::Pause).setInterval(kPauseInterval);
    connect(&timer(PlayTimer::Clock), &QTimer::timeout, &m_play, &GamePlay::tickClock);
    connect(&timer(PlayTimer::Track), &QTimer::timeout, &m_play, &GamePlay::tickTrack);
    connect(&timer(PlayTimer::Pause), &QTimer::timeout, &m_play, &GamePlay::endPause);
    // A timer the play starts from stopped counts its interval anew.
    connect(&m_play, &GamePlay::timerStarted, this, [this](PlayTimer which) { timer(which).start(); });
    connect(&m_play, &GamePlay::timerStopped, this, [this](PlayTimer which) { timer(which).stop(); });

    m_numberTimer.setSingleShot(true);
    m_numberTimer.setInterval(kNumberShownFor);
    connect(&m_numberTimer, &QTimer::timeout, this, &GameSession::dropTypedNumber);
    m_play.reset();
}

GameMode GameSession::mode() const
{
    return m_play.rules().mode;
}

AnswerOutcome GameSession::answerFor(int tile, int team)
{
    m_teams.setAnsweringTeam(team);
    const AnswerOutcome outcome = m_play.answer(tile);
    m_teams.setAnsweringTeam(Teams::kNone);
    if (outcome == AnswerOutcome::NotTaken)
        emit answerNotTaken(tile);
    return outcome;
}

void GameSession::typeDigit(int digit)
{
    // A number names a tile only while the tiles are covered.
    if (m_play.state() != GameState::Ing)
        return;
    TileNumberEntry entry = m_entry;
    entry.type(digit);
    setTypedNumber(entry);
}

void GameSession::eraseDigit()
{
    TileNumberEntry entry = m_entry;
    entry.erase();
    setTypedNumber(entry);
}

void GameSession::answerTypedNumber()
{
    const int tile = m_entry.tile();
    dropTypedNumber();
    // The same intent a click on the tile's number gives, with the same guards.
    if (tile != TileNumberEntry::kNone)
        answer(tile);
}

bool GameSession::dropTypedNumber()
{
    if (m_entry.text().isEmpty())
        return false;
    setTypedNumber(TileNumberEntry());
    return true;
}

void GameSession::setTypedNumber(const TileNumberEntry &entry)
{
    m_entry = entry;
    // Every key restarts the wait.
    if (m_entry.text().isEmpty())
        m_numberTimer.stop();
    else
        m_numberTimer.start();
    emit typedNumberChanged(m_entry.text());
}

void GameSession::forward()
{
    if (m_play.state() == GameState::Ready)
        m_play.start();
    else if (m_play.state() == GameState::Finish && !m_play.scorePanelShown())
        m_play.showScore();
    else if (m_play.state() == GameState::Finish)
        // A lesson runs through the boxes in order. After the last box it stops
        // there rather than start over: a stray press never replays box 1.
        m_play.chooseQuestion(m_play.question() + 1);
}

void GameSession::back()
{
    if (m_play.scorePanelShown())
        m_play.hideScore();
    else if (m_play.versePanelShown())
        m_play.hideVerse();
}
