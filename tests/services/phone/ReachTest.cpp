/*
 * Tests the reach helpers. parseProcNetArp picks out the addresses of complete entries in a
 * neighbour table text, devicesOnNetwork counts those inside a given network, and reachHint maps
 * ReachFacts to a hint. Both tests run tables of cases, each with a description that is printed on
 * failure.
 */
#include "services/phone/NeighbourTable.h"
#include "services/phone/ReachHint.h"

#include <gtest/gtest.h>

TEST(Reach, TheNeighbourTableGivesCompleteEntriesAndCountsThoseOnTheNetwork)
{
    const QByteArray table = "IP address       HW type     Flags       HW address            Mask     Device\n"
                             "192.168.0.1      0x1         0x2         a0:b1:c2:d3:e4:f5     *        wlan0\n"
                             "192.168.0.57     0x1         0x2         11:22:33:44:55:66     *        wlan0\n"
                             "192.168.0.99     0x1         0x0         00:00:00:00:00:00     *        wlan0\n"
                             "10.0.0.5         0x1         0x6         66:55:44:33:22:11     *        eth0\n"
                             "not an address   0x1         0x2         66:55:44:33:22:11     *        eth0\n"
                             "\n";
    const QList<QHostAddress> seen = parseProcNetArp(table);
    EXPECT_EQ(seen, (QList<QHostAddress>{QHostAddress(u"192.168.0.1"_qs), QHostAddress(u"192.168.0.57"_qs),
                                         QHostAddress(u"10.0.0.5"_qs)}))
        << "the one that never answered is not a device seen";
    EXPECT_TRUE(parseProcNetArp("IP address HW type Flags HW address Mask Device\n").isEmpty());

    struct Case {
        const char *what;
        const char16_t *address;
        int prefix;
        int devices;
    };
    // The broadcast address and this computer's own address are added, so every case checks that
    // neither one is counted.
    const QList<QHostAddress> withBroadcast =
        seen + QList<QHostAddress>{QHostAddress(u"192.168.0.255"_qs), QHostAddress(u"192.168.0.23"_qs)};
    const Case cases[] = {
        {"the router and a phone", u"192.168.0.23", 24, 2},
        {"another network's device only", u"172.20.10.2", 28, 0},
        {"a wider network", u"10.1.2.3", 8, 1},
        {"no prefix", u"192.168.0.23", 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(devicesOnNetwork(withBroadcast, QHostAddress(QString::fromUtf16(c.address)), c.prefix), c.devices)
            << c.what << " (this computer and the broadcast address are not devices)";
}

TEST(Reach, TheHintFollowsWhatIsKnownAboutTheNetwork)
{
    struct Case {
        const char *what;
        ReachFacts facts;
        ReachHint hint;
    };
    // A joined phone or a phone that reached the page clears the hint. At exactly kNobodyReachedMs
    // the router case turns from IfItDoesNotOpen to NobodyReached, and an unknown device count
    // (nullopt) at that time gives the same hint.
    const Case cases[] = {
        {"a phone joined", {false, 0, false, 1, 0}, ReachHint::None},
        {"a phone reached the page", {false, 0, true, 0, kNobodyReachedMs}, ReachHint::None},
        {"this computer only", {true, std::nullopt, false, 0, 0}, ReachHint::ThisComputerOnly},
        {"nothing else on the network", {false, 0, false, 0, 0}, ReachHint::NoOtherDevice},
        {"the router seen, early", {false, 1, false, 0, kNobodyReachedMs - 1}, ReachHint::IfItDoesNotOpen},
        {"the router seen, a minute on", {false, 1, false, 0, kNobodyReachedMs}, ReachHint::NobodyReached},
        {"the system does not say, a minute on",
         {false, std::nullopt, false, 0, kNobodyReachedMs},
         ReachHint::NobodyReached},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reachHint(c.facts), c.hint) << c.what;
}
