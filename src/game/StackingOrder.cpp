#include "game/StackingOrder.h"

#include <QWidget>

void stackControls(const ScreenGeometry &geometry, const std::function<QWidget *(StackedControl)> &control)
{
    // Raising from the bottom of the list up leaves the first one on top.
    for (auto it = geometry.topToBottom.rbegin(); it != geometry.topToBottom.rend(); ++it)
        control(*it)->raise();
}
