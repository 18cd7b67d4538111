#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

// The window icon of the verse screen and the editor (32 × 32 and 16 × 16).
QIcon programIcon();
// The same pictures as images, for icon files made at build time.
QList<QImage> programIconImages();

// The icon at `size` × `size` pixels for the desktop's menus: the nearer of the two
// drawn sizes that divides `size`, each pixel enlarged to a square, so it stays
// sharp (16 and 48 from the small one, 32, 64, 128 and 256 from the large).
QImage programIconImage(int size);
