/*
 * These are the RGB colours of the editor's background, bottom bar, bank button faces and message
 * label.
 */
#pragma once

#include <QColor>

namespace editorGeometry {

// Colours.
inline constexpr QColor kBackground{192, 192, 255};
inline constexpr QColor kBottomBar{128, 128, 255};
inline constexpr QColor kBankButtonFace{224, 224, 224};
inline constexpr QColor kMessageBackground{255, 255, 225};
inline constexpr QColor kMessageText{128, 0, 0};

} // namespace editorGeometry
