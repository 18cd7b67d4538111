/*
 * Tests the toolkit's picture boxes, click labels, rounded frames and control arrays inside a form
 * window laid out in twips. The fixture places a green picture box with a red label that runs past
 * it, shows the window and reads pixels from a grab of it. Clicks go through the window, so the
 * stacking and clipping of the controls decide which one receives them.
 */
#include "TestFolder.h"
#include "WindowClicks.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/ControlArray.h"
#include "toolkit/FormWindow.h"
#include "toolkit/PictureBox.h"
#include "toolkit/RoundedFrame.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QColor kPicture(0, 128, 0);
const QColor kChild(200, 0, 0);
const QColor kStage(240, 240, 240);

// A 200 × 150 window: a picture box at 10, 10, 50 × 50 (pixels) painted green,
// with a red label that reaches far beyond it.
class ControlsTest : public ::testing::Test {
  protected:
    ControlsTest()
    {
        box = new PictureBox(window.stage(), 4);
        // At scale 1, 15 twips make a pixel, so 150, 150, 750, 750 becomes 10, 10, 50, 50, as the
        // first test checks.
        window.layout().place(box, {150, 150, 750, 750});
        box->setPicture([](QPainter &painter, double scale) {
            // Paints far beyond the box, so where the green stops shows the box's edge.
            painter.fillRect(QRectF(0, 0, 640 * scale, 480 * scale), kPicture);
        });
        child = new ClickLabel(box, 2);
        child->setAutoFillBackground(true);
        QPalette palette = child->palette();
        palette.setColor(QPalette::Window, kChild);
        child->setPalette(palette);
        // Relative to the box this is 20, 20, 100, 100 pixels, so the label starts at window pixel
        // 30 and would reach 130 unclipped.
        window.layout().place(child, {300, 300, 1500, 1500});
        window.showForm();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QColor pixel(QPoint at) { return window.grab().toImage().pixelColor(at); }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(window.windowHandle(), button, {}, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(window.windowHandle(), button, {}, at);
    }

    FormWindow window{FormWindow::Frame::FixedWithClose, 3000, 2250};
    PictureBox *box = nullptr;
    ClickLabel *child = nullptr;
};
} // namespace

TEST_F(ControlsTest, PictureBoxesClipTheirChildren)
{
    EXPECT_EQ(box->geometry(), QRect(10, 10, 50, 50));
    EXPECT_EQ(pixel({15, 15}), kPicture);
    EXPECT_EQ(pixel({45, 45}), kChild);
    EXPECT_EQ(pixel({59, 59}), kChild);
    // Beyond the box the child is neither seen nor clicked.
    EXPECT_EQ(pixel({61, 45}), kStage);
    EXPECT_EQ(pixel({100, 100}), kStage);
    QSignalSpy clicks(child, &ClickLabel::clicked);
    // The click at 100, 100 falls where the label would be without clipping; only the one at 45,
    // 45 should count.
    clickWindowAt(window, {100, 100});
    clickWindowAt(window, {45, 45});
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlsTest, ASingleBorderNarrowsTheInnerArea)
{
    EXPECT_EQ(box->innerRect(), QRect(0, 0, 50, 50));
    box->setSingleBorder(true);
    // Two pixels come off each side: 50 - 2 * 2 = 46.
    EXPECT_EQ(box->innerRect(), QRect(2, 2, 46, 46));
    EXPECT_EQ(box->borderPixels(), 2);
}

TEST_F(ControlsTest, AClickIsPressAndReleaseOverTheLabelAPressIsAnyButtonGoingDown)
{
    QSignalSpy clicks(child, &ClickLabel::clicked);
    QSignalSpy presses(child, &ClickLabel::mousePressed);

    press({40, 40});
    // The release at 45, 45 is still over the label, so the press and the release make one click.
    release({45, 45});
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 2);
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);

    // Pressed on the label, let go elsewhere: a press but no click.
    press({40, 40});
    release({150, 100});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(presses.count(), 2);

    // The right button presses, with its index and button, and never clicks.
    press({40, 40}, Qt::RightButton);
    release({40, 40}, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(presses.count(), 3);
    EXPECT_EQ(presses.at(2).at(0).toInt(), 2);
    EXPECT_EQ(presses.at(2).at(1).value<Qt::MouseButton>(), Qt::RightButton);
}

TEST_F(ControlsTest, HotspotLabelsAreTransparentAndShapesLetClicksThrough)
{
    // A hotspot over the picture shows the picture, and a shape laid over the
    // hotspot leaves the click to it.
    auto *hotspot = new ClickLabel(box, 7);
    window.layout().place(hotspot, {15, 15, 150, 150});
    auto *shape = new RoundedFrame(box);
    shape->setRounded(true);
    shape->setBorderColour(Qt::yellow);
    shape->setBorderWidth(3);
    window.layout().place(shape, {0, 0, 300, 300});
    hotspot->show();
    shape->show();
    // The hotspot covers window pixels 11 to 20, yet green shows at 15, 15, so it paints no
    // background of its own.
    EXPECT_EQ(pixel({15, 15}), kPicture);
    QSignalSpy clicks(hotspot, &ClickLabel::clicked);
    clickWindowAt(window, {16, 16});
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 7);
    // Window point 20, 11 is box point 10, 1: inside the shape's 3-pixel top border and away from
    // its rounded corners.
    EXPECT_EQ(pixel({20, 11}), QColor(Qt::yellow));
}

TEST(ControlArray, ElementsAreAddressedFromZero)
{
    ControlArray<ClickLabel> labels;
    QWidget parent;
    for (int i = 0; i < 3; ++i)
        labels.add(new ClickLabel(&parent, i));
    EXPECT_EQ(labels.count(), 3);
    EXPECT_EQ(labels(0)->index(), 0);
    EXPECT_EQ(labels[2]->index(), 2);
    // Index 3 is one past the last of three elements, and the call operator throws for it.
    EXPECT_THROW(labels(3), std::out_of_range);
}
