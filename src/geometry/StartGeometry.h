#pragma once

#include "geometry/Twips.h"

// The start screen: a 635 × 475 client area over a 640 × 480 title picture, with
// two hotspots over the picture's two drawn buttons, one for each game, and a smaller
// one below them for the teacher's class book.
namespace startGeometry {
inline constexpr double kClientWidth = 9525;
inline constexpr double kClientHeight = 7125;
inline constexpr int kPictureWidth = 640;
inline constexpr int kPictureHeight = 480;
inline constexpr twips::Rect kVerseButton{780, 5010, 2955, 1155};     // 성경구절
inline constexpr twips::Rect kNameButton{5340, 5010, 2955, 1155};     // 인명지명
inline constexpr twips::Rect kClassBookButton{3330, 6375, 2400, 570}; // 반 관리
} // namespace startGeometry
