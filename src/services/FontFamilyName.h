#pragma once

#include <QByteArray>
#include <QString>

// A TrueType or OpenType font (its bytes) whose naming table now gives it the
// family `family`; every other name (style, copyright, licence) is kept. Empty
// when the bytes are not a font this can rename.
QByteArray renameFontFamily(const QByteArray &font, const QString &family);
// The same on the font's own bytes, without a copy: the new naming table is added
// at the end. False, and the bytes as they were, when they are no font this can rename.
bool renameFontFamilyInPlace(QByteArray &font, const QString &family);
