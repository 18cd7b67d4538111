/*
 * Drives a shown verse game screen for the benchmarks. The constructor builds a session with
 * driven or real timers over its own globals and cues, then an operator screen over that session.
 * The screen is declared after the session, so it is destroyed first. start() picks a question
 * box, sets the speed list and presses START. secondOfPlay() then gives twenty track ticks and one
 * clock tick, each followed by paintPending. movingTileRect() reports where the moving tile sits
 * on the window.
 */
#include "VerseGameRun.h"

#include "BenchCheck.h"
#include "DrivenSession.h"
#include "PaintRecorder.h"
#include "WindowClicks.h"
#include "game/Hotspots.h"
#include "game/SettingsStrip.h"
#include "game/TrackView.h"
#include "play/RandomSource.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QPushButton>

namespace {
// Index into the speed list; start() checks that its text reads 100Km, so a reordered list stops
// the bench instead of playing at another speed.
constexpr int kSpeed100Km = 2;
// Each on their own the box offers how long a word stays: the shortest moves fastest.
constexpr int kWordTime5Seconds = 0;
} // namespace

VerseGameRun::VerseGameRun(Timers timers, int seconds)
{
    m_globals.verseTable[0] = {QStringLiteral("하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니 이는 저를 믿는 "
                                              "자마다 멸망치 않고 영생을 얻게 하려 하심이니라"),
                               QStringLiteral("요한복음"), QStringLiteral("3"), QStringLiteral("16")};
    if (timers == Timers::Driven)
        m_session = std::make_unique<DrivenSession>(GameMode::Verse, m_globals, m_cues);
    else
        m_session = std::make_unique<GameSession>(GameMode::Verse, m_globals, m_cues);
    m_screen = std::make_unique<GameScreen>(*m_session, ScreenRole::Operator);
    // A fixed seed makes the game's random choices the same on every run, so rounds compare like
    // with like.
    m_screen->play().setRandom(seededRandom(7));
    m_screen->showForm();
    paintPending(m_screen.get());
    // Long enough for every second the figure plays, as the operator would set it.
    while (m_screen->play().timeLimit() < seconds)
        clickOn(m_screen->settings().longer());
}

VerseGameRun::~VerseGameRun() = default;

void VerseGameRun::clickOn(const QWidget *control)
{
    clickWindowOn(*m_screen, control);
}

void VerseGameRun::start()
{
    clickOn(m_screen->hotspots().questionBox(0));
    // The same list holds word times when words come from outside and speeds otherwise, so both
    // the index and the checked text depend on which.
    if (m_screen->play().wordsFromOutside()) {
        m_screen->settings().speedList()->setCurrentIndex(kWordTime5Seconds);
        benchCheck(m_screen->settings().speedList()->currentText() == QStringLiteral("5초"),
                   "the word times have no 5초");
    } else {
        m_screen->settings().speedList()->setCurrentIndex(kSpeed100Km);
        benchCheck(m_screen->settings().speedList()->currentText() == QStringLiteral("100Km"),
                   "the speed list has no 100Km");
    }
    benchCheck(m_screen->play().tileCount() > 0, "the question box laid out no tiles");
    clickOn(m_screen->hotspots().start());
    benchCheck(m_screen->play().state() == GameState::Ing, "START did not start the game");
    paintPending(m_screen.get());
}

void VerseGameRun::trackTick()
{
    m_screen->play().tickTrack();
    paintPending(m_screen.get());
}

void VerseGameRun::clockTick()
{
    m_screen->play().tickClock();
    paintPending(m_screen.get());
}

void VerseGameRun::secondOfPlay()
{
    for (int i = 0; i < kTrackTicksPerSecond; ++i)
        trackTick();
    clockTick();
}

QRect VerseGameRun::movingTileRect() const
{
    const int tile = m_screen->play().movingTile();
    // Gives an empty rect both when no tile moves and when the moving one is hidden.
    if (tile == GamePlay::kNoTile || !m_screen->track().tile(tile)->isVisible())
        return {};
    const QWidget *box = m_screen->track().tile(tile);
    // mapTo adds the offsets of every parent up to the screen, giving the tile's place in window
    // coordinates.
    return QRect(box->mapTo(m_screen.get(), QPoint(0, 0)), box->size());
}
