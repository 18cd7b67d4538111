/*
 * Reads the IPv4 neighbours out of a Linux /proc/net/arp text and counts how many of them are
 * other hosts on one network. parseProcNetArp turns the text into addresses, and devicesOnNetwork
 * only compares those addresses against a network, reading no system state.
 */
#include "services/phone/NeighbourTable.h"

#include <QList>

QList<QHostAddress> parseProcNetArp(const QByteArray &table)
{
    // "IP address  HW type  Flags  HW address  Mask  Device", one row a neighbour;
    // flag 0x2 marks a complete entry (an incomplete one never answered).
    QList<QHostAddress> addresses;
    const QList<QByteArray> rows = table.split('\n');
    // Row 0 is the column heading, so the loop starts at 1. The empty row after the final newline
    // splits to one empty field and is skipped by the size check.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> fields = rows[i].simplified().split(' ');
        if (fields.size() < 4)
            continue;
        bool ok = false;
        // A flags field that does not read as hexadecimal leaves ok false, and the row is dropped.
        const uint flags = fields[2].toUInt(&ok, 16);
        const QHostAddress address(QString::fromLatin1(fields[0]));
        if (ok && (flags & 0x2) && address.protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(address);
    }
    return addresses;
}

int devicesOnNetwork(const QList<QHostAddress> &neighbours, const QHostAddress &address, int prefixLength)
{
    // A prefix outside 1..32 counts no devices.
    if (prefixLength <= 0 || prefixLength > 32)
        return 0;
    // Shifting a 32-bit value by 32 is undefined in C++, so /32 is taken apart. For /24:
    // 0xFFFFFFFF >> 24 = 0xFF, and its complement is 0xFFFFFF00.
    const quint32 mask = prefixLength == 32 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> prefixLength);
    const quint32 broadcast = (address.toIPv4Address() & mask) | ~mask;
    int count = 0;
    for (const QHostAddress &n : neighbours) {
        const quint32 ip = n.toIPv4Address();
        if (n.isInSubnet(address, prefixLength) && n != address && ip != broadcast)
            ++count;
    }
    return count;
}
