#pragma once

#include "geometry/Twips.h"

// The class book, the teacher's window for classes, rosters, attendance and visitors:
// a 760 × 540 client area in three columns under a banner, with a message bar at the
// foot. It fits a 1024 × 768 screen at scale 1 and an 800 × 600 one with its frame.
namespace classBookGeometry {
inline constexpr double kClientWidth = 11400;
inline constexpr double kClientHeight = 8100;

// The banner: the window's title and the class being taught.
inline constexpr twips::Rect kBanner{0, 0, 11400, 780};
inline constexpr twips::Rect kTitle{180, 120, 2700, 540};
inline constexpr twips::Rect kChosenClass{3060, 120, 8160, 540};

// The classes.
inline constexpr twips::Rect kClassCaption{180, 900, 2700, 360};
inline constexpr twips::Rect kClassList{180, 1290, 2700, 4440};
inline constexpr twips::Rect kClassNameBox{180, 5820, 2700, 450};
inline constexpr twips::Rect kNewClassButton{180, 6360, 1320, 480};     // 새 반
inline constexpr twips::Rect kRenameClassButton{1560, 6360, 1320, 480}; // 이름 바꾸기
inline constexpr twips::Rect kChooseClassButton{180, 6930, 2700, 600};  // 이 반으로 수업

// The roster, with the day's attendance beside each name.
inline constexpr twips::Rect kRosterCaption{3060, 900, 1800, 360};
inline constexpr twips::Rect kDayCaption{4860, 900, 1110, 360};
inline constexpr twips::Rect kDayBox{6000, 840, 1800, 420};
inline constexpr twips::Rect kRosterTable{3060, 1290, 4740, 4440};
inline constexpr twips::Rect kChildNameBox{3060, 5820, 3150, 450};
inline constexpr twips::Rect kAddChildButton{6270, 5820, 1530, 450};     // 넣기
inline constexpr twips::Rect kRenameChildButton{3060, 6360, 1530, 480};  // 이름 바꾸기
inline constexpr twips::Rect kRemoveChildButton{4665, 6360, 1530, 480};  // 빼기
inline constexpr twips::Rect kRestoreChildButton{6270, 6360, 1530, 480}; // 되살리기
inline constexpr twips::Rect kPasteButton{3060, 6930, 1530, 600};        // 붙여 넣기
inline constexpr twips::Rect kCsvButton{4665, 6930, 1530, 600};          // CSV 읽기
inline constexpr twips::Rect kShowRemovedButton{6270, 6930, 1530, 600};  // 뺀 아이 보기

// The visitors, each with the button that adds them to the roster.
inline constexpr twips::Rect kVisitorCaption{7980, 900, 3240, 360};
inline constexpr twips::Rect kVisitorTable{7980, 1290, 3240, 6240};

// The message bar at the foot.
inline constexpr twips::Rect kMessageBar{0, 7650, 11400, 450};
inline constexpr twips::Rect kMessage{180, 0, 11040, 450};
} // namespace classBookGeometry
