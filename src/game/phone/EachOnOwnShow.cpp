/*
 * Runs what is shown after each word and at the end of an each-on-own game as one current Part,
 * announced through partChanged. A timed Count follows each closed word, and the end of the game
 * brings a timed Podium and then the untimed Hardest list. One single-shot part timer drives the
 * timed parts, next and close let the user skip ahead, and GamePlay state changes clear the
 * current part. A separate notice timer shows a short notice while board answers are ignored.
 * Results are kept after a game so that showHardestAgain can reopen the list until another game
 * starts.
 */
#include "game/phone/EachOnOwnShow.h"

#include "play/EachOnOwnGame.h"
#include "play/GamePlay.h"

EachOnOwnShow::EachOnOwnShow(EachOnOwnGame &game, GamePlay &play, QObject *parent)
    : QObject(parent), m_game(game), m_play(play)
{
    m_partTimer.setSingleShot(true);
    m_noticeTimer.setSingleShot(true);
    m_noticeTimer.setInterval(kNoticeMs);
    connect(&m_partTimer, &QTimer::timeout, this, &EachOnOwnShow::partTimeUp);
    connect(&m_noticeTimer, &QTimer::timeout, this, &EachOnOwnShow::noticeTimeUp);
    connect(&game, &EachOnOwnGame::wordClosed, this, &EachOnOwnShow::showCount);
    connect(
        &game, &EachOnOwnGame::finished, this,
        [this](const QList<EachStanding> &podium, const QList<WordTally> &hardest, int) { finished(podium, hardest); });
    connect(&play, &GamePlay::stateChanged, this, &EachOnOwnShow::followState);
    // A screen opened after the game (처음 화면으로 and the other game) offers its
    // list again until another game starts.
    if (m_game.resultsLatest() && !m_game.running()) {
        // Only the hardest list and tile texts come back here, not the podium, so a reopened
        // screen can show Hardest but not Podium.
        m_hardest = m_game.hardestWords();
        m_tileTexts = m_game.tileTexts();
        m_hasResults = true;
    }
}

void EachOnOwnShow::followState(GameState state)
{
    // A new board covers what was shown of the last game; a new game ends its list.
    if (state == GameState::Ing) {
        // Clearing the results makes canShowHardestAgain false until the next game finishes.
        m_hasResults = false;
        m_resultsWaiting = false;
        m_game.otherGameStarted();
    }
    // Any other state leaves the current part and its timer as they are.
    if (state == GameState::Ing || state == GameState::Ready || state == GameState::No) {
        m_partTimer.stop();
        setPart(Part::None);
    }
}

void EachOnOwnShow::showCount(const EachWordResult &result)
{
    m_count = result;
    // Each closed word restarts the count timer, so a word closing during an earlier count
    // lengthens the Count.
    m_partTimer.start(kCountMs);
    setPart(Part::Count);
}

void EachOnOwnShow::finished(const QList<EachStanding> &podium, const QList<WordTally> &hardest)
{
    m_podium = podium;
    m_hardest = hardest;
    m_tileTexts.clear();
    // The texts are read from the play when the game finishes, so the list keeps this game's board
    // words.
    for (int tile = 0; tile < m_play.tileCount(); ++tile)
        m_tileTexts.append(m_play.tileText(tile));
    m_hasResults = true;
    // The last word's count first, then the podium.
    if (m_part == Part::Count) {
        // partTimeUp sees this flag when the Count ends and shows the results then.
        m_resultsWaiting = true;
        return;
    }
    showResults();
}

void EachOnOwnShow::showResults()
{
    // Nobody scored: no podium, straight to the teacher's list.
    if (m_podium.isEmpty()) {
        // When nobody scored and there are no hard words, nothing is shown at all.
        setPart(m_hardest.isEmpty() ? Part::None : Part::Hardest);
        return;
    }
    m_partTimer.start(kPodiumMs);
    setPart(Part::Podium);
}

void EachOnOwnShow::partTimeUp()
{
    m_partTimer.stop();
    // A Count with results waiting leads to them, while a plain Count ends with nothing shown.
    if (m_part == Part::Count && m_resultsWaiting) {
        m_resultsWaiting = false;
        showResults();
    } else if (m_part == Part::Podium) {
        setPart(Part::Hardest);
    } else if (m_part == Part::Count) {
        setPart(Part::None);
    }
}

void EachOnOwnShow::next()
{
    if (m_part == Part::Podium) {
        m_partTimer.stop();
        setPart(Part::Hardest);
    } else if (m_part == Part::Hardest) {
        setPart(Part::None);
    }
}

void EachOnOwnShow::close()
{
    m_partTimer.stop();
    m_resultsWaiting = false;
    setPart(Part::None);
}

GameMode EachOnOwnShow::listMode() const
{
    return m_game.mode();
}

bool EachOnOwnShow::canShowHardestAgain() const
{
    return m_hasResults && !m_game.running() && !m_hardest.isEmpty();
}

bool EachOnOwnShow::showHardestAgain()
{
    if (!canShowHardestAgain())
        return false;
    m_partTimer.stop();
    m_resultsWaiting = false;
    setPart(Part::Hardest);
    return true;
}

void EachOnOwnShow::tellBoardAnswerIgnored()
{
    // Each ignored answer restarts the timer, so the notice stays until kNoticeMs after the last
    // one, while the signal fires only when the notice first appears.
    m_noticeTimer.start();
    if (m_noticeShown)
        return;
    m_noticeShown = true;
    emit noticeShownChanged(true);
}

void EachOnOwnShow::noticeTimeUp()
{
    m_noticeTimer.stop();
    if (!m_noticeShown)
        return;
    m_noticeShown = false;
    emit noticeShownChanged(false);
}

void EachOnOwnShow::setPart(Part part)
{
    // Setting the current part again emits nothing, so listeners see only real changes.
    if (part == m_part)
        return;
    m_part = part;
    emit partChanged(part);
}
