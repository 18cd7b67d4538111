#pragma once

#include "data/ProgramExport.h"
#include "toolkit/FormWindow.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QScreen;
class QWidget;

// The audience window of an operator's screen: the same play shown full screen on
// the other screen for the room, without operator controls. Closing it, or the
// loss of its screen, leaves the operator's screen and the game as they are.
class KORVANEL_PROGRAM_EXPORT AudienceLink : public QObject {
    Q_OBJECT
  public:
    // What makes the audience window: a window of the operator's game.
    using WindowFactory = std::function<FormWindow *()>;

    AudienceLink(QWidget &operatorWindow, WindowFactory makeWindow);
    ~AudienceLink() override;

    // The screen an audience window would go to: one the operator's window is not on.
    QScreen *otherScreen() const;
    FormWindow *audience() const { return m_audience; }

    // Opens the window on the other screen (or returns the one open); null when
    // the computer has one screen.
    FormWindow *open();
    void close();

  signals:
    // The audience window opened or went away.
    void openChanged(bool open);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void screenRemoved(QScreen *screen);

    QWidget &m_operator;
    WindowFactory m_makeWindow;
    QPointer<FormWindow> m_audience;
    // A closed window until its deferred deletion.
    QPointer<FormWindow> m_closed;
    QPointer<QScreen> m_screen;
};
