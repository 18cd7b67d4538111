#include "services/phone/FirewallHint.h"

#include <QCoreApplication>

// Windows asks once, the first time the program listens, and blocks phones until allowed.
QString firewallHint()
{
    return QCoreApplication::translate(
        "FirewallHint", "Windows 방화벽 창이 뜨면 \"개인 네트워크\"에 체크하고 \"액세스 허용\"을 누르세요.");
}
