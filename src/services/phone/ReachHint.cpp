#include "services/phone/ReachHint.h"

ReachHint reachHint(const ReachFacts &facts)
{
    if (facts.joined > 0 || facts.reachedFromElsewhere)
        return ReachHint::None;
    if (facts.loopback)
        return ReachHint::ThisComputerOnly;
    // Not even the router has been seen: the laptop is alone on that network (a
    // cable to nothing, or its own hotspot before any phone has connected to it).
    if (facts.otherDevices == 0)
        return ReachHint::NoOtherDevice;
    if (facts.onForMs >= kNobodyReachedMs)
        return ReachHint::NobodyReached;
    return ReachHint::IfItDoesNotOpen;
}
