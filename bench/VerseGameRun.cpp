#include "VerseGameRun.h"

#include "BenchCheck.h"
#include "PaintRecorder.h"
#include "play/RandomSource.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/PictureBox.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

namespace {
constexpr int kSpeed100Km = 2;
constexpr int kNever = 24 * 60 * 60 * 1000;
} // namespace

VerseGameRun::VerseGameRun(Timers timers, int seconds)
{
    m_globals.verseTable[0] = {QStringLiteral("하나님이 세상을 이처럼 사랑하사 독생자를 주셨으니 이는 저를 믿는 "
                                              "자마다 멸망치 않고 영생을 얻게 하려 하심이니라"),
                               QStringLiteral("요한복음"), QStringLiteral("3"), QStringLiteral("16")};
    m_screen = std::make_unique<GameScreen>(GameMode::Verse, m_globals, m_cues);
    if (timers == Timers::Driven) {
        m_screen->Timer1()->setInterval(kNever);
        m_screen->Timer2()->setInterval(kNever);
        m_screen->Timer3()->setInterval(kNever);
    }
    m_screen->play().setRandom(seededRandom(7));
    m_screen->showForm();
    paintPending(m_screen.get());
    // Long enough for every second the figure plays, as the operator would set it.
    while (m_screen->play().timeLimit() < seconds)
        clickOn(m_screen->Command3());
}

VerseGameRun::~VerseGameRun() = default;

void VerseGameRun::clickOn(const QWidget *control)
{
    const QPoint at = control->mapTo(m_screen.get(), control->rect().center());
    QTest::mouseClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void VerseGameRun::start()
{
    clickOn(m_screen->GBox(0));
    m_screen->Combo1()->setCurrentIndex(kSpeed100Km);
    benchCheck(m_screen->Combo1()->currentText() == QStringLiteral("100Km"), "the speed list has no 100Km");
    benchCheck(m_screen->play().tileCount() > 0, "the question box laid out no tiles");
    clickOn(m_screen->Command1());
    benchCheck(m_screen->play().state() == GameState::Ing, "START did not start the game");
    paintPending(m_screen.get());
}

void VerseGameRun::trackTick()
{
    m_screen->Timer2_Timer();
    paintPending(m_screen.get());
}

void VerseGameRun::clockTick()
{
    m_screen->Timer1_Timer();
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
    if (tile == GamePlay::kNoTile || !m_screen->G_cmd(tile)->isVisible())
        return {};
    const QWidget *box = m_screen->G_cmd(tile);
    return QRect(box->mapTo(m_screen.get(), QPoint(0, 0)), box->size());
}
