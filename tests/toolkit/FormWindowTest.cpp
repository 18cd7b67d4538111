/*
 * Tests form windows built from a design size in twips. They cover the frame kinds and the fixed
 * size, centring on the first show, filling the screen and coming back, and scaling down to fit
 * small screens of the offscreen platform. They also check placing the window again after a
 * late-reported frame, and the window slot and placement helpers. Each test that changes the
 * offscreen screens puts the desktop screen back at its end.
 */
#include "toolkit/FormWindow.h"
#include "OffscreenScreens.h"
#include "toolkit/ClickLabel.h"
#include "toolkit/WindowPlacement.h"
#include "toolkit/WindowSlot.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class CountingWindow : public FormWindow {
  public:
    // 6000 × 4500 twips gives a 400 × 300 pixel stage at scale 1, at 15 twips to a pixel.
    CountingWindow() : FormWindow(Frame::FixedWithClose, 6000, 4500) {}
    int resizes = 0;

  protected:
    // Counts calls of the resize hook, so a test can see that it ran.
    void formResize() override { ++resizes; }
};
} // namespace

TEST(FormWindow, FramesAreFixedTopLevelWindows)
{
    struct Case {
        FormWindow::Frame frame;
        QSize size;
        bool closeButton;
        bool titleBar;
    };
    const Case cases[] = {
        {FormWindow::Frame::Borderless, {406, 306}, false, false},
        {FormWindow::Frame::FixedWithClose, {400, 300}, true, true},
        {FormWindow::Frame::FixedDialog, {400, 300}, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.frame));
        FormWindow window(c.frame, 6000, 4500);
        EXPECT_EQ(window.windowType(), Qt::Window);
        EXPECT_EQ(window.size(), c.size);
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        EXPECT_EQ(window.stage()->size(), QSize(400, 300));
        // The stage sits centred in the window: (406 - 400) / 2 = 3 pixels in for the borderless
        // frame, 0 for the framed kinds.
        EXPECT_EQ(window.stage()->pos(), QPoint((c.size.width() - 400) / 2, (c.size.height() - 300) / 2));
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeButton);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), !c.titleBar);
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(window.testAttribute(Qt::WA_QuitOnClose));
    }
}

TEST(FormWindow, TheFirstShowCentresLaterShowsKeepThePlace)
{
    CountingWindow window;
    window.showForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The whole window, frame and all, is centred.
    const QPoint off = window.frameGeometry().center() - area.center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << ", " << off.y();
    EXPECT_GE(window.resizes, 1) << "the resize handler runs on the first show";

    // The window is moved away from the centre, so a later show that centred it again would fail
    // the check below.
    window.move(area.topLeft() + QPoint(20, 30));
    window.hide();
    window.showForm();
    EXPECT_EQ(window.pos(), area.topLeft() + QPoint(20, 30));
}

TEST(FormWindow, FillingTheScreenScalesTheDesignAndComesBack)
{
    CountingWindow window;
    auto *control = new QWidget(window.stage());
    window.layout().place(control, {1500, 1500, 1500, 750});
    window.showForm();
    window.setFillScreen(true);
    // Lets the window handle its pending events before its scale and geometry are checked.
    QCoreApplication::processEvents();
    const double scale = window.layout().scale();
    EXPECT_GT(scale, 1.0);
    EXPECT_EQ(control->geometry(), twips::toPixelRect({1500, 1500, 1500, 750}, scale));
    // The stage keeps the design's proportions, centred.
    EXPECT_EQ(window.stage()->geometry().center(), window.rect().center());

    window.setFillScreen(false);
    EXPECT_EQ(window.layout().scale(), 1.0);
    EXPECT_EQ(window.size(), QSize(400, 300));
    // Back at scale 1, 1500, 1500, 1500, 750 twips is 100, 100, 100, 50 pixels.
    EXPECT_EQ(control->geometry(), QRect(100, 100, 100, 50));
}

TEST(FormWindow, ADesignLargerThanTheScreenIsScaledDownUniformlyToFitAndKeepsItsHotspots)
{
    // Church laptops: a 1366 x 768 screen less a taskbar, a 1920 x 1080 screen at
    // 150 % (1280 x 720 logical pixels), a netbook; and a desktop, where nothing changes.
    struct Case {
        const char *what;
        OffscreenScreen screen;
        bool shrinks;
    };
    const Case cases[] = {
        {"1366 x 768 less a taskbar", {"laptop", QRect(0, 0, 1366, 728)}, true},
        {"1920 x 1080 at 150 %", {"scaled", QRect(0, 0, 1280, 720), 1.5}, true},
        {"1024 x 600", {"netbook", QRect(0, 0, 1024, 600)}, true},
        {"a desktop", desktopScreen(), false},
    };
    // 15360 × 11520 twips is 1024 × 768 pixels at scale 1; the hotspot ends at 13800, 11100 twips,
    // near the bottom right.
    const twips::Rect hotspot{12000, 10500, 1800, 600}; // at the bottom right, where a cut would fall
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case replaces the offscreen screens with a single screen before its windows are
        // built.
        ASSERT_TRUE(setOffscreenScreens({c.screen}));
        for (const FormWindow::Frame frame : {FormWindow::Frame::Borderless, FormWindow::Frame::FixedWithClose}) {
            FormWindow window(frame, 15360, 11520);
            auto *label = new ClickLabel(window.stage(), 7);
            window.layout().place(label, hotspot);
            int clicked = -1;
            QObject::connect(label, &ClickLabel::clicked, [&clicked](int index) { clicked = index; });
            window.showForm();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            const double scale = window.layout().scale();
            EXPECT_TRUE(area.contains(window.frameGeometry()))
                << "nothing of the window is cut off: " << window.frameGeometry().height() << " in " << area.height()
                << " frame " << window.windowHandle()->frameMargins().top();
            EXPECT_EQ(scale < 1.0, c.shrinks);
            if (c.shrinks) {
                // As large as still fits: the next pixel up would not.
                const QSize room = area.size() - (window.frameGeometry().size() - window.size());
                // A borderless window is two thin borders larger in twips, so the design it must
                // fit grows by them.
                const double border = frame == FormWindow::Frame::Borderless ? 2 * FormWindow::kThinBorderTwips : 0;
                // The tighter side decides; 0 to 2 spare pixels mean that one more step of scale
                // would no longer fit.
                const int spare = std::min(room.width() - window.width(), room.height() - window.height());
                EXPECT_GE(spare, 0);
                EXPECT_LE(spare, 2);
                EXPECT_NEAR(
                    scale,
                    std::min(room.width() / ((15360 + border) / 15.0), room.height() / ((11520 + border) / 15.0)),
                    0.01);
            }
            EXPECT_EQ(window.stage()->size(), QSize(twips::toPixels(15360, scale), twips::toPixels(11520, scale)));
            EXPECT_EQ(label->geometry(), twips::toPixelRect(hotspot, scale));
            // A click where the hotspot is drawn reaches it.
            const QPoint centre = label->mapTo(&window, label->rect().center());
            // childAt finds the topmost widget at the point, so this shows that nothing covers the
            // hotspot at its centre.
            QWidget *under = window.childAt(centre);
            ASSERT_EQ(under, label);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&window, centre));
            EXPECT_EQ(clicked, 7);

            // Full screen and back keep the fitted scale.
            window.setFillScreen(true);
            window.setFillScreen(false);
            // The scale comes back to the fitted value, not to 1, after leaving full screen.
            EXPECT_DOUBLE_EQ(window.layout().scale(), scale);
        }
    }
    // Restores the single desktop screen so the tests after this one start as expected.
    setOffscreenScreens({desktopScreen()});
}

TEST(WindowSlot, AWindowIsCreatedOnFirstUseAndAnewOnlyAfterItIsGone)
{
    int made = 0;
    // The factory counts its calls, so made shows how many windows the slot has built.
    WindowSlot<QWidget> slot([&made] {
        ++made;
        auto *window = new QWidget;
        // Delete-on-close lets closing the window destroy it, which the slot must notice.
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
    EXPECT_FALSE(slot.exists());
    EXPECT_EQ(slot.ifExists(), nullptr);
    QWidget &first = slot.get();
    EXPECT_EQ(&slot.get(), &first);
    EXPECT_EQ(made, 1);

    first.show();
    first.close();
    // The deferred delete that closing posts runs only when posted events are sent; after it, the
    // slot holds no window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(slot.exists());
    QWidget &second = slot.get();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(slot.exists());
    // Deleting the window directly empties the slot too, not only closing it.
    delete &second;
    EXPECT_FALSE(slot.exists());
}

TEST(WindowPlacement, TheWholeFrameFitsTheFreeAreaTitleBarFirst)
{
    // A window manager's frame (openbox: 20 px of title bar, 1 px borders) on church laptops.
    const QMargins frame(1, 20, 1, 1);
    // The design in pixels: 15360 × 11520 twips at 15 twips to a pixel.
    const QSizeF design(1024, 768);
    struct Case {
        const char *what;
        QRect area;
        QMargins frame;
        bool shrinks;
    };
    const Case cases[] = {
        {"1366 x 768 less a 30 px panel", {0, 0, 1366, 738}, frame, true},
        {"1280 x 720 less a 30 px panel", {0, 0, 1280, 690}, frame, true},
        {"a panel at the top", {0, 40, 1366, 728}, frame, true},
        {"no window manager", {0, 0, 1280, 720}, {}, true},
        {"a desktop", {0, 0, 1920, 1040}, frame, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const double scale = windowPlacement::fittingScale(c.area, c.frame, design, 1.0);
        EXPECT_EQ(scale < 1.0, c.shrinks);
        // The client size follows from the scale, and the client is then placed so that the frame
        // around it lies inside the area.
        const QSize client(twips::toPixels(15360, scale), twips::toPixels(11520, scale));
        const QPoint topLeft = windowPlacement::clientTopLeft(c.area, c.frame, client);
        const QRect outer = QRect(topLeft, client).marginsAdded(c.frame);
        EXPECT_TRUE(c.area.contains(outer)) << outer.top() << " .. " << outer.bottom();
        if (c.shrinks)
            EXPECT_LE(std::min(c.area.width() - outer.width(), c.area.height() - outer.height()), 2)
                << "as large as fits";
        else
            EXPECT_LE(std::abs((outer.center() - c.area.center()).manhattanLength()), 2) << "centred";
    }
    // Too large even for the smallest scale: the title bar stays on the screen.
    const QPoint cramped = windowPlacement::clientTopLeft({0, 30, 300, 200}, frame, {1024, 768});
    // The area starts at y 30 and the frame's top is 20, so the client's top-left is 1, 50, with
    // the title bar starting at the area's top.
    EXPECT_EQ(cramped, QPoint(1, 50));
}

namespace {
// A window whose frame the window manager reports only after it is shown, as on X11.
class LateFramedWindow : public FormWindow {
  public:
    // A design of 1024 × 768 pixels, taller than the 738-pixel free area it is shown in.
    LateFramedWindow() : FormWindow(Frame::FixedWithClose, 15360, 11520) {}
    QMargins frame;

  protected:
    QMargins windowFrame() const override { return frame; }
};
} // namespace

TEST(FormWindow, AFrameReportedAfterTheFirstShowPlacesTheWindowAgainInsideTheFreeArea)
{
    ASSERT_TRUE(setOffscreenScreens({{"laptop", QRect(0, 0, 1366, 738)}}));
    {
        LateFramedWindow window;
        window.showForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

        // The 21 pixels of frame are reported only now, after the window was fitted without them,
        // so its outer height no longer fits until it is placed and sized again.
        window.frame = QMargins(1, 20, 1, 1);
        QEvent activated(QEvent::WindowActivate);
        // The window is placed again in answer to this activation event, as the checks after it
        // require.
        QCoreApplication::sendEvent(&window, &activated);
        EXPECT_TRUE(area.contains(window.geometry().marginsAdded(window.frame)))
            << "title bar at " << window.geometry().top() - 20 << ", bottom at " << window.geometry().bottom() + 1;
        EXPECT_EQ(window.stage()->size(), window.size());

        // Moved by the operator afterwards, it stays where it is put.
        const QPoint placed = window.pos();
        window.move(placed + QPoint(-30, 0));
        QCoreApplication::sendEvent(&window, &activated);
        // A second activation after the move does not place the window again.
        EXPECT_EQ(window.pos(), placed + QPoint(-30, 0));
    }
    setOffscreenScreens({desktopScreen()});
}
