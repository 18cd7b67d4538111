/*
 * Runs one game as a state machine with no window. Intents such as chooseQuestion, start, answer,
 * lengthen and the tick handlers change the play and announce each change by a signal. Most
 * setters signal only when the value really changes. The timers are only flags: startTimer and
 * stopTimer emit timerStarted and timerStopped so that an owner runs real timers and calls
 * tickClock, tickTrack and endPause back. A game needs reset, then chooseQuestion (Ready), start
 * (Ing), then answers or ticks until finish (Finish), and then showScore. When words come from
 * outside, launchTile, uncoverTile and finishWith take over the launching, uncovering and ending.
 */
#include "play/GamePlay.h"

#include "data/QuizGlobals.h"
#include "geometry/ScreenGeometry.h"
#include "play/AnswerRule.h"
#include "play/ClockText.h"
#include "play/CueSink.h"
#include "play/ModeRules.h"
#include "play/Scoring.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kFirstTimeLimit = 60;
constexpr int kLengthStep = 30;
constexpr int kShortestLimit = 30;
constexpr int kFirstWarningSecond = 9; // from here down the clock ticks with the warning sound
} // namespace

// The time limit stays 0 until reset() is called; GameSession calls it right after construction.
GamePlay::GamePlay(const ModeRules &rules, const QuizGlobals &globals, CueSink &cues, QObject *parent)
    : QObject(parent), m_rules(rules), m_globals(globals), m_cues(cues), m_random(clockSeededRandom())
{
}

double GamePlay::movingTileHeight(int index) const
{
    return m_rules.geometry->movingTileHeights.at(static_cast<std::size_t>(index));
}

double GamePlay::movingTileWidth(int index) const
{
    return m_movingWidths.at(static_cast<std::size_t>(index));
}

void GamePlay::reset()
{
    m_timeLimit = kFirstTimeLimit;
    m_timeLeft = kFirstTimeLimit;
    m_score = 0;
    setState(GameState::No);
}

bool GamePlay::chooseQuestion(int index)
{
    // Refused only while a game runs, so a new box can be chosen from No, Ready or Finish.
    if (m_state == GameState::Ing || index < 0 || index >= kQuestionCount)
        return false;
    clearBoard();
    m_question = index;
    setTimeLeft(m_timeLimit);
    m_cues.playCue(Cue::Box);
    setState(GameState::Ready);
    // Captions go out by setCaption inside layOutBoard before boardLaidOut, as the header
    // promises.
    layOutBoard();
    emit boardLaidOut(m_board);
    return true;
}

void GamePlay::clearBoard()
{
    setScorePanel(false);
    setVersePanel(false);
    m_tileText.fill(QString());
    m_tileFound.fill(false);
    hideMovingTile();
    // The pause after a wrong answer ends with the board it belonged to, so its
    // number never lands on a tile of the next layout.
    endPauseEarly();
    m_score = 0;
}

void GamePlay::layOutBoard()
{
    m_board = m_rules.buildBoard(m_globals, m_question);
    m_tileCount = static_cast<int>(m_board.tiles.size());
    for (const BoardTile &tile : m_board.tiles) {
        // Each board tile's own index picks its slot in the 50-slot arrays.
        const auto slot = static_cast<std::size_t>(tile.index);
        m_tileText[slot] = tile.text;
        m_movingWidths[slot] = tile.width;
        setCaption(tile.index, tile.text);
    }
}

bool GamePlay::start()
{
    // A board without tiles has nothing to play.
    if (m_state != GameState::Ready || m_tileCount == 0)
        return false;
    setScorePanel(false);
    setVersePanel(false);
    m_score = 0;
    setState(GameState::Ing);
    // Numbers 1..n replace the words, so every tile is covered when play begins.
    for (int i = 0; i < m_tileCount; ++i)
        setCaption(i, QString::number(i + 1));
    if (!m_wordsFromOutside) {
        launchMovingTile();
        emit movingTileMoved(m_movingTile, m_movingPosition);
    }
    m_cues.playCue(Cue::Start);
    startTimer(PlayTimer::Clock);
    return true;
}

// The next moving tile, drawn among those still covered, at the start of the track.
// The launch is announced at once; its place by the caller, once the tick or the
// answer is done.
void GamePlay::launchMovingTile()
{
    if (m_tileCount == 0)
        return; // nothing to launch (a board without tiles is never started)
    // Redraws until it hits a tile not yet found. With 10 tiles, a draw of 0.37 gives tile 3. This
    // ends only while some tile is still covered; finishIfComplete launches only in that case.
    int k = 0;
    do {
        k = std::clamp(static_cast<int>(m_tileCount * m_random()), 0, m_tileCount - 1);
    } while (m_tileFound[static_cast<std::size_t>(k)]);
    // The start depends on the tile's width, so a wider tile sets off further left.
    m_movingPosition = m_rules.motion.start(movingTileWidth(k));
    m_movingTile = k;
    m_currentTile = k;
    startTimer(PlayTimer::Track);
    emit tileLaunched(k);
}

void GamePlay::hideMovingTile()
{
    if (m_movingTile == kNoTile)
        return;
    // The index is copied before the clear so the signal still names the tile that went.
    const int tile = m_movingTile;
    m_movingTile = kNoTile;
    emit movingTileHidden(tile);
}

void GamePlay::setSpeed(int index)
{
    if (index == m_speed)
        return;
    m_speed = index;
    emit speedChanged(index);
}

void GamePlay::setWordSeconds(int seconds)
{
    // Values that are not among wordTime's choices are ignored.
    if (seconds == m_wordSeconds || wordTime::choiceIndex(seconds) < 0)
        return;
    m_wordSeconds = seconds;
    emit wordSecondsChanged(seconds);
}

void GamePlay::setWordsFromOutside(bool fromOutside)
{
    if (fromOutside == m_wordsFromOutside)
        return;
    m_wordsFromOutside = fromOutside;
    emit wordsFromOutsideChanged(fromOutside);
}

void GamePlay::tickTrack()
{
    // A tick that arrives after the track was stopped does nothing.
    if (!isRunning(PlayTimer::Track))
        return;
    // The end test comes before the move, so a relaunched tile is first seen one
    // step from its start.
    if (m_rules.motion.hasRunOff(m_movingPosition, movingTileHeight(m_currentTile))) {
        if (m_wordsFromOutside) { // its word ends from outside, as it has run
            stopTimer(PlayTimer::Track);
            hideMovingTile();
            return;
        }
        // No movingTileHidden here. The relaunch, possibly of the same tile, is announced by
        // tileLaunched instead.
        m_movingTile = kNoTile;
        launchMovingTile();
    }
    // A tile sent from outside keeps its own step, whatever the speed chosen.
    const double step = m_wordsFromOutside ? m_outsideStep : m_rules.motion.step(m_speed);
    m_movingPosition = m_rules.motion.advance(m_movingPosition, step);
    emit movingTileMoved(m_movingTile, m_movingPosition);
}

AnswerOutcome GamePlay::answer(int tile)
{
    // Refused in outside mode, during a wrong-answer pause, once the clock has stopped (time out
    // or halt) and outside play.
    if (m_wordsFromOutside || isRunning(PlayTimer::Pause) || !isRunning(PlayTimer::Clock) || m_state != GameState::Ing)
        return AnswerOutcome::NotTaken;
    if (tile < 0 || tile >= m_tileCount || m_tileFound[static_cast<std::size_t>(tile)])
        return AnswerOutcome::NotTaken;
    const auto slot = static_cast<std::size_t>(tile);
    m_lastClicked = tile;
    // m_currentTile still names the last launched tile even after it has been hidden.
    const bool right = isRightAnswer(m_rules.answerRule, tile, m_currentTile, m_tileText[slot],
                                     m_tileText[static_cast<std::size_t>(m_currentTile)]);
    if (right) {
        stopTimer(PlayTimer::Track);
        m_cues.playCue(Cue::Right);
        setCaption(tile, m_tileText[slot]);
        hideMovingTile();
        m_tileFound[slot] = true;
        m_score = scoring::adjustRunning(m_score, +1);
    } else {
        m_cues.playCue(Cue::Wrong);
        m_score = scoring::adjustRunning(m_score, -1);
        // Further answers are refused until the pause ends; wrongTile reports the clicked tile for
        // as long as the pause lasts.
        startTimer(PlayTimer::Pause);
        emit wrongAnswerPauseStarted(tile);
    }
    emit tileAnswered(tile, right);
    // Runs after tileAnswered so listeners see the answer before the next launch or the finish.
    if (right)
        finishIfComplete();
    return right ? AnswerOutcome::Right : AnswerOutcome::Wrong;
}

void GamePlay::endPause()
{
    if (!isRunning(PlayTimer::Pause))
        return;
    endPauseEarly();
    // Shows the tile's number again; setCaption signals nothing if the number is already shown.
    setCaption(m_lastClicked, QString::number(m_lastClicked + 1));
}

// Stops the pause without touching the caption; clearBoard and halt use this.
void GamePlay::endPauseEarly()
{
    if (!isRunning(PlayTimer::Pause))
        return;
    stopTimer(PlayTimer::Pause);
    emit wrongAnswerPauseEnded(m_lastClicked);
}

void GamePlay::finishIfComplete()
{
    // Only the first m_tileCount slots belong to the current board.
    const bool complete =
        std::all_of(m_tileFound.begin(), m_tileFound.begin() + m_tileCount, [](bool found) { return found; });
    if (!complete) {
        launchMovingTile();
        emit movingTileMoved(m_movingTile, m_movingPosition);
        return;
    }
    stopTimer(PlayTimer::Clock);
    finish(Cue::Applause, scoring::kCompletionAnswerWeight);
}

void GamePlay::finish(Cue cue, int answerWeight)
{
    m_cues.playCue(cue);
    // The final score combines the running score with the tile count, the answer weight and the
    // time left against the limit.
    m_score = scoring::finalScore(m_score, m_tileCount, answerWeight, m_timeLeft, m_timeLimit);
    setState(GameState::Finish);
    emit finished(m_score);
}

void GamePlay::tickClock()
{
    if (!isRunning(PlayTimer::Clock))
        return;
    // The clock runs down to 0, and the following tick ends the game. In outside mode the clock
    // stays at 0 and waits for finishWith.
    if (m_timeLeft > 0) {
        setTimeLeft(m_timeLeft - 1);
        // Compared after the decrement, so the step from 10 to 9 already plays LastTick.
        m_cues.playCue(m_timeLeft > kFirstWarningSecond ? Cue::Tick : Cue::LastTick);
    } else if (!m_wordsFromOutside) {
        // Time out: the moving tile stays where it stopped.
        stopTimer(PlayTimer::Clock);
        stopTimer(PlayTimer::Track);
        finish(Cue::TimeOut, m_rules.timeOutAnswerWeight);
    }
}

void GamePlay::setTimeLeft(int seconds)
{
    m_timeLeft = seconds;
    const QString text = clockText(m_timeLeft);
    // Different seconds can give the same text, and only a change in text is signalled.
    if (text == m_clockCaption)
        return;
    m_clockCaption = text;
    emit clockTextChanged(m_clockCaption);
}

void GamePlay::lengthen()
{
    // The longest game is the last multiple of 30 below the 16-bit limit.
    if (isRunning(PlayTimer::Clock) || m_timeLimit + kLengthStep > std::numeric_limits<std::int16_t>::max())
        return;
    m_timeLimit += kLengthStep;
    setTimeLeft(m_timeLimit);
}

void GamePlay::shorten()
{
    // The limit goes down in steps of 30 and stops at 30.
    if (isRunning(PlayTimer::Clock) || m_timeLimit <= kShortestLimit)
        return;
    m_timeLimit -= kLengthStep;
    setTimeLeft(m_timeLimit);
}

bool GamePlay::showScore()
{
    if (m_state != GameState::Finish)
        return false;
    const QString caption = QString::number(m_score);
    if (caption != m_scoreCaption) {
        m_scoreCaption = caption;
        // Clearing the flag makes setScorePanel(true) signal again, so a panel already shown still
        // receives its new caption.
        m_scorePanelShown = false; // announced anew below with its caption
    }
    setScorePanel(true);
    return true;
}

void GamePlay::hideScore()
{
    setScorePanel(false);
}

void GamePlay::showVerse()
{
    setVersePanel(true);
}

void GamePlay::hideVerse()
{
    setVersePanel(false);
}

// The state is left as it is; only the timers and the pause stop.
void GamePlay::halt()
{
    stopTimer(PlayTimer::Clock);
    stopTimer(PlayTimer::Track);
    endPauseEarly();
}

void GamePlay::setState(GameState state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

void GamePlay::setCaption(int tile, const QString &caption)
{
    QString &shown = m_captions.at(static_cast<std::size_t>(tile));
    if (shown == caption)
        return;
    shown = caption;
    emit captionChanged(tile, shown);
}

void GamePlay::setScorePanel(bool shown)
{
    if (shown == m_scorePanelShown)
        return;
    m_scorePanelShown = shown;
    emit scorePanelChanged(shown, m_scoreCaption);
}

void GamePlay::setVersePanel(bool shown)
{
    if (shown == m_versePanelShown)
        return;
    m_versePanelShown = shown;
    emit versePanelChanged(shown);
}

void GamePlay::startTimer(PlayTimer timer)
{
    // The PlayTimer value indexes the running flags.
    bool &running = m_running.at(static_cast<std::size_t>(timer));
    if (running)
        return;
    running = true;
    emit timerStarted(timer);
}

void GamePlay::stopTimer(PlayTimer timer)
{
    bool &running = m_running.at(static_cast<std::size_t>(timer));
    if (!running)
        return;
    running = false;
    emit timerStopped(timer);
}

bool GamePlay::launchTile(int tile, double step)
{
    if (!m_wordsFromOutside || m_state != GameState::Ing || tile < 0 || tile >= m_tileCount ||
        m_tileFound[static_cast<std::size_t>(tile)])
        return false;
    // A negative step is taken as 0, so the tile stands still.
    m_outsideStep = std::max(step, 0.0);
    m_movingPosition = m_rules.motion.start(movingTileWidth(tile));
    m_movingTile = tile;
    m_currentTile = tile;
    startTimer(PlayTimer::Track);
    emit tileLaunched(tile);
    // Unlike launchMovingTile, the first place is announced here at once.
    emit movingTileMoved(m_movingTile, m_movingPosition);
    return true;
}

bool GamePlay::uncoverTile(int tile)
{
    if (!m_wordsFromOutside || m_state != GameState::Ing || tile < 0 || tile >= m_tileCount ||
        m_tileFound[static_cast<std::size_t>(tile)])
        return false;
    // Uncovering the tile that is moving also stops the track and hides the tile.
    if (tile == m_movingTile) {
        stopTimer(PlayTimer::Track);
        hideMovingTile();
    }
    // No score change and no completion check happen here; the outside ends the game through
    // finishWith.
    m_tileFound[static_cast<std::size_t>(tile)] = true;
    setCaption(tile, m_tileText[static_cast<std::size_t>(tile)]);
    return true;
}

bool GamePlay::finishWith(int score, bool allWordsSent)
{
    if (!m_wordsFromOutside || m_state != GameState::Ing)
        return false;
    stopTimer(PlayTimer::Clock);
    stopTimer(PlayTimer::Track);
    m_cues.playCue(allWordsSent ? Cue::Applause : Cue::TimeOut);
    // The outside score is clamped to the int16 range, so 40000 is stored as 32767.
    m_score = static_cast<std::int16_t>(std::clamp(score, int{std::numeric_limits<std::int16_t>::min()},
                                                   int{std::numeric_limits<std::int16_t>::max()}));
    setState(GameState::Finish);
    emit finished(m_score);
    return true;
}
