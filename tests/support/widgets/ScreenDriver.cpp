/*
 * Drives a shown operator game screen through mouse and key events sent to its window, turning
 * design twips and control centres into window points. The play moves only when a test ticks its
 * clock or track, and drawTiles swaps the play's random source for a queue of chosen tiles.
 */
#include "ScreenDriver.h"

#include "WindowClicks.h"

#include <QTest>
#include <deque>

ScreenDriver::ScreenDriver(GameMode mode)
    : m_session(mode, globals, cues), m_screen(std::make_unique<GameScreen>(m_session, ScreenRole::Operator))
{
    // The shake of a wrong tile is stepped by hand too.
    neverComesDue(m_screen->board().shakeTimer());
    m_screen->showForm();
    // Seeded with 7, so the draws repeat the same way on every run.
    play().setRandom(seededRandom(7));
}

ScreenDriver::~ScreenDriver() = default;

QPoint ScreenDriver::pointAt(double leftTwips, double topTwips) const
{
    return m_screen->stage()->mapTo(m_screen.get(), m_screen->layout().toPixelPoint(leftTwips, topTwips));
}

QPoint ScreenDriver::centreOf(const QWidget *control) const
{
    return control->mapTo(m_screen.get(), control->rect().center());
}

QWidget *ScreenDriver::widgetAt(QPoint windowPoint) const
{
    return m_screen->childAt(windowPoint);
}

void ScreenDriver::clickAt(QPoint windowPoint, Qt::MouseButton button)
{
    clickWindowAt(*m_screen, windowPoint, button);
}

void ScreenDriver::click(const QWidget *control, Qt::MouseButton button)
{
    clickAt(centreOf(control), button);
}

void ScreenDriver::doubleClick(const QWidget *control)
{
    QTest::mouseDClick(m_screen->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(control));
}

void ScreenDriver::press(Qt::Key key)
{
    QTest::keyClick(m_screen->windowHandle(), key);
}

void ScreenDriver::type(const QString &digits)
{
    for (const QChar digit : digits)
        press(static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue()));
}

void ScreenDriver::tickClock(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        play().tickClock();
}

void ScreenDriver::tickTrack(int ticks)
{
    for (int i = 0; i < ticks; ++i)
        play().tickTrack();
}

void ScreenDriver::drawTiles(std::vector<int> tiles)
{
    // Held by a shared pointer, so every copy of the lambda pops from the same queue.
    auto queue = std::make_shared<std::deque<int>>(tiles.begin(), tiles.end());
    auto fallback = seededRandom(11);
    GamePlay *game = &play();
    play().setRandom([queue, fallback, game]() {
        if (queue->empty())
            return fallback();
        const int tile = queue->front();
        queue->pop_front();
        // The middle of the tile's slice of the unit range: tile 2 of 6 gives 2.5 / 6 ≈ 0.417,
        // which lies between 2/6 and 3/6.
        return (tile + 0.5) / game->tileCount();
    });
}
