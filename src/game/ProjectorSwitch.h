#pragma once

#include "game/ScreenRole.h"

#include <QObject>

class FillScreenToggle;
class FormWindow;
class GameSession;
class QWidget;
struct ScreenGeometry;

// Projector mode: the game fills the screen it is on, scaled to fit (F11 or the
// small switch in the top right corner; Esc leaves it). The play goes on as it is.
class ProjectorSwitch : public QObject {
    Q_OBJECT
  public:
    ProjectorSwitch(FormWindow &window, QWidget *surface, const ScreenGeometry &geometry, GameSession &session,
                    ScreenRole role);

    FillScreenToggle *toggle() const { return m_toggle; }
    void toggleFillScreen();

  private:
    void escape();

    FormWindow &m_window;
    GameSession &m_session;
    ScreenRole m_role;
    FillScreenToggle *m_toggle = nullptr;
};
