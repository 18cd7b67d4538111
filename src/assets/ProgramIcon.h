#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The window icon of the verse screen and the editor (32 × 32 and 16 × 16).
QIcon programIcon();
// The same pictures as images, for icon files made at build time.
QList<QImage> programIconImages();
