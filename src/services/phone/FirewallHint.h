#pragma once

#include <QString>

// What to do when the system's firewall asks about the phone server as it starts
// listening: the words for the join panel, or nothing on a system that does not ask.
QString firewallHint();
