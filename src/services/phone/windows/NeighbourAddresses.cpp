/*
 * Lists the IPv4 addresses in the Windows neighbour table. It returns nullopt when the system does
 * not say, and an empty list when the table is empty.
 */
#include "services/phone/NeighbourTable.h"

#include <vector>
// clang-format off
#include <winsock2.h>
#include <iphlpapi.h>
// clang-format on

std::optional<QList<QHostAddress>> neighbourAddresses()
{
    ULONG size = 0;
    // Called once with no buffer, only to learn the size needed.
    const DWORD sized = GetIpNetTable(nullptr, &size, FALSE);
    // An empty table means no device has been seen. This differs from unknown.
    if (sized == ERROR_NO_DATA)
        return QList<QHostAddress>();
    if (sized != ERROR_INSUFFICIENT_BUFFER)
        return std::nullopt;
    std::vector<unsigned char> buffer(size);
    auto *table = reinterpret_cast<MIB_IPNETTABLE *>(buffer.data());
    if (GetIpNetTable(table, &size, FALSE) != NO_ERROR)
        return std::nullopt;
    QList<QHostAddress> addresses;
    for (DWORD i = 0; i < table->dwNumEntries; ++i) {
        const MIB_IPNETROW &row = table->table[i];
        // Learnt from the network (dynamic) or set by hand (static); not the invalid ones.
        if (row.dwType == MIB_IPNET_TYPE_DYNAMIC || row.dwType == MIB_IPNET_TYPE_STATIC)
            addresses.append(QHostAddress(ntohl(row.dwAddr)));
    }
    return addresses;
}
