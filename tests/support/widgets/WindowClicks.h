#pragma once

#include "geometry/Twips.h"

#include <QPoint>
#include <Qt>

class FormWindow;
class QWidget;

// Clicks a shown window as a person would: the press and the release go to the window
// at a point of it and reach whatever control lies topmost there, so the stacking of
// the controls counts.
void clickWindowAt(QWidget &window, QPoint windowPoint, Qt::MouseButton button = Qt::LeftButton);
// At the centre of one of the window's controls: it gets the click only if nothing
// lies over it there.
void clickWindowOn(QWidget &window, const QWidget *control, Qt::MouseButton button = Qt::LeftButton);

// At a point of a form window in twips of its design, to the control topmost there.
// False when no control lies there.
bool clickWindowAt(FormWindow &window, double leftTwips, double topTwips, Qt::MouseButton button = Qt::LeftButton);
bool clickWindowCentreOf(FormWindow &window, const twips::Rect &rect, Qt::MouseButton button = Qt::LeftButton);
