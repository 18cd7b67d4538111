#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An icon file (.ico) holding the images, each stored as PNG, as Windows reads
// them for a program's icon. Images larger than 256 pixels are left out.
QByteArray iconFile(const QList<QImage> &images);
