#pragma once

#include <QFont>
#include <QString>

// The faces the windows name. "HY견고딕" is supplied by the game font file in the
// program folder; "굴림" is the Korean system face.
namespace gameFont {
inline const QString kGameFace = QStringLiteral("HY견고딕");
inline const QString kSystemFace = QStringLiteral("굴림");

// The family under which the game font file is registered. The file's own family
// (NanumGothic for the shipped file) may be installed in lighter weights too, and
// the face name must bring up the heavy face the file holds, at any weight asked for.
inline const QString kRegisteredFamily = QStringLiteral("Korvanel h2gtre");

// Registers "h2gtre.ttf" from the program folder for this program and makes the
// two face names resolve. The build writes the file under kRegisteredFamily; any
// other font file is renamed in memory. Returns the family the file supplied (empty when the
// file is missing or not a font); nothing depends on the outcome.
QString loadGameFont();

// Makes the Korean system face the program's default font, the one Qt's own windows
// use (message boxes, the file dialog, tooltips). Left to the platform's fallback,
// Hangul there may come in the lightest installed weight (NanumGothic Light where the
// game font's package is installed) and read as grey on grey.
void useSystemFaceForQtWindows();

// The game face at a height in pixels (at least one), for views drawn to their size.
QFont gameFaceOfHeight(double pixels);
} // namespace gameFont
