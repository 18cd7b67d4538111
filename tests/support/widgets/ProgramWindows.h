#pragma once

#include <QPoint>
#include <QString>

class GameScreen;
class QAction;

// The whole program's windows in a test, from the start screen to the class menu.

// The start screen's game buttons, in its client area (the design's pixels).
inline constexpr QPoint kVerseButtonPoint(150, 372);
inline constexpr QPoint kNameButtonPoint(454, 372);

// A closed window counts as closed for good once it is gone, not only hidden.
void finishClosing();
// Every top-level window deleted (deleting one may delete others with it).
void deleteAllWindows();
// The action of a freshly built class menu of `screen`, by its text; none if not there.
QAction *menuAction(GameScreen &screen, const QString &text);
