#pragma once

#include "geometry/ScreenGeometry.h"

#include <functional>

class QWidget;

// Puts the screen's boxes, panels, buttons and list in the order the screen's
// geometry gives, the first on top.
void stackControls(const ScreenGeometry &geometry, const std::function<QWidget *(StackedControl)> &control);
