#include "ClassBookFixture.h"
#include "OffscreenScreens.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
class SmallScreenTest : public ClassBookFixture {
  protected:
    ~SmallScreenTest() override { setOffscreenScreens({desktopScreen()}); }
};
} // namespace

// On a small laptop's screen the whole window shows, at its design's size, so that
// nothing is cut off and the text is as large as on a larger screen.
TEST_F(SmallScreenTest, TheWholeWindowFitsAnEightHundredBySixHundredScreenUnscaled)
{
    ASSERT_TRUE(setOffscreenScreens({{QStringLiteral("small"), QRect(0, 0, 800, 600), 1.0}}));
    ClassBookWindow &window = openBook();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << window.frameGeometry().width() << " × " << window.frameGeometry().height();
    EXPECT_DOUBLE_EQ(window.layout().scale(), 1.0);
}
