// The include rules of docs/layering.md as a check over a source tree: every
// `#include "..."` line of src/, engine/, native/ and app/ is resolved to a
// file of the tree and tested against the rules. Angle-bracket includes
// (the standard library, third-party headers) are not looked at.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace layering {

struct Violation {
    std::string file;      // relative to the tree's root, '/' separated
    int line = 0;          // 1-based
    std::string included;  // the included file, relative to the root
    std::string rule;      // which rule, in words
};

// The neighbour headers (relative to src/) that src/common and src/config may
// include: the lines of the "allowed-neighbours" block of the given markdown
// text. Throws std::runtime_error when the text has no such block.
std::set<std::string> allowedNeighboursFrom(const std::string& markdown);

// Every violation under `root` (which holds src/, engine/, native/, app/).
std::vector<Violation> check(const std::filesystem::path& root, const std::set<std::string>& allowedNeighbours);

std::string describe(const Violation& v);

}  // namespace layering
