#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <optional>

// The IPv4 devices this computer has exchanged packets with lately: the system's
// neighbour (ARP) table, complete entries only. Nothing when the system does not
// say.
std::optional<QList<QHostAddress>> neighbourAddresses();

// The complete entries of a Linux /proc/net/arp table.
QList<QHostAddress> parseProcNetArp(const QByteArray &table);

// How many of `neighbours` are other devices on `address`'s network of
// `prefixLength` bits: not this computer, nor the network's broadcast address.
int devicesOnNetwork(const QList<QHostAddress> &neighbours, const QHostAddress &address, int prefixLength);
