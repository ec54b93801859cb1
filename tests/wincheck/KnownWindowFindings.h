// Known faults the window check finds in the shipped windows, each a fault
// to fix (in the window's layout script or its class), listed so that the
// check can run green meanwhile. The check fails on a finding that is not
// listed and on a listed one it no longer finds: the list only shrinks.
// Add nothing to it.
#pragma once

#include <array>

namespace wincheck {

struct KnownFinding {
    const char* window;
    const char* widget;
    const char* rule;
};

inline constexpr std::array<KnownFinding, 0> kKnownWindowFindings{};

}  // namespace wincheck
