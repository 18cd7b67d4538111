#pragma once

#include <QtGlobal>
#include <optional>

// What the join panel says about reaching the laptop while no phone has joined.
enum class ReachHint {
    None,             // phones have joined, or one has reached the laptop
    ThisComputerOnly, // the chosen address is this computer's own (127.0.0.1)
    NoOtherDevice,    // nothing else is seen on the chosen network
    NobodyReached,    // long enough with no phone reaching the laptop: kept apart?
    IfItDoesNotOpen,  // early on: what to try should a phone not open the page
};

struct ReachFacts {
    bool loopback = false;
    // Devices this computer has seen lately on the chosen network; unknown where
    // the system does not say.
    std::optional<int> otherDevices;
    // A connection has come from another device, joined or not.
    bool reachedFromElsewhere = false;
    int joined = 0;
    qint64 onForMs = 0;
};

// After this long with phone mode on and no phone reaching the laptop, a network
// that keeps devices apart (guest Wi-Fi) is the likely cause.
inline constexpr qint64 kNobodyReachedMs = 60'000;

ReachHint reachHint(const ReachFacts &facts);
