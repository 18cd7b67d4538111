#pragma once

#include "geometry/Twips.h"

#include <array>

// The design of the question editor in twips, each rect relative to its container.
namespace editorGeometry {
inline constexpr double kClientWidth = 13455;
inline constexpr double kClientHeight = 7290;

// On the window.
inline constexpr twips::Rect kBannerFrame{120, 0, 13215, 615};     // top banner
inline constexpr twips::Rect kBankList{120, 720, 8055, 3615};      // the bank list
inline constexpr twips::Rect kVersePanel{120, 4200, 8055, 2040};   // panel of the verse fields
inline constexpr twips::Rect kAddButton{120, 5790, 1095, 495};     // 추가
inline constexpr twips::Rect kChangeButton{1260, 5790, 1095, 495}; // 수정
inline constexpr twips::Rect kDeleteButton{2400, 5790, 1095, 495}; // 삭제
// Right of 삭제, in the room the bank buttons leave free: imports a Bible file.
inline constexpr twips::Rect kImportButton{3540, 5790, 1695, 495}; // 가져오기…
// The rest of that row, up to the list's right edge: the find box over the bank list,
// with the number of rows found at its right end, inside the box.
inline constexpr twips::Rect kFindBox{5280, 5790, 2895, 495};
inline constexpr twips::Rect kWordPanel{8430, 630, 4875, 5655};     // word panel
inline constexpr twips::Rect kBottomBarArea{120, 6450, 13245, 735}; // bottom bar
inline constexpr twips::Rect kSaveButton{9630, 6570, 1815, 495};    // 저장하기
inline constexpr twips::Rect kCancelButton{11580, 6540, 1695, 495}; // 취소

// In the banner frame.
inline constexpr twips::Rect kBanner{120, 240, 8175, 255};

// In the verse panel.
inline constexpr twips::Rect kVerseFrame{0, 210, 8025, 1305};

// In the verse frame.
inline constexpr twips::Rect kTextCaption{120, 360, 735, 255}; // 본문
inline constexpr twips::Rect kVerseTextBox{1080, 240, 6255, 375};
inline constexpr twips::Rect kBookCaption{120, 900, 855, 255}; // 성경제목
inline constexpr twips::Rect kBookBox{1080, 780, 1575, 375};
inline constexpr twips::Rect kChapterBox{3120, 780, 1575, 375};
inline constexpr twips::Rect kChapterCaption{4680, 780, 495, 375}; // 장
inline constexpr twips::Rect kVerseNumberBox{5280, 780, 1575, 375};
inline constexpr twips::Rect kVerseCaption{6840, 780, 495, 375}; // 절

// In the find box: the count of rows found, and the margin that keeps typing clear of it.
inline constexpr twips::Rect kFindCount{1800, 30, 1035, 435};
inline constexpr double kFindTextRightMargin = 1095;

// In the bottom bar, between its left edge and 저장하기: where messages to the user appear.
inline constexpr twips::Rect kMessage{120, 60, 9270, 615};

// In the word panel: twelve word boxes in two columns and six rows, filled row by row,
// each framed by a rectangle 30 twips left of and 90 twips above it.
inline constexpr int kWordCount = 12;
inline constexpr std::array<double, 2> kWordLefts{210, 2520};
inline constexpr std::array<double, 6> kWordTops{480, 1140, 1800, 2490, 3150, 3810};
inline constexpr double kWordWidth = 2175;
inline constexpr double kWordHeight = 435;
inline constexpr double kShapeWidth = 2235;
inline constexpr double kShapeHeight = 585;
inline constexpr int kShapeBorderPixels = 4;
inline constexpr twips::Rect kWordsCaption{90, 4590, 4755, 555};

constexpr twips::Rect wordRect(int index)
{
    return {kWordLefts[static_cast<std::size_t>(index % 2)], kWordTops[static_cast<std::size_t>(index / 2)], kWordWidth,
            kWordHeight};
}

constexpr twips::Rect shapeRect(int index)
{
    const twips::Rect word = wordRect(index);
    return {word.left - 30, word.top - 90, kShapeWidth, kShapeHeight};
}

// The bank list's five columns: number (hidden), book, chapter, verse, verse text.
inline constexpr int kColumnCount = 5;
inline constexpr std::array<int, kColumnCount> kColumnUnits{0, 22, 7, 7, 60};

// A unit is the list width / 100, rounded down to whole twips.
constexpr std::array<double, kColumnCount> columnWidths(double listWidth)
{
    const double unit = static_cast<double>(static_cast<long long>(listWidth / 100));
    std::array<double, kColumnCount> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = unit * kColumnUnits[i];
    return widths;
}

} // namespace editorGeometry
