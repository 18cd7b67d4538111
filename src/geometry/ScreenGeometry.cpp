/*
 * Builds the two fixed screen layouts in twips, one for the verse game and one for the name game.
 * Each accessor creates its table on first call as a function-local static and returns the same
 * reference on every later call, so callers may keep it. The client size keeps the struct's
 * defaults, and the two tables mainly differ in where the controls and the board lie.
 */
#include "geometry/ScreenGeometry.h"

namespace {

ScreenGeometry makeVerse()
{
    ScreenGeometry g;
    g.start = {11430, 1710, 3015, 1455};
    g.end = {11610, 6480, 2715, 1005};
    g.showVerse = {11430, 4200, 3045, 945};
    g.showScore = {11430, 5400, 3105, 975};
    // Ten boxes, each 1125 × 1095, run along the bottom with their left edges about 1440 apart.
    // Their tops differ by up to 30 twips.
    const double lefts[10] = {660, 2070, 3540, 4980, 6420, 7890, 9360, 10800, 12240, 13650};
    const double tops[10] = {9930, 9930, 9930, 9930, 9930, 9930, 9900, 9900, 9930, 9900};
    for (int i = 0; i < 10; ++i)
        g.questionBoxes[i] = {lefts[i], tops[i], 1125, 1095};
    g.clock = {11550, 750, 2175, 675};
    g.speedCaption = {11070, 3510, 1455, 375};
    g.maker = {5700, 11220, 5745, 240};
    g.lengthUp = {13680, 810, 585, 255};
    g.lengthDown = {13680, 1140, 585, 255};
    g.speedList = {12570, 3480, 1845, 405};
    g.fillScreenToggle = {14985, 60, 300, 300};
    g.typedNumber = {8055, 7110, 2520, 840};
    g.classSwitch = {14625, 60, 300, 300};
    g.teamTurn = {1020, 60, 9555, 870};
    g.scoreboard = {1680, 1080, 12000, 8640};
    g.joinStrip = {60, 11130, 5400, 360};
    g.eachCount = {810, 8190, 13815, 885};
    // The podium, the hardest list and the board share one rect, so either list covers the board
    // exactly. The word count shares the track's rect in the same way.
    g.eachPodium = {1020, 1080, 9555, 5865};
    g.eachHardest = {1020, 1080, 9555, 5865};
    g.eachBoardNotice = {1500, 3420, 8595, 1185};
    g.board = {1020, 1080, 9555, 5865};
    g.track = {810, 8190, 13815, 885};
    g.scorePanelWidth = 8265;
    g.scorePanelHeight = 7515;
    g.scoreLabel = {2610, 1020, 4875, 1395};
    g.versePanelWidth = 9615;
    g.versePanelHeight = 7245;
    g.versePanelCover = {0, 0, 9585, 7215};
    // Every moving tile is 720 high apart from the indices set just below.
    g.movingTileHeights.fill(720);
    g.movingTileHeights[15] = 750;
    g.movingTileHeights[16] = 765;
    // The stacking order runs from the top of the stack down. The name screen puts its controls in
    // a different order.
    g.topToBottom = {StackedControl::SpeedList, StackedControl::VersePanel, StackedControl::ScorePanel,
                     StackedControl::Shorter,   StackedControl::Longer,     StackedControl::Board,
                     StackedControl::Track};
    // On this screen the verse panel's cover lies over the answer lines.
    g.answerLinesAboveCover = false;
    return g;
}

ScreenGeometry makeName()
{
    ScreenGeometry g;
    g.start = {9360, 8220, 2595, 1365};
    g.end = {12180, 8160, 2505, 1425};
    g.showVerse = {3930, 8340, 1785, 945};
    g.showScore = {6030, 8190, 3075, 1245};
    const double lefts[10] = {720, 2130, 3570, 5010, 6450, 7860, 9300, 10740, 12210, 13620};
    const double tops[10] = {9900, 9900, 9870, 9870, 9900, 9930, 9930, 9960, 9870, 9900};
    for (int i = 0; i < 10; ++i)
        g.questionBoxes[i] = {lefts[i], tops[i], 1125, 1095};
    g.clock = {810, 8010, 2175, 675};
    g.speedCaption = {780, 9150, 765, 375};
    g.maker = {5250, 11220, 5745, 240};
    g.lengthUp = {2970, 8070, 585, 255};
    g.lengthDown = {2970, 8400, 585, 255};
    g.speedList = {1620, 9120, 1845, 405};
    g.fillScreenToggle = {14985, 60, 300, 300};
    g.typedNumber = {7965, 30, 2520, 780};
    g.classSwitch = {14625, 60, 300, 300};
    g.teamTurn = {1050, 0, 6825, 765};
    g.scoreboard = {1680, 1080, 12000, 8640};
    g.joinStrip = {60, 11130, 5100, 360};
    // Here the track is a tall, narrow column on the right, and the word count sits over the same
    // rect.
    g.eachCount = {11250, 750, 3375, 6705};
    g.eachPodium = {1050, 960, 9435, 6345};
    g.eachHardest = {1050, 960, 9435, 6345};
    g.eachBoardNotice = {1530, 3540, 8475, 1185};
    g.board = {1050, 960, 9435, 6345};
    g.track = {11250, 750, 3375, 6705};
    g.scorePanelWidth = 8265;
    g.scorePanelHeight = 7485;
    g.scoreLabel = {1860, 1050, 5685, 1515};
    g.versePanelWidth = 9615;
    g.versePanelHeight = 7215;
    g.versePanelCover = {30, 30, 9555, 7215};
    g.movingTileHeights.fill(720);
    g.movingTileHeights[14] = 840;
    g.movingTileHeights[15] = 750;
    g.movingTileHeights[16] = 765;
    g.topToBottom = {StackedControl::ScorePanel, StackedControl::VersePanel, StackedControl::Track,
                     StackedControl::Board,      StackedControl::Longer,     StackedControl::Shorter,
                     StackedControl::SpeedList};
    g.answerLinesAboveCover = true;
    return g;
}

} // namespace

const ScreenGeometry &verseScreenGeometry()
{
    // Built once, on first use. C++ makes this function-local static initialisation thread-safe.
    static const ScreenGeometry geometry = makeVerse();
    return geometry;
}

const ScreenGeometry &nameScreenGeometry()
{
    static const ScreenGeometry geometry = makeName();
    return geometry;
}
