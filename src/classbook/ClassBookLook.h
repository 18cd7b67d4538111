#pragma once

#include <QColor>

// The class book's colours: the question editor's, so that the teacher's two windows
// look alike, with the start screen's purple for the class being taught.
namespace classBookLook {
inline constexpr QColor kBackground{192, 192, 255};
inline constexpr QColor kBanner{128, 128, 255};
inline constexpr QColor kBannerText{255, 255, 255};
inline constexpr QColor kChosen{110, 90, 210};
inline constexpr QColor kChosenRow{255, 240, 170};
inline constexpr QColor kMessageBar{255, 255, 225};
inline constexpr QColor kMessageText{128, 0, 0};
inline constexpr QColor kPresent{0, 130, 60};
inline constexpr QColor kAbsent{200, 30, 30};
inline constexpr QColor kRemoved{130, 130, 130};
} // namespace classBookLook
