// Known faults the window check finds in the shipped windows, each a fault
// to fix (in the window's layout script, its class or its picture), listed
// so that the check can run green meanwhile. The check fails on a finding
// that is not listed; the sweep of every registered window (WindowCheck)
// also fails on a listed one of its own it no longer finds: the list only
// shrinks. Add nothing to it.
#pragma once

#include <array>
#include <cstdlib>

namespace wincheck {

struct KnownFinding {
    const char* window;
    const char* widget;
    const char* rule;
    // Where the check finds it: empty for the sweep of every registered
    // window, else the sweep that meets it (a hero's level, a screen's
    // shape), whose windows come with the data a player's road gives them.
    const char* sweep = "";
};

// WINCHECK_ALL_FINDINGS=1 takes no finding as known: the check then names
// every finding it makes (to see which listed ones it still makes).
inline bool allFindingsWanted() { return std::getenv("WINCHECK_ALL_FINDINGS") != nullptr; }

// None is left: every finding the check made is fixed.
inline constexpr std::array<KnownFinding, 0> kKnownWindowFindings{};

}  // namespace wincheck
