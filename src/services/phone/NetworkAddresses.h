#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <optional>

// One address phones may reach this computer on, with its network's name as the
// system shows it ("Wi-Fi", "이더넷 2", the adapter's own name); empty for this
// computer alone.
struct NetworkAddress {
    QHostAddress address;
    QString network;
};

// The addresses phones may reach this computer on: the IPv4 address of each network
// that is up, in the system's order, then this computer alone (127.0.0.1), where
// the page can be tried in the laptop's own browser.
QList<NetworkAddress> phoneNetworkAddresses();

// A network's name for the teacher: the system's name for it, with the kind of
// network beside it where the name does not say ("Wi-Fi (wlp2s0)", "이더넷 (eth0)");
// Windows names its networks "Wi-Fi" and "이더넷" itself.
QString networkName(const QString &systemName, QNetworkInterface::InterfaceType type);

// Which of `addresses` to listen on: the kept choice while the computer still has
// it, otherwise the first, preferring a home or church network (192.168.x, 10.x,
// 172.16-31.x) over others.
QHostAddress chooseNetworkAddress(const QList<QHostAddress> &addresses, const QString &kept);

// The length of the network prefix of this computer's `address` (24 for a usual
// home network), or nothing when the computer does not have that address.
std::optional<int> networkPrefixLength(const QHostAddress &address);
