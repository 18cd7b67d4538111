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
    m_state = GameState::No;
    m_timeLimit = kFirstTimeLimit;
    m_timeLeft = kFirstTimeLimit;
    m_score = 0;
    emit changed();
}

bool GamePlay::chooseQuestion(int index)
{
    if (m_state == GameState::Ing || index < 0 || index >= kQuestionCount)
        return false;
    Clear_CMD();
    m_question = index;
    m_timeLeft = m_timeLimit;
    m_cues.playCue(Cue::Box);
    m_state = GameState::Ready;
    Display_Time();
    Display_CMD();
    emit boardLaidOut();
    emit changed();
    return true;
}

void GamePlay::Clear_CMD()
{
    m_scorePanelShown = false;
    m_versePanelShown = false;
    m_tileText.fill(QString());
    m_tileFound.fill(false);
    m_movingTile = kNoTile;
    // The pause after a wrong answer ends with the board it belonged to, so its
    // number never lands on a tile of the next layout.
    m_feedback.stop();
    m_score = 0;
}

void GamePlay::Display_CMD()
{
    m_board = m_rules.buildBoard(m_globals, m_question);
    m_tileCount = static_cast<int>(m_board.tiles.size());
    for (const BoardTile &tile : m_board.tiles) {
        const auto slot = static_cast<std::size_t>(tile.index);
        m_tileText[slot] = tile.text;
        m_captions[slot] = tile.text;
        m_movingWidths[slot] = tile.width;
    }
}

bool GamePlay::start()
{
    // A board without tiles has nothing to play.
    if (m_state != GameState::Ready || m_tileCount == 0)
        return false;
    m_scorePanelShown = false;
    m_versePanelShown = false;
    m_state = GameState::Ing;
    m_score = 0;
    for (int i = 0; i < m_tileCount; ++i)
        m_captions[static_cast<std::size_t>(i)] = QString::number(i + 1);
    Display_CMD2();
    m_cues.playCue(Cue::Start);
    m_clock.start();
    emit changed();
    return true;
}

void GamePlay::Display_CMD2()
{
    if (m_tileCount == 0)
        return; // nothing to launch (a board without tiles is never started)
    int k = 0;
    do {
        k = std::clamp(static_cast<int>(m_tileCount * m_random()), 0, m_tileCount - 1);
    } while (m_tileFound[static_cast<std::size_t>(k)]);
    m_movingPosition = m_rules.motion.start(movingTileWidth(k));
    m_movingTile = k;
    m_currentTile = k;
    m_track.start();
}

void GamePlay::setSpeed(int index)
{
    if (index == m_speed)
        return;
    m_speed = index;
    emit speedChanged(index);
}

void GamePlay::tickTrack()
{
    if (!m_track.running)
        return;
    // The end test comes before the move, so a relaunched tile is first seen one
    // step from its start.
    if (m_rules.motion.hasRunOff(m_movingPosition, movingTileHeight(m_currentTile))) {
        m_movingTile = kNoTile;
        Display_CMD2();
    }
    m_movingPosition = m_rules.motion.advance(m_movingPosition, m_rules.motion.step(m_speed));
    emit changed();
}

void GamePlay::answer(int tile)
{
    if (m_feedback.running || !m_clock.running || m_state != GameState::Ing)
        return;
    if (tile < 0 || tile >= m_tileCount || m_tileFound[static_cast<std::size_t>(tile)])
        return;
    const auto slot = static_cast<std::size_t>(tile);
    m_lastClicked = tile;
    const bool right = isRightAnswer(m_rules.answerRule, tile, m_currentTile, m_tileText[slot],
                                     m_tileText[static_cast<std::size_t>(m_currentTile)]);
    if (right) {
        m_track.stop();
        m_cues.playCue(Cue::Right);
        m_captions[slot] = m_tileText[slot];
        m_movingTile = kNoTile;
        m_tileFound[slot] = true;
        m_score = scoring::adjustRunning(m_score, +1);
    } else {
        m_cues.playCue(Cue::Wrong);
        m_score = scoring::adjustRunning(m_score, -1);
        m_feedback.start();
    }
    emit tileAnswered(tile, right);
    if (right)
        Complete_All();
    emit changed();
}

void GamePlay::endPause()
{
    if (!m_feedback.running)
        return;
    m_feedback.stop();
    m_captions[static_cast<std::size_t>(m_lastClicked)] = QString::number(m_lastClicked + 1);
    emit changed();
}

void GamePlay::Complete_All()
{
    const bool complete =
        std::all_of(m_tileFound.begin(), m_tileFound.begin() + m_tileCount, [](bool found) { return found; });
    if (!complete) {
        Display_CMD2();
        return;
    }
    m_clock.stop();
    finish(Cue::Applause, scoring::kCompletionAnswerWeight);
}

void GamePlay::finish(Cue cue, int answerWeight)
{
    m_cues.playCue(cue);
    m_state = GameState::Finish;
    m_score = scoring::finalScore(m_score, m_tileCount, answerWeight, m_timeLeft, m_timeLimit);
    emit finished(m_score);
}

void GamePlay::tickClock()
{
    if (!m_clock.running)
        return;
    if (m_timeLeft > 0) {
        --m_timeLeft;
        Display_Time();
        m_cues.playCue(m_timeLeft > kFirstWarningSecond ? Cue::Tick : Cue::LastTick);
    } else {
        // Time out: the moving tile stays where it stopped.
        m_clock.stop();
        m_track.stop();
        finish(Cue::TimeOut, m_rules.timeOutAnswerWeight);
    }
    emit changed();
}

void GamePlay::Display_Time()
{
    m_clockCaption = clockText(m_timeLeft);
}

void GamePlay::lengthen()
{
    // The longest game is the last multiple of 30 below the 16-bit limit.
    if (m_clock.running || m_timeLimit + kLengthStep > std::numeric_limits<std::int16_t>::max())
        return;
    m_timeLimit += kLengthStep;
    m_timeLeft = m_timeLimit;
    Display_Time();
    emit changed();
}

void GamePlay::shorten()
{
    if (m_clock.running || m_timeLimit <= kShortestLimit)
        return;
    m_timeLimit -= kLengthStep;
    m_timeLeft = m_timeLimit;
    Display_Time();
    emit changed();
}

bool GamePlay::showScore()
{
    if (m_state != GameState::Finish)
        return false;
    m_scoreCaption = QString::number(m_score);
    m_scorePanelShown = true;
    emit changed();
    return true;
}

void GamePlay::hideScore()
{
    m_scorePanelShown = false;
    emit changed();
}

void GamePlay::showVerse()
{
    m_versePanelShown = true;
    emit changed();
}

void GamePlay::hideVerse()
{
    m_versePanelShown = false;
    emit changed();
}

void GamePlay::halt()
{
    m_clock.stop();
    m_track.stop();
    m_feedback.stop();
    emit changed();
}
