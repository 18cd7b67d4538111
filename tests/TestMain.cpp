#include "OffscreenScreens.h"

#include <QApplication>
#include <gtest/gtest.h>

// GUI tests run offscreen; nothing here waits on a wall clock.
int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    setOffscreenScreens({desktopScreen()});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
