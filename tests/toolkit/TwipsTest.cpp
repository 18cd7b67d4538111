/*
 * Checks the conversion from twips to pixels, and a layout that keeps each widget's rectangle and
 * font in twips and redraws them in pixels when the scale changes. At scale 1, fifteen twips make
 * one pixel. Tables of twips, scales and expected pixels are traced through the conversions and
 * through widgets that are placed, moved, resized, rescaled and deleted.
 */
#include "geometry/Twips.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"
#include "toolkit/TwipsLayout.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(Twips, FractionalPixelsLandOnTheNearestPixel)
{
    struct Case {
        double twips;
        double scale;
        int pixels;
    };
    // Halves round away from zero: 7.5 twips is 0.5 pixel and gives 1, while -7.5 gives -1. At
    // scale 2, 100 twips is 13.33 pixels and gives 13.
    const Case cases[] = {
        {0, 1, 0},      {7, 1, 0},      {7.5, 1, 1},         {8, 1, 1},        {15, 1, 1},
        {22, 1, 1},     {22.5, 1, 2},   {23, 1, 2},          {45, 1, 3},       {780, 1, 52},
        {5010, 1, 334}, {2955, 1, 197}, {1155, 1, 77},       {9525, 1, 635},   {15360, 1, 1024},
        {15, 1.5, 2},   {100, 2, 13},   {15360, 1.25, 1280}, {7124.9, 1, 475}, {-7.5, 1, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(twips::toPixels(c.twips, c.scale), c.pixels) << c.twips << " twips at " << c.scale;
    EXPECT_EQ(twips::toPixelRect({780, 5010, 2955, 1155}), QRect(52, 334, 197, 77));
    EXPECT_EQ(twips::toPixelRect({780, 5010, 2955, 1155}, 2), QRect(104, 668, 394, 154));
    EXPECT_DOUBLE_EQ(twips::fromPixels(52), 780);
    EXPECT_DOUBLE_EQ(twips::fromPixels(52, 2), 390);
}

TEST(Twips, PointSizesBecomePixelSizesAt96DotsPerInch)
{
    // Points are multiplied by 96/72, so 12 pt gives 16 pixels, and 0.1 pt still yields 1 pixel.
    const std::tuple<double, double, int> cases[] = {{9, 1, 12}, {12, 1, 16}, {10.5, 1, 14}, {9, 2, 24}, {0.1, 1, 1}};
    for (const auto &[points, scale, pixels] : cases)
        EXPECT_EQ(twips::pointsToPixelSize(points, scale), pixels) << points << " pt at " << scale;
}

TEST(TwipsLayout, AScaleChangePlacesEveryControlAndFontAgain)
{
    QWidget window;
    TwipsLayout layout;
    auto *label = new QLabel(&window);
    auto *box = new PictureBox(&window);
    auto *frame = new RoundedFrame(&window);
    layout.place(label, {780, 5010, 2955, 1155});
    layout.setFont(label, "굴림", 12, true);
    layout.place(box, {15, 30, 7.5, 22.5});
    layout.place(frame, {0, 0, 150, 150});
    // 1500 twips is 100 pixels, and the box resized to 300 by 150 twips becomes 20 by 10 pixels.
    layout.move(label, 1500, 1500);
    layout.resize(box, 300, 150);

    EXPECT_EQ(label->geometry(), QRect(100, 100, 197, 77));
    EXPECT_EQ(box->geometry(), QRect(1, 2, 20, 10));
    EXPECT_EQ(label->font().pixelSize(), 16);
    EXPECT_TRUE(label->font().bold());

    layout.setScale(2);
    EXPECT_EQ(label->geometry(), QRect(200, 200, 394, 154));
    EXPECT_EQ(box->geometry(), QRect(2, 4, 40, 20));
    // The frame's 150 twips, which are 10 pixels at scale 1, double to 20.
    EXPECT_EQ(frame->geometry(), QRect(0, 0, 20, 20));
    EXPECT_EQ(label->font().pixelSize(), 32);
    EXPECT_EQ(label->font().family(), "굴림");
    // The design stays in twips, whatever the scale.
    EXPECT_EQ(layout.rectOf(label), (twips::Rect{1500, 1500, 2955, 1155}));

    // A control deleted meanwhile is simply forgotten.
    delete box;
    // Rescaling after the box was deleted must leave the box out and still place the label again.
    layout.setScale(1);
    EXPECT_EQ(label->geometry(), QRect(100, 100, 197, 77));
    EXPECT_EQ(layout.rectOf(frame), (twips::Rect{0, 0, 150, 150}));
}
