#pragma once

#include "geometry/Twips.h"

#include <array>

// The window's controls that are not labels, for the stacking order.
enum class StackedControl { SpeedList, Board, Track, ScorePanel, VersePanel, Longer, Shorter };

// The design geometry of a game screen, in twips, relative to each control's
// container. The window places its controls from these tables and the background
// picture draws its buttons, boxes and frames from the same tables, so a hotspot
// always lies over its drawn button.
struct ScreenGeometry {
    double clientWidth = 15360;
    double clientHeight = 11520;

    twips::Rect start;                         // drawn START
    twips::Rect end;                           // drawn END
    twips::Rect showVerse;                     // drawn 성경보기 / 보기
    twips::Rect showScore;                     // drawn 점수보기
    std::array<twips::Rect, 10> questionBoxes; // drawn boxes 1 to 10

    twips::Rect clock;
    twips::Rect speedCaption;
    twips::Rect maker; // the maker's notice, a link
    twips::Rect lengthUp;
    twips::Rect lengthDown;
    twips::Rect speedList;
    // The small full-screen switch, in a corner where nothing is drawn.
    twips::Rect fillScreenToggle;
    // The number of a tile being typed, shown large for the room.
    twips::Rect typedNumber;
    // The class switch (teams, scoreboard, audience window), beside the full-screen
    // switch where nothing is drawn.
    twips::Rect classSwitch;
    // In team mode, whose turn it is, large above the board.
    twips::Rect teamTurn;
    // The scoreboard, shown over the screen like the panels.
    twips::Rect scoreboard;
    // While phones may join: their address and code, small in the bottom left
    // corner below the question boxes, where nothing is drawn.
    twips::Rect joinStrip;
    // When every player answers on their own phone: how a word went, over the
    // track for a moment after it closes; the three best players after the last
    // word and the words the class placed least well, both over the board; and
    // the brief notice that the board takes no answers, across the board.
    twips::Rect eachCount;
    twips::Rect eachPodium;
    twips::Rect eachHardest;
    twips::Rect eachBoardNotice;

    twips::Rect board;
    twips::Rect track;
    double scorePanelWidth = 8265;
    double scorePanelHeight = 7515;
    twips::Rect scoreLabel; // in the score panel
    double versePanelWidth = 9615;
    double versePanelHeight = 7245;
    twips::Rect versePanelCover; // in the verse panel, over its picture

    // Heights of the moving tiles, by index (720 for most).
    std::array<double, 50> movingTileHeights{};

    // The containers and buttons of the window, from the top of the stack down.
    // Every label of the window lies below all of them.
    std::array<StackedControl, 7> topToBottom{};
    // Inside the verse panel: whether the answer lines lie above its cover.
    bool answerLinesAboveCover = false;
};

const ScreenGeometry &verseScreenGeometry();
const ScreenGeometry &nameScreenGeometry();

// The single-line border of the board panel and the track: their inner area is
// this much smaller on every side.
inline constexpr double kPanelBorder = 30;

// Shared by both screens.
namespace tileGeometry {
inline constexpr twips::Rect boardTileDesign{0, 0, 960, 960};
inline constexpr twips::Rect boardFrameDesign{0, 0, 915, 915};
inline constexpr twips::Rect boardCaptionDesign{0, 0, 915, 705};
inline constexpr twips::Rect movingCaptionDesign{60, 150, 615, 435};
inline constexpr twips::Rect movingFrameDesign{15, 15, 708, 708};
inline constexpr twips::Rect movingFrameDesign14{0, 0, 705, 705};
} // namespace tileGeometry

// The seven answer lines of the verse screen's panel.
inline constexpr double kVerseLineLeft = 1260;
inline constexpr double kVerseLineWidth = 6960;
inline constexpr double kVerseLineHeight = 600;
inline constexpr std::array<double, 7> kVerseLineTops{1050, 1770, 2460, 3210, 3960, 4680, 5400};
