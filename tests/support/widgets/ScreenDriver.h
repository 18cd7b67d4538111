#pragma once

#include "DrivenSession.h"
#include "RecordedCues.h"
#include "data/QuizGlobals.h"
#include "game/BoardView.h"
#include "game/ClassControls.h"
#include "game/GameScreen.h"
#include "game/Hotspots.h"
#include "game/OperatorMark.h"
#include "game/ProjectorSwitch.h"
#include "game/ScorePanel.h"
#include "game/SettingsStrip.h"
#include "game/TrackView.h"
#include "game/TypedNumberView.h"
#include "game/VersePanel.h"
#include "toolkit/ClickLabel.h"

#include <memory>
#include <vector>

// A shown game screen driven as a person would: clicks land at window points and
// reach whatever control lies on top there. The session's timers never fire; the
// tests tick the play instead.
class ScreenDriver {
  public:
    explicit ScreenDriver(GameMode mode);
    ~ScreenDriver();

    GameScreen &screen() { return *m_screen; }
    GameSession &session() { return m_session; }
    GamePlay &play() { return m_session.play(); }

    // A window point (pixels) from design twips.
    QPoint pointAt(double leftTwips, double topTwips) const;
    QPoint centreOf(const QWidget *control) const;
    QWidget *widgetAt(QPoint windowPoint) const;

    void clickAt(QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);
    void click(const QWidget *control, Qt::MouseButton button = Qt::LeftButton);
    // Both presses of a double-click, as the window system sends them.
    void doubleClick(const QWidget *control);
    // Keys typed at the window: they reach whatever has the focus, as typed keys do.
    void press(Qt::Key key);
    void type(const QString &digits);

    void chooseQuestion(int box) { click(m_screen->hotspots().questionBox(box)); }
    void start() { click(m_screen->hotspots().start()); }
    void answer(int tile) { click(m_screen->board().caption(tile)); }
    void tickClock(int ticks = 1);
    void tickTrack(int ticks = 1);

    // The next draws of the moving tile land on these tiles, in order; after them
    // the draw goes on from a fixed seed.
    void drawTiles(std::vector<int> tiles);
    // Answers the moving tile rightly, whichever it is (verse screen: its own tile).
    void answerMovingTile() { answer(play().currentTile()); }

    QuizGlobals globals;
    RecordedCues cues;

  private:
    DrivenSession m_session;
    std::unique_ptr<GameScreen> m_screen;
};
