#pragma once

#include "geometry/ScreenGeometry.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"

#include <QSize>
#include <QString>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <vector>

// The sizes a view of a game each on their own takes on the screens: its rectangle
// of each game's geometry, on the operator's screen at scale 1 and on a projector
// at 1080 lines.
struct EachViewSize {
    std::string what;
    QSize size;
};

inline std::vector<EachViewSize> eachViewSizes(twips::Rect ScreenGeometry::*rect)
{
    std::vector<EachViewSize> sizes;
    for (const auto &[game, geometry] :
         {std::pair{"verse", &verseScreenGeometry()}, std::pair{"name", &nameScreenGeometry()}})
        for (const double scale : {1.0, 1080.0 / 768.0})
            sizes.push_back({std::string(game) + " screen at scale " + std::to_string(scale),
                             twips::toPixelRect(geometry->*rect, scale).size()});
    return sizes;
}

// The views are measured in the game font, as the program draws them.
class EachViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        ProgramFolder::setPathForTesting(QStringLiteral(KORVANEL_PROGRAM_DIR));
        ASSERT_EQ(gameFont::loadGameFont(), gameFont::kRegisteredFamily);
        ProgramFolder::setPathForTesting(QString());
    }
};

// Whether `shown` is `whole`, or a start of it cut with an ellipsis.
inline bool isWholeOrCut(const QString &shown, const QString &whole)
{
    if (shown == whole)
        return true;
    return shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1));
}
