#pragma once

#include "geometry/Twips.h"

// The class book, the teacher's window for classes, rosters, attendance and visitors:
// a 784 × 540 client area in three columns under a banner, with a message bar at the
// foot. It fits a 1024 × 768 screen at scale 1 and an 800 × 600 one with its frame.
namespace classBookGeometry {
inline constexpr double kClientWidth = 11760;
inline constexpr double kClientHeight = 8100;

// The banner: the window's title and the class being taught.
inline constexpr twips::Rect kBanner{0, 0, 11760, 780};
inline constexpr twips::Rect kTitle{180, 120, 2700, 540};
inline constexpr twips::Rect kChosenClass{3360, 120, 8220, 540};

// The classes.
inline constexpr twips::Rect kClassCaption{180, 900, 3000, 360};
inline constexpr twips::Rect kClassList{180, 1290, 3000, 4440};
inline constexpr twips::Rect kClassNameBox{180, 5820, 3000, 450};
inline constexpr twips::Rect kNewClassButton{180, 6360, 1470, 480};     // 새 반
inline constexpr twips::Rect kRenameClassButton{1710, 6360, 1470, 480}; // 이름 바꾸기
inline constexpr twips::Rect kChooseClassButton{180, 6930, 3000, 600};  // 이 반으로 수업

// The roster, with the day's attendance beside each name.
inline constexpr twips::Rect kRosterCaption{3360, 900, 1500, 360};
inline constexpr twips::Rect kDayCaption{4860, 900, 1050, 360};
inline constexpr twips::Rect kDayBox{5910, 840, 1800, 420};
inline constexpr twips::Rect kRosterTable{3360, 1290, 4350, 4440};
inline constexpr twips::Rect kChildNameBox{3360, 5820, 2820, 450};
inline constexpr twips::Rect kAddChildButton{6240, 5820, 1470, 450};     // 넣기
inline constexpr twips::Rect kRenameChildButton{3360, 6360, 1410, 480};  // 이름 바꾸기
inline constexpr twips::Rect kRemoveChildButton{4830, 6360, 1410, 480};  // 빼기
inline constexpr twips::Rect kRestoreChildButton{6300, 6360, 1410, 480}; // 되살리기
inline constexpr twips::Rect kPasteButton{3360, 6930, 1410, 600};        // 붙여 넣기
inline constexpr twips::Rect kCsvButton{4830, 6930, 1410, 600};          // CSV 읽기
inline constexpr twips::Rect kShowRemovedButton{6300, 6930, 1410, 600};  // 뺀 아이 보기

// The visitors, each with the button that adds them to the roster.
inline constexpr twips::Rect kVisitorCaption{7890, 900, 3690, 360};
inline constexpr twips::Rect kVisitorTable{7890, 1290, 3690, 6240};

// The message bar at the foot.
inline constexpr twips::Rect kMessageBar{0, 7650, 11760, 450};
inline constexpr twips::Rect kMessage{180, 0, 11400, 450};
} // namespace classBookGeometry
