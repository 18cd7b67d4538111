#include "services/phone/FirewallHint.h"

// Linux opens no window about a program that listens: there is nothing to say.
QString firewallHint()
{
    return {};
}
