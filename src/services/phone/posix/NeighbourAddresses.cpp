#include "services/phone/NeighbourTable.h"

#include <QFile>

std::optional<QList<QHostAddress>> neighbourAddresses()
{
    // Linux keeps the table here; other systems do not say.
    QFile table(QStringLiteral("/proc/net/arp"));
    if (!table.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseProcNetArp(table.readAll());
}
