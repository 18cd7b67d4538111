/*
 * Helpers that tear down the program's windows at the end of a test and find a class-menu action
 * by its text.
 */
#include "ProgramWindows.h"

#include "game/ClassControls.h"
#include "game/GameScreen.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>

void finishClosing()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void deleteAllWindows()
{
    // Guarded pointers become null when a window is deleted along with another, so deleting
    // through them then does nothing.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

QAction *menuAction(GameScreen &screen, const QString &text)
{
    for (QAction *action : screen.classControls().menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
