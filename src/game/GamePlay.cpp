/*
 * Runs one board game as a small state machine: Form_Load resets, GBox_Click picks a question
 * (Ready), Command1_Click starts play (Ing), and a right answer on the last tile or a run-out
 * clock ends it (Finish), after which Label7_Click shows the score. The three timer handlers are
 * driven from outside: Timer1 counts down the clock, Timer2 moves the falling tile, and Timer3
 * ends the pause after a wrong answer. The score lives in the shared QuizGlobals, not in this
 * object, and sounds go out through the cue sink.
 */
#include "game/GamePlay.h"

#include "data/QuizGlobals.h"
#include "game/AnswerRule.h"
#include "game/ClockText.h"
#include "game/ModeRules.h"
#include "game/Scoring.h"
#include "geometry/ScreenGeometry.h"
#include "services/CueSink.h"

#include <algorithm>
#include <limits>

namespace {
// The time limit starts here and moves in 30-second steps, never below 30.
constexpr int kFirstTimeLimit = 60;
constexpr int kLengthStep = 30;
constexpr int kShortestLimit = 30;
constexpr int kFirstWarningSecond = 9; // from here down the clock ticks with the warning sound
} // namespace

GamePlay::GamePlay(const ModeRules &rules, QuizGlobals &globals, CueSink &cues)
    : m_rules(rules), m_globals(globals), m_cues(cues), m_random(clockSeededRandom())
{
}

std::int16_t GamePlay::score() const
{
    // Read from the shared globals, so any other holder of QuizGlobals sees the same score.
    return m_globals.score;
}

void GamePlay::setScore(std::int16_t score)
{
    m_globals.score = score;
}

double GamePlay::movingTileHeight(int index) const
{
    // at() throws for an index outside the geometry's list rather than reading past it.
    return m_rules.geometry->movingTileHeights.at(static_cast<std::size_t>(index));
}

double GamePlay::movingTileWidth(int index) const
{
    return m_movingWidths.at(static_cast<std::size_t>(index));
}

void GamePlay::Form_Load()
{
    m_state = GameState::No;
    m_timeLimit = kFirstTimeLimit;
    m_timeLeft = kFirstTimeLimit;
    setScore(0);
}

bool GamePlay::GBox_Click(int index)
{
    // A question cannot be changed mid-game; from No, Ready or Finish it replaces the board.
    if (m_state == GameState::Ing)
        return false;
    Clear_CMD();
    m_globals.questionIndex = static_cast<std::int16_t>(index);
    m_timeLeft = m_timeLimit;
    m_cues.PlayCue(QStringLiteral("\\box.wav"));
    m_state = GameState::Ready;
    Display_Time();
    Display_CMD();
    return true;
}

void GamePlay::Clear_CMD()
{
    m_scorePanelShown = false;
    m_versePanelShown = false;
    // fill clears every slot, not only the tiles of the last board.
    m_tileText.fill(QString());
    m_tileFound.fill(false);
    m_movingTile = kNoTile;
    // The pause after a wrong answer ends with the board it belonged to, so its
    // number never lands on a tile of the next layout.
    m_feedback.stop();
    setScore(0);
}

void GamePlay::Display_CMD()
{
    // Until play starts, the captions show the tile texts; Command1_Click replaces them with
    // numbers.
    m_board = m_rules.buildBoard(m_globals, m_globals.questionIndex);
    m_tileCount = static_cast<int>(m_board.tiles.size());
    for (const BoardTile &tile : m_board.tiles) {
        const auto slot = static_cast<std::size_t>(tile.index);
        m_tileText[slot] = tile.text;
        m_captions[slot] = tile.text;
        m_movingWidths[slot] = tile.width;
    }
}

bool GamePlay::Command1_Click()
{
    // A board without tiles has nothing to play.
    if (m_state != GameState::Ready || m_tileCount == 0)
        return false;
    m_scorePanelShown = false;
    m_versePanelShown = false;
    m_state = GameState::Ing;
    setScore(0);
    for (int i = 0; i < m_tileCount; ++i)
        m_captions[static_cast<std::size_t>(i)] = QString::number(i + 1);
    Display_CMD2();
    m_cues.PlayCue(QStringLiteral("\\start.wav"));
    m_clock.start();
    return true;
}

void GamePlay::Display_CMD2()
{
    if (m_tileCount == 0)
        return; // nothing to launch (a board without tiles is never started)
    int k = 0;
    do {
        // The clamp keeps k in 0..m_tileCount-1 whatever the draw gives; found tiles are drawn
        // again, and callers launch only while some tile is unfound, so the loop ends.
        k = std::clamp(static_cast<int>(m_tileCount * m_random()), 0, m_tileCount - 1);
    } while (m_tileFound[static_cast<std::size_t>(k)]);
    m_movingPosition = m_rules.motion.start(movingTileWidth(k));
    m_movingTile = k;
    m_currentTile = k;
    m_track.start();
}

void GamePlay::Timer2_Timer(int speedIndex)
{
    if (!m_track.running)
        return;
    // The end test comes before the move, so a relaunched tile is first seen one
    // step from its start.
    if (m_rules.motion.hasRunOff(m_movingPosition, movingTileHeight(m_currentTile))) {
        m_movingTile = kNoTile;
        Display_CMD2();
    }
    m_movingPosition = m_rules.motion.advance(m_movingPosition, m_rules.motion.step(speedIndex));
}

void GamePlay::R_Label_Click(int index)
{
    // Clicks count only while playing with the clock running, and not during the pause after a
    // wrong answer.
    if (m_feedback.running || !m_clock.running || m_state != GameState::Ing)
        return;
    if (index < 0 || index >= m_tileCount || m_tileFound[static_cast<std::size_t>(index)])
        return;
    const auto slot = static_cast<std::size_t>(index);
    m_lastClicked = index;
    // The answer rule decides from the clicked and the moving tile, by index and by text.
    const bool right = isRightAnswer(m_rules.answerRule, index, m_currentTile, m_tileText[slot],
                                     m_tileText[static_cast<std::size_t>(m_currentTile)]);
    if (right) {
        m_track.stop();
        m_cues.PlayCue(QStringLiteral("\\right.wav"));
        m_captions[slot] = m_tileText[slot];
        m_movingTile = kNoTile;
        m_tileFound[slot] = true;
        setScore(scoring::adjustRunning(score(), +1));
        Complete_All();
    } else {
        m_cues.PlayCue(QStringLiteral("\\wrong.wav"));
        setScore(scoring::adjustRunning(score(), -1));
        // Until Timer3 fires, further clicks are ignored.
        m_feedback.start();
    }
}

void GamePlay::Timer3_Timer()
{
    if (!m_feedback.running)
        return;
    m_feedback.stop();
    // Puts the clicked tile's number back as its caption.
    m_captions[static_cast<std::size_t>(m_lastClicked)] = QString::number(m_lastClicked + 1);
}

void GamePlay::Complete_All()
{
    // Only the tiles of this board are checked; slots beyond m_tileCount are left out.
    const bool complete =
        std::all_of(m_tileFound.begin(), m_tileFound.begin() + m_tileCount, [](bool found) { return found; });
    if (!complete) {
        Display_CMD2();
        return;
    }
    m_clock.stop();
    m_cues.PlayCue(QStringLiteral("\\applous.WAV"));
    m_state = GameState::Finish;
    // Completion scores with the fixed completion weight and the seconds still left; a time-out
    // uses the rule's own weight.
    setScore(scoring::finalScore(score(), m_tileCount, scoring::kCompletionAnswerWeight, m_timeLeft, m_timeLimit));
}

void GamePlay::Timer1_Timer()
{
    if (!m_clock.running)
        return;
    if (m_timeLeft > 0) {
        --m_timeLeft;
        Display_Time();
        // The sound changes once fewer than ten seconds are left: going from 10 to 9 already plays
        // clock2.
        m_cues.PlayCue(m_timeLeft > kFirstWarningSecond ? QStringLiteral("\\timer.wav")
                                                        : QStringLiteral("\\clock2.wav"));
        return;
    }
    // Time out: the moving tile stays where it stopped.
    m_clock.stop();
    // The tile is stopped too, so Timer2 no longer moves it.
    m_track.stop();
    m_cues.PlayCue(QStringLiteral("\\timeout.wav"));
    m_state = GameState::Finish;
    setScore(scoring::finalScore(score(), m_tileCount, m_rules.timeOutAnswerWeight, m_timeLeft, m_timeLimit));
}

void GamePlay::Display_Time()
{
    m_clockCaption = clockText(m_timeLeft);
}

void GamePlay::Command3_Click()
{
    // The longest game is the last multiple of 30 below the 16-bit limit.
    if (m_clock.running || m_timeLimit + kLengthStep > std::numeric_limits<std::int16_t>::max())
        return;
    // At 32760, another step would give 32790, past 32767, so the limit stays.
    m_timeLimit += kLengthStep;
    m_timeLeft = m_timeLimit;
    Display_Time();
}

void GamePlay::Command4_Click()
{
    // A limit of 30 cannot be shortened further, and neither can a running game.
    if (m_clock.running || m_timeLimit <= kShortestLimit)
        return;
    m_timeLimit -= kLengthStep;
    // The time left follows the new limit and is shown at once.
    m_timeLeft = m_timeLimit;
    Display_Time();
}

bool GamePlay::Label7_Click()
{
    // The score panel opens only after the game has finished.
    if (m_state != GameState::Finish)
        return false;
    m_scoreCaption = QString::number(score());
    m_scorePanelShown = true;
    return true;
}
