#pragma once

#include <QImage>
#include <QString>

// A QR code of `text` in black on white, `moduleSize` pixels to a module, with the
// four-module quiet border readers need. A null image when the text does not fit.
QImage qrPicture(const QString &text, int moduleSize);
