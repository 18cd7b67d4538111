/*
 * Tests the screen pictures' paint functions through renderPicture. Each of five pictures, at
 * scales 1.0 and 1.5, must fill exactly its natural size times the scale and draw a button under
 * every hotspot. Areas where windows write text must keep a contrast of at least 4.5 against that
 * text's colour. A clipped paint must match a full one inside the clip. Files written by
 * writePictureFiles must then be what the paint functions show, at natural size only;
 * pictureCache::clear runs between stages so no cached picture carries across.
 */
#include "assets/ScreenPictures.h"
#include "PictureRender.h"
#include "TestFolder.h"
#include "assets/PictureCache.h"
#include "assets/PictureFile.h"
#include "geometry/ScreenGeometry.h"
#include "geometry/StartGeometry.h"
#include "geometry/Twips.h"

#include <QColor>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A named twips rect where a window places a transparent label that needs a drawn button beneath
// it.
struct Hotspot {
    std::string name;
    twips::Rect rect;
};

struct PictureCase {
    std::string name;
    PictureFn paint;
    QSize natural;
    std::vector<Hotspot> hotspots;
};

// The four fixed buttons plus the ten question boxes of a game screen; the loop requires
// questionBoxes to hold at least ten entries.
std::vector<Hotspot> gameHotspots(const ScreenGeometry &g)
{
    std::vector<Hotspot> spots{{"START", g.start}, {"END", g.end}, {"view", g.showVerse}, {"score", g.showScore}};
    for (int i = 0; i < 10; ++i)
        spots.push_back({"box " + std::to_string(i + 1), g.questionBoxes[i]});
    return spots;
}

// The score and panel pictures have no hotspots, so the hotspot test skips them. The order
// matters: the file test reads drawn[4] as the panel picture.
std::vector<PictureCase> pictureCases()
{
    return {
        {"title",
         pictures::paintTitlePicture,
         {640, 480},
         {{"성경구절", startGeometry::kVerseButton},
          {"인명지명", startGeometry::kNameButton},
          {"반 관리", startGeometry::kClassBookButton}}},
        {"verse screen", pictures::paintVerseScreenPicture, {1024, 768}, gameHotspots(verseScreenGeometry())},
        {"name screen", pictures::paintNameScreenPicture, {1024, 768}, gameHotspots(nameScreenGeometry())},
        {"score", pictures::paintScorePicture, {550, 500}, {}},
        {"panel", pictures::paintPanelPicture, {640, 480}, {}},
    };
}

class EachPicture : public ::testing::TestWithParam<double> {};

// The picture covers exactly its natural size times the scale, opaquely: a
// projector scale gives a larger picture, never a cut or smeared one.
TEST_P(EachPicture, CoversItsNaturalSizeTimesTheScaleAndNothingElse)
{
    const double scale = GetParam();
    for (const PictureCase &picture : pictureCases()) {
        const QImage image = renderPicture(picture.paint, picture.natural, scale);
        // Every natural size here times 1.0 or 1.5 is a whole number, so lround gives the exact
        // covered area, e.g. 550 × 1.5 = 825.
        const int width = static_cast<int>(std::lround(picture.natural.width() * scale));
        const int height = static_cast<int>(std::lround(picture.natural.height() * scale));
        int holes = 0;
        int spills = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // Inside the area any pixel short of full alpha is a hole; outside it, in
                // renderPicture's margin, any non-transparent pixel is a spill.
                if (x < width && y < height)
                    holes += alpha != 255;
                else
                    spills += alpha != 0;
            }
        }
        EXPECT_EQ(holes, 0) << picture.name << " at scale " << scale;
        EXPECT_EQ(spills, 0) << picture.name << " at scale " << scale;
    }
}

// Each hotspot is a transparent label over a drawn button: the button must show
// under the whole hotspot, so a band just inside the hotspot's edge has the
// button's colours and not the background's beside it.
TEST_P(EachPicture, DrawsAButtonUnderEveryHotspot)
{
    const double scale = GetParam();
    for (const PictureCase &picture : pictureCases()) {
        if (picture.hotspots.empty())
            continue;
        const QImage image = renderPicture(picture.paint, picture.natural, scale);
        for (const Hotspot &spot : picture.hotspots) {
            const QRect r = twips::toPixelRect(spot.rect, scale);
            // The background is sampled on the same row, 8 scaled pixels left of the hotspot (12
            // at scale 1.5), as the colour the button must differ from.
            const int beside = r.left() - static_cast<int>(std::lround(8 * scale));
            // Squares of side 14 × scale at each corner are left out, so only the straight
            // stretches of the band are compared.
            const int corner = static_cast<int>(std::lround(14 * scale));
            int band = 0;
            int onButton = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb background = image.pixel(beside, y);
                for (int x = r.left(); x <= r.right(); ++x) {
                    // edge is the distance to the nearest side of the hotspot. Keeping 2 to 5
                    // gives a band four pixels thick starting two pixels inside, which tolerates
                    // one-pixel rounding of the rect.
                    const int edge = std::min({x - r.left(), r.right() - x, y - r.top(), r.bottom() - y});
                    const bool inCorner = std::min(x - r.left(), r.right() - x) < corner &&
                                          std::min(y - r.top(), r.bottom() - y) < corner;
                    if (edge < 2 || edge > 5 || inCorner)
                        continue;
                    ++band;
                    // An RGB distance above 50 from the sampled background counts as button
                    // colour.
                    onButton += colourDistance(image.pixel(x, y), background) > 50;
                }
            }
            ASSERT_GT(band, 0);
            // Up to 3% of the band may match the background; a band of 1000 pixels needs at least
            // 970 on the button.
            EXPECT_GE(onButton, band * 97 / 100)
                << picture.name << ", " << spot.name << " at scale " << scale << ": " << onButton << " of " << band;
        }
    }
}

// Every TEST_P of EachPicture runs once per scale: at natural size and at a projector's
// enlargement.
INSTANTIATE_TEST_SUITE_P(Scales, EachPicture, ::testing::Values(1.0, 1.5));

// Windows write text on the pictures (clock, speed caption, maker's notice, score
// number, answer lines); where they do, the picture must leave the text readable
// from the back of a hall.
TEST(ScreenPictures, LeaveTextTheWindowsWriteOnThemReadable)
{
    struct TextArea {
        std::string name;
        PictureFn paint;
        QSize natural;
        twips::Rect rect;
        QColor text;
    };
    const ScreenGeometry &verse = verseScreenGeometry();
    const ScreenGeometry &name = nameScreenGeometry();
    const QColor blue(0, 0, 255), black(0, 0, 0), makerGreen(0, 64, 0), white(255, 255, 255), purple(128, 0, 128);
    const std::vector<TextArea> areas{
        {"verse clock", pictures::paintVerseScreenPicture, {1024, 768}, verse.clock, blue},
        {"verse speed caption", pictures::paintVerseScreenPicture, {1024, 768}, verse.speedCaption, black},
        {"verse maker", pictures::paintVerseScreenPicture, {1024, 768}, verse.maker, makerGreen},
        {"name clock", pictures::paintNameScreenPicture, {1024, 768}, name.clock, blue},
        {"name speed caption", pictures::paintNameScreenPicture, {1024, 768}, name.speedCaption, black},
        {"name maker", pictures::paintNameScreenPicture, {1024, 768}, name.maker, makerGreen},
        {"verse score number", pictures::paintScorePicture, {550, 500}, verse.scoreLabel, white},
        {"name score number", pictures::paintScorePicture, {550, 500}, name.scoreLabel, white},
        {"answer lines", pictures::paintPanelPicture, {640, 480}, {1260, 1050, 6960, 4950}, purple},
    };
    for (const TextArea &area : areas) {
        const QImage image = renderPicture(area.paint, area.natural, 1.0);
        // Clipping to the natural rect keeps a text area that reaches past the picture from
        // sampling the transparent margin.
        const QRect r = twips::toPixelRect(area.rect).intersected(QRect(QPoint(0, 0), area.natural));
        // Starting at 21, the highest possible ratio, means the minimum over the area is the worst
        // pixel.
        double worst = 21;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                worst = std::min(worst, contrastRatio(image.pixel(x, y), area.text.rgb()));
        // 4.5 is the WCAG minimum contrast for normal-size text.
        EXPECT_GE(worst, 4.5) << area.name;
    }
}

// A paint event repaints only its clip; what it paints there is the same picture
// a full repaint gives.
TEST(ScreenPictures, PaintOnlyInsideTheClipAndTheSameAsAFullPaint)
{
    // The clip is in device pixels and stays the same at both scales, so at 1.4 it covers a
    // different part of the design.
    const QRect clip(300, 520, 90, 40);
    for (double scale : {1.0, 1.4}) {
        const QImage full = renderPicture(pictures::paintVerseScreenPicture, {1024, 768}, scale);
        const QImage part = renderPicture(pictures::paintVerseScreenPicture, {1024, 768}, scale, clip);
        int outside = 0;
        int different = 0;
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                // Inside the clip the pixels must equal the full paint; outside, the canvas must
                // stay untouched.
                if (clip.contains(x, y))
                    different += part.pixel(x, y) != full.pixel(x, y);
                else
                    outside += qAlpha(part.pixel(x, y)) != 0;
            }
        }
        EXPECT_EQ(outside, 0) << "scale " << scale;
        EXPECT_EQ(different, 0) << "scale " << scale;
    }
}

// The build draws the pictures into files, and the program reads those instead of
// drawing: the same pixels, at the natural size only, and never a file of another size.
TEST(ScreenPictures, FilesDrawnAtTheBuildAreReadAtTheNaturalSizeAndLookTheSame)
{
    TestFolder folder;
    // Clearing first makes the reference renderings come from painting, not from files cached by
    // an earlier test.
    pictureCache::clear();
    const std::vector<PictureCase> cases = pictureCases();
    std::vector<QImage> drawn;
    for (const PictureCase &picture : cases)
        drawn.push_back(renderPicture(picture.paint, picture.natural, 1.0));

    ASSERT_EQ(pictures::writePictureFiles(folder.path()), QString());
    // Clearing again makes the next renders load the files just written, which must match the
    // painted references exactly.
    pictureCache::clear();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const PictureCase &picture = cases[i];
        EXPECT_EQ(renderPicture(picture.paint, picture.natural, 1.0), drawn[i]) << picture.name;
    }

    // A file that is plainly not the drawing shows that the file is what is painted.
    QImage marked(640, 480, QImage::Format_RGB32);
    // Colour (1, 2, 3) marks the file, so a matching pixel proves the picture came from the file
    // and not from drawing.
    marked.fill(QColor(1, 2, 3));
    folder.write(pictureCache::fileName(pictureCache::Kind::Title), pictureFile::encode(marked));
    // The panel file is written at 320×240, half its natural 640×480, to test that a file of
    // another size is ignored.
    folder.write(pictureCache::fileName(pictureCache::Kind::Panel), pictureFile::encode(marked.scaled(320, 240)));
    pictureCache::clear();
    EXPECT_EQ(renderPicture(pictures::paintTitlePicture, {640, 480}, 1.0).pixel(320, 240), QColor(1, 2, 3).rgb());
    // At scale 1.4 the title is drawn rather than read, so the marked colour must not appear.
    EXPECT_NE(renderPicture(pictures::paintTitlePicture, {640, 480}, 1.4).pixel(320, 240), QColor(1, 2, 3).rgb())
        << "another scale is drawn";
    // drawn[4] is the panel rendered before any file existed, so equality shows the wrongly sized
    // file was ignored.
    EXPECT_EQ(renderPicture(pictures::paintPanelPicture, {640, 480}, 1.0), drawn[4]) << "a file of another size";
    // The last clear keeps the marked files from leaking into later tests through the cache.
    pictureCache::clear();
}

} // namespace
