#include "toolkit/FormWindow.h"
#include "toolkit/WindowSlot.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class CountingWindow : public FormWindow {
  public:
    CountingWindow() : FormWindow(Frame::FixedWithClose, 6000, 4500) {}
    int resizes = 0;

  protected:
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
    EXPECT_EQ(window.pos(), area.topLeft() + QPoint((area.width() - 400) / 2, (area.height() - 300) / 2));
    EXPECT_GE(window.resizes, 1) << "the resize handler runs on the first show";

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
    QCoreApplication::processEvents();
    const double scale = window.layout().scale();
    EXPECT_GT(scale, 1.0);
    EXPECT_EQ(control->geometry(), twips::toPixelRect({1500, 1500, 1500, 750}, scale));
    // The stage keeps the design's proportions, centred.
    EXPECT_EQ(window.stage()->geometry().center(), window.rect().center());

    window.setFillScreen(false);
    EXPECT_EQ(window.layout().scale(), 1.0);
    EXPECT_EQ(window.size(), QSize(400, 300));
    EXPECT_EQ(control->geometry(), QRect(100, 100, 100, 50));
}

TEST(WindowSlot, AWindowIsCreatedOnFirstUseAndAnewOnlyAfterItIsGone)
{
    int made = 0;
    WindowSlot<QWidget> slot([&made] {
        ++made;
        auto *window = new QWidget;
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(slot.exists());
    QWidget &second = slot.get();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(slot.exists());
    delete &second;
    EXPECT_FALSE(slot.exists());
}
