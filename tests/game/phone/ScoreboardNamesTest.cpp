#include "game/NameColumn.h"
#include "game/ScoreboardView.h"
#include "game/phone/PlayerPointsView.h"
#include "geometry/ScreenGeometry.h"
#include "services/GameFont.h"
#include "services/ProgramFolder.h"
#include "toolkit/WindowPlacement.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QColor kPanel(252, 246, 212);
const QColor kInk(0, 0, 255);

// The scoreboard's size on a screen: in a framed window above a taskbar, or filling
// the screen, as the game screen scales its design to either.
QSize scoreboardSize(QSize screen, bool fillScreen)
{
    const ScreenGeometry &geometry = verseScreenGeometry();
    const QSizeF design(geometry.clientWidth / twips::kPerPixel, geometry.clientHeight / twips::kPerPixel);
    const double scale = fillScreen ? std::min(screen.width() / design.width(), screen.height() / design.height())
                                    : windowPlacement::fittingScale(QRect(QPoint(0, 0), screen - QSize(0, 32)),
                                                                    QMargins(1, 24, 1, 1), design, 1.0);
    return twips::toPixelRect(geometry.scoreboard, scale).size();
}

// A name of `syllables` syllables, a different one for each team.
QString teamName(int syllables, int team)
{
    static const QString kSyllables = QStringLiteral("망사랑믿음소은혜평화기쁨온유절제");
    return kSyllables.mid(team, syllables);
}

QImage picture(ScoreboardView &view, const std::vector<TeamStanding> &standings)
{
    view.setStandings(standings);
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels of `image` within `area` that are not the board's own colour.
int inkWithin(const QImage &image, const QRect &area)
{
    const QRect within = area.intersected(image.rect());
    int count = 0;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x)
            count += line[x] != kPanel.rgb() ? 1 : 0;
    }
    return count;
}

// The pixels a row's name takes when nothing can cut it: drawn as the board says it
// draws it, at the same fraction of a pixel, on a canvas with room all round.
int wholeNamePixels(const ScoreboardView::Row &row)
{
    const QRectF cell = row.nameCell;
    const QFontMetricsF metrics(row.nameFont);
    double widest = 0;
    for (const QString &line : row.nameLines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double margin = std::ceil(widest + row.nameLines.size() * metrics.lineSpacing()) + 8;
    QImage canvas((cell.size() + QSizeF(3 * margin, 3 * margin)).toSize(), QImage::Format_RGB32);
    canvas.fill(kPanel);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(row.nameFont);
    painter.setPen(kInk);
    const QPointF fraction(cell.left() - std::floor(cell.left()), cell.top() - std::floor(cell.top()));
    // Text too large for its rectangle is cut to it unless told otherwise.
    painter.drawText(QRectF(QPointF(margin, margin) + fraction, cell.size()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, row.nameLines.join(u'\n'));
    painter.end();
    return inkWithin(canvas, canvas.rect());
}

// More than a shared edge in common.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.01 && common.height() > 0.01;
}

class ScoreboardNames : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        // The board is drawn in the game font, as the program draws it.
        ProgramFolder::setPathForTesting(QStringLiteral(KORVANEL_PROGRAM_DIR));
        ASSERT_EQ(gameFont::loadGameFont(), gameFont::kRegisteredFamily);
        ProgramFolder::setPathForTesting(QString());
    }
};

} // namespace

TEST_F(ScoreboardNames, EveryNameTheTeamDialogTakesShowsWholeInItsOwnCell)
{
    // Hangul names of one syllable up to the team dialog's twelve characters, the
    // widest Latin letters, and a name with spaces.
    QList<std::function<QString(int)>> nameSets;
    for (int syllables = 1; syllables <= 12; ++syllables)
        nameSets.append([syllables](int team) { return teamName(syllables, team); });
    nameSets.append([](int team) { return QString(12 - team % 2, u'W'); });
    nameSets.append([](int team) { return QStringLiteral("믿음 소망 사랑 %1팀").arg(team + 1); });

    const QSize screens[] = {{1024, 768}, {1920, 1080}};
    for (const QSize screen : screens)
        for (const bool fillScreen : {false, true})
            for (const bool withPlayers : {false, true})
                for (int teams = 2; teams <= 6; ++teams)
                    for (qsizetype set = 0; set < nameSets.size(); ++set) {
                        const QSize size = scoreboardSize(screen, fillScreen);
                        ScoreboardView view;
                        view.resize(size);
                        auto *players = new PlayerPointsView;
                        view.setSideColumn(players);
                        if (withPlayers)
                            players->setPlayers({{0, QStringLiteral("여호수아갈렙기드온"), 0, 120},
                                                 {1, QStringLiteral("다윗"), teams - 1, 80}});
                        std::vector<TeamStanding> named;
                        for (int team = 0; team < teams; ++team) {
                            // Totals wide in both directions, a tag on the last played.
                            const TeamStanding standing{team, nameSets[set](team), 999 - 300 * team, team == 1, -150};
                            named.push_back(standing);
                        }
                        const QString where = QStringLiteral("%1 names of %2 teams on %3x%4 %5 %6")
                                                  .arg(set + 1)
                                                  .arg(teams)
                                                  .arg(size.width())
                                                  .arg(size.height())
                                                  .arg(fillScreen ? u"full screen"_qs : u"in a window"_qs)
                                                  .arg(withPlayers ? u"with players"_qs : u""_qs);
                        SCOPED_TRACE(where.toStdString());

                        const QImage drawn = picture(view, named);
                        const std::vector<ScoreboardView::Row> rows = view.rows();
                        ASSERT_EQ(rows.size(), named.size());
                        const double unit = std::min(size.width(), size.height()) / 100.0;
                        const QRectF insideFrame =
                            QRectF(QPointF(0, 0), size).adjusted(unit * 2, unit * 2, -unit * 2, -unit * 2);
                        for (std::size_t i = 0; i < rows.size(); ++i) {
                            const ScoreboardView::Row &row = rows[i];
                            const QString name = named[i].name;
                            EXPECT_TRUE(row.nameLines.join(QString()) == name || row.nameLines.join(u' ') == name)
                                << name.toStdString() << " is shown as " << row.nameLines.join(u'/').toStdString();
                            EXPECT_LE(row.nameLines.size(), 2);
                            EXPECT_GE(row.nameFont.pixelSize(), unit * 3) << "readable across the room";
                            EXPECT_TRUE(insideFrame.contains(row.nameCell));
                            EXPECT_FALSE(overlap(row.nameCell, row.bar));
                            EXPECT_FALSE(overlap(row.nameCell, row.marks));
                            EXPECT_FALSE(overlap(row.bar, row.marks));
                            for (std::size_t j = i + 1; j < rows.size(); ++j)
                                EXPECT_FALSE(overlap(row.nameCell, rows[j].nameCell));
                            if (withPlayers) {
                                const QRectF column = players->geometry();
                                EXPECT_FALSE(overlap(column, row.nameCell));
                                EXPECT_FALSE(overlap(column, row.bar));
                                EXPECT_FALSE(overlap(column, row.marks));
                            }
                            // The cell holds the whole name and nothing else: as many
                            // pixels as the name takes when nothing can cut it.
                            const int whole = wholeNamePixels(row);
                            EXPECT_GT(whole, 0);
                            EXPECT_NEAR(inkWithin(drawn, row.nameCell.toAlignedRect()), whole, whole * 0.02)
                                << name.toStdString();
                        }
                        if (HasFailure())
                            return;
                    }
}

TEST(ScoreboardNameLines, ANameBreaksBetweenWholeCharactersPreferringASpace)
{
    struct Case {
        const char16_t *name;
        QStringList lines;
    };
    const Case cases[] = {
        {u"망", {u"망"_qs}},
        {u"사랑팀", {u"사랑"_qs, u"팀"_qs}},
        {u"하늘사랑믿음소망", {u"하늘사랑"_qs, u"믿음소망"_qs}},
        {u"믿음 소망 사랑", {u"믿음 소망"_qs, u"사랑"_qs}},
        {u"큰 믿음팀", {u"큰"_qs, u"믿음팀"_qs}},
        // Two emoji, each two UTF-16 units: never split inside one.
        {u"\U0001F981\U0001F42F", {u"\U0001F981"_qs, u"\U0001F42F"_qs}},
        // A decomposed syllable (ㅎ ㅏ ㄴ) stays whole.
        {u"\u1112\u1161\u11AB\u1112\u1161\u11AB", {u"\u1112\u1161\u11AB"_qs, u"\u1112\u1161\u11AB"_qs}},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(nameInTwoLines(name), c.lines) << name.toStdString();
    }
}
