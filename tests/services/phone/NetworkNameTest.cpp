/*
 * Checks how a network's system name and interface type become the label a phone user sees, and
 * that the address list for this computer names every real network and ends with loopback alone.
 * The first test runs a table of cases; the second reads the live interfaces of the machine
 * running it.
 */
#include "services/phone/NetworkAddresses.h"

#include <gtest/gtest.h>

TEST(NetworkName, TheSystemsNameWithTheKindOfNetworkWhereTheNameDoesNotSayIt)
{
    struct Case {
        const char16_t *systemName;
        QNetworkInterface::InterfaceType type;
        const char16_t *shown;
    };
    // Names that already describe the adapter stay as given. Device-style names gain the kind of
    // network in front. Virtual and unknown types are never labelled, and an empty name shows the
    // label alone or nothing.
    const Case cases[] = {
        // Windows names its adapters itself.
        {u"Wi-Fi", QNetworkInterface::Wifi, u"Wi-Fi"},
        {u"Wi-Fi 2", QNetworkInterface::Wifi, u"Wi-Fi 2"},
        {u"이더넷", QNetworkInterface::Ethernet, u"이더넷"},
        {u"이더넷 3", QNetworkInterface::Ethernet, u"이더넷 3"},
        {u"vEthernet (WSL)", QNetworkInterface::Virtual, u"vEthernet (WSL)"},
        // Linux names them by device.
        {u"wlp2s0", QNetworkInterface::Wifi, u"Wi-Fi (wlp2s0)"},
        {u"enp3s0", QNetworkInterface::Ethernet, u"이더넷 (enp3s0)"},
        {u"tun0", QNetworkInterface::Virtual, u"tun0"},
        {u"", QNetworkInterface::Wifi, u"Wi-Fi"},
        {u"", QNetworkInterface::Unknown, u""},
        // A name is shown as it is, never as a format.
        {u"%1 %2", QNetworkInterface::Ethernet, u"이더넷 (%1 %2)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(networkName(QString::fromUtf16(c.systemName), c.type), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.systemName).toStdString();
}

TEST(NetworkName, EveryNetworkOfThisComputerIsNamedAndThisComputerAloneComesLast)
{
    const QList<NetworkAddress> addresses = phoneNetworkAddresses();
    ASSERT_FALSE(addresses.isEmpty());
    EXPECT_EQ(addresses.last().address, QHostAddress(QHostAddress::LocalHost));
    // mid(0, size - 1) drops the last entry, the loopback address checked just above, so only the
    // real networks must carry a name.
    for (const NetworkAddress &entry : addresses.mid(0, addresses.size() - 1)) {
        EXPECT_FALSE(entry.network.isEmpty()) << entry.address.toString().toStdString();
        EXPECT_FALSE(entry.address.isLoopback());
    }
}
