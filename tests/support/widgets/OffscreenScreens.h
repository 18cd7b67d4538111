#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The screens of the offscreen platform the GUI tests run on. A test sets what a
// church laptop or a projector offers; the tests start on one desktop screen.
struct OffscreenScreen {
    QString name;
    QRect geometry;
    double devicePixelRatio = 1.0;
};

// False when the tests do not run on the offscreen platform.
bool setOffscreenScreens(const QList<OffscreenScreen> &screens);

// The screen the tests start with: a desktop, large enough for every window at scale 1.
OffscreenScreen desktopScreen();
