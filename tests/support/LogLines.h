// Reading the captured log: how often a text occurs in it. Parts that are
// not built yet note the calls that reach them in the log (the device log of
// the native stand-ins, the switchable print of the client's), and a test
// counts those notes as a developer reading the log would.
#pragma once

#include <cstddef>
#include <string_view>

namespace testsupport {

inline std::size_t occurrences(std::string_view text, std::string_view needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace testsupport
