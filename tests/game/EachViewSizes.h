#pragma once

#include "geometry/ScreenGeometry.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <utility>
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

// Whether `shown` is `whole` on one line or more ('\n' between them), each break
// between whole characters or in place of a space: nothing of it left out.
inline bool isWholeOnLines(const QString &shown, const QString &whole)
{
    if (shown.contains(QChar(0x2026)) && !whole.contains(QChar(0x2026)))
        return false;
    QString joined = shown;
    QString spaced = shown;
    return joined.remove(u'\n') == whole || spaced.replace(u'\n', u' ') == whole;
}

// Whether every line of `text` in `font` lies inside `rect`, across and down.
inline bool linesInside(const QString &text, const QFont &font, const QRectF &rect)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines)
        if (metrics.horizontalAdvance(line) > rect.width() + 0.5)
            return false;
    return lines.size() * metrics.height() <= rect.height() + 0.5;
}
