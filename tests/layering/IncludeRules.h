// The include rules of docs/layering.md as a check over a source tree: every
// `#include "..."` line of src/, engine/, native/ and app/ is resolved to a
// file of the tree and tested against the rules, and the units of the lower
// tiers are tested for cycles. Angle-bracket includes (the standard library,
// third-party headers) are not looked at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

// One unit of a tier: one folder, or several joined by '+'. A folder is
// relative to src/; "gamecore/systems/*" stands for every folder below
// gamecore/systems (not that folder itself).
struct Unit {
    std::string name;  // as written in the block ("gamecore/entity+gamecore/action")
    std::vector<std::string> folders;
};

struct Tier {
    std::string name;
    std::vector<Unit> units;
};

// The tiers of the "tiers" block of the given markdown text, lowest first.
// The block holds exactly the lines "core:", "outside:", "world:",
// "features:" and "assembly:" in that order, each followed by its units
// separated by blanks. Throws std::runtime_error (naming the fault) when
// the text has no such block, a line is of another form, a tier is missing
// or out of order, or a folder is listed twice.
std::vector<Tier> tiersFrom(const std::string& markdown);

struct Violation {
    std::string file;      // relative to the tree's root, '/' separated; empty for a cycle
    int line = 0;          // 1-based; 0 where no line is meant
    std::string included;  // the included file, relative to the root; empty where none is meant
    std::string rule;      // which rule, in words (a cycle: the units, in order round the cycle)
};

// Every violation under `root` (which holds src/, engine/, native/, app/):
// - engine/ includes only engine/, native/ only native/;
// - nothing under src/, engine/ or native/ includes app/, tests/ or tools/;
// - a *Detail.h header is included only by files of its own folder;
// - every source file under src/ lies in a folder of a tier;
// - no file includes a file of a higher tier;
// - inside core, outside and world the includes between units form no cycle.
std::vector<Violation> check(const std::filesystem::path& root, const std::vector<Tier>& tiers);

// The folders the block names that hold no source file under `root`/src
// (patterns: that have no folder below them with one).
std::vector<std::string> staleFolders(const std::filesystem::path& root, const std::vector<Tier>& tiers);

std::string describe(const Violation& v);

// The largest cycle of feature folders: every folder below
// src/gamecore/systems that holds sources (at any depth, "bag/model" and
// "bag/view" apart) is a node, pointing at every other such folder that one
// of its files includes; the cycle is the largest strongly connected group of
// that graph. Its folders (relative to src/gamecore/systems), sorted; empty
// when no two folders include each other, directly or round a circle.
std::vector<std::string> largestFeatureCycle(const std::filesystem::path& root);

}  // namespace layering
