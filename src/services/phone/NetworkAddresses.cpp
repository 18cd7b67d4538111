/*
 * Finds the IPv4 addresses phones may reach, names their networks for display, picks one to listen
 * on, and looks up an address's prefix length. Each function reads QNetworkInterface afresh when
 * called, and none keeps state between calls.
 */
#include "services/phone/NetworkAddresses.h"

#include <QNetworkInterface>
#include <algorithm>

QList<NetworkAddress> phoneNetworkAddresses()
{
    QList<NetworkAddress> addresses;
    // An address already taken from an earlier interface is not listed again; the first interface
    // in the system's order keeps it.
    const auto known = [&addresses](const QHostAddress &address) {
        return std::any_of(addresses.begin(), addresses.end(),
                           [&address](const NetworkAddress &entry) { return entry.address == address; });
    };
    for (const QNetworkInterface &network : QNetworkInterface::allInterfaces()) {
        const auto flags = network.flags();
        // Interfaces that are down, not running, or loopback add nothing.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : network.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() &&
                !address.isLinkLocal() && !known(address))
                addresses.append({address, networkName(network.humanReadableName(), network.type())});
        }
    }
    addresses.append({QHostAddress(QHostAddress::LocalHost), QString()});
    return addresses;
}

QString networkName(const QString &systemName, QNetworkInterface::InterfaceType type)
{
    QString kind;
    if (type == QNetworkInterface::Wifi)
        kind = QStringLiteral("Wi-Fi");
    else if (type == QNetworkInterface::Ethernet)
        kind = QStringLiteral("이더넷");
    const QString name = systemName.trimmed();
    // Wifi "Wi-Fi 2" already names its kind and is returned as it is. A type other than Wi-Fi or
    // Ethernet returns the trimmed system name, which may be empty. Wifi "wlp2s0" becomes "Wi-Fi
    // (wlp2s0)".
    if (kind.isEmpty() || name.contains(kind, Qt::CaseInsensitive))
        return name.isEmpty() ? kind : name;
    if (name.isEmpty())
        return kind;
    return kind + QStringLiteral(" (") + name + u')';
}

QHostAddress chooseNetworkAddress(const QList<QHostAddress> &addresses, const QString &kept)
{
    // A kept string that does not parse gives a null address and falls through to the search.
    const QHostAddress keptAddress(kept);
    if (!keptAddress.isNull() && addresses.contains(keptAddress))
        return keptAddress;
    for (const QHostAddress &address : addresses) {
        const bool privateUse = address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16) ||
                                address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8) ||
                                address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12);
        if (privateUse)
            return address;
    }
    return addresses.isEmpty() ? QHostAddress(QHostAddress::LocalHost) : addresses.first();
}

std::optional<int> networkPrefixLength(const QHostAddress &address)
{
    // The first matching entry across all interfaces decides the answer.
    for (const QNetworkInterface &network : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry &entry : network.addressEntries())
            if (entry.ip() == address)
                return entry.prefixLength();
    return std::nullopt;
}
