#pragma once

#include "geometry/Twips.h"
#include "toolkit/FormWindow.h"

// Clicks a window as a person would: the press lands at a point of the window (in
// twips of its design) and reaches whatever control lies topmost there. False
// when nothing is there.
bool clickWindowAt(FormWindow &window, double leftTwips, double topTwips, Qt::MouseButton button = Qt::LeftButton);
bool clickWindowCentreOf(FormWindow &window, const twips::Rect &rect, Qt::MouseButton button = Qt::LeftButton);
