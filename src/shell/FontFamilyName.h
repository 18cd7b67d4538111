#pragma once

#include <QByteArray>
#include <QString>

// A TrueType or OpenType font (its bytes) whose naming table now gives it the
// family `family`; every other name (style, copyright, licence) is kept. Empty
// when the bytes are not a font this can rename.
QByteArray renameFontFamily(const QByteArray &font, const QString &family);
