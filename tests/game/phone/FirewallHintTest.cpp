#include "game/phone/JoinPanel.h"

#include <QLabel>
#include <gtest/gtest.h>

// Only Windows asks about a program that listens: the panel says what to do there,
// and nowhere else; how to join is said everywhere.
TEST(JoinPanelHowTo, TheFirewallWordsShowOnWindowsOnly)
{
    JoinPanel panel;
    QString said;
    for (const QLabel *label : panel.findChildren<QLabel *>())
        said += label->text() + QLatin1Char('\n');
    EXPECT_TRUE(said.contains(QStringLiteral("같은 Wi-Fi"))) << said.toStdString();
#ifdef Q_OS_WIN
    const bool windows = true;
#else
    const bool windows = false;
#endif
    EXPECT_EQ(said.contains(QStringLiteral("방화벽")), windows) << said.toStdString();
}
