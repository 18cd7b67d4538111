#include "game/ProjectorSwitch.h"

#include "assets/HandCursor.h"
#include "game/FillScreenToggle.h"
#include "geometry/ScreenGeometry.h"
#include "play/GameSession.h"
#include "toolkit/FormWindow.h"

#include <QShortcut>

ProjectorSwitch::ProjectorSwitch(FormWindow &window, QWidget *surface, const ScreenGeometry &geometry,
                                 GameSession &session, ScreenRole role)
    : QObject(&window), m_window(window), m_session(session), m_role(role)
{
    // A label like the hotspots, in a corner where nothing is drawn or clicked.
    m_toggle = new FillScreenToggle(surface);
    window.layout().place(m_toggle, geometry.fillScreenToggle);
    m_toggle->setCursor(handCursor());
    connect(m_toggle, &ClickLabel::clicked, this, &ProjectorSwitch::toggleFillScreen);
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    connect(f11, &QShortcut::activated, this, &ProjectorSwitch::toggleFillScreen);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    connect(esc, &QShortcut::activated, this, &ProjectorSwitch::escape);
    connect(&window, &FormWindow::fillScreenChanged, m_toggle, &FillScreenToggle::setFilling);
}

void ProjectorSwitch::toggleFillScreen()
{
    m_window.setFillScreen(!m_window.fillsScreen());
}

void ProjectorSwitch::escape()
{
    // Esc first drops a number being typed, then closes the scoreboard, and
    // otherwise leaves the full screen (never on the audience's screen).
    if (m_role == ScreenRole::Operator && m_session.dropTypedNumber())
        return;
    if (m_session.teams().scoreboardShown())
        m_session.teams().hideScoreboard();
    else if (m_role == ScreenRole::Operator)
        m_window.setFillScreen(false);
}
