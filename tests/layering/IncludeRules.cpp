/*
 * Reads the tier list out of a markdown text and tests the quoted includes of a source tree
 * against it. The parsed tiers become a Membership, which gives each scanned file and each
 * resolved include its tier and unit, and check reports the includes that break a rule. Includes
 * between units of one acyclic tier are first gathered as edges and go to CycleFinder after the
 * last file, because a cycle shows only in the whole graph. The search for the largest feature
 * cycle runs the same finder over folders instead of units. Files are read as plain lines without
 * a preprocessor, so an include counts under any #if.
 */
#include "IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace fs = std::filesystem;

namespace layering {

namespace {

// The order is the rank: tiersFrom accepts the tiers only in this sequence, so an index into its
// result is also an index here, and check compares those indexes.
constexpr std::array<std::string_view, 5> kTierNames = {"core", "outside", "world", "features", "assembly"};
// The tiers whose units may not include each other round a circle.
constexpr std::array<std::string_view, 3> kAcyclicTiers = {"core", "outside", "world"};

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of a shorter text, so that case compares unequal and does not throw.
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first: for a shorter text the subtraction would wrap round and
    // substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // A path without a slash gives an empty string, which callers take as "no folder".
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool inAny(const std::string& path, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return startsWith(path, p); });
}

bool isPattern(const std::string& folder) {
    return endsWith(folder, "/*");
}

// The folder a pattern stands below ("gamecore/systems" of "gamecore/systems/*").
std::string patternBase(const std::string& folder) {
    // Callers ask isPattern first, since the last two characters are cut unseen.
    return folder.substr(0, folder.size() - 2);
}

std::vector<std::string> splitBlanks(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    // Reading with >> skips runs of blanks, so no word is ever empty.
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Where a folder (relative to src/) lies: its tier and unit, by index.
struct Place {
    // Index into the vector the Membership was built from; a greater one is a higher tier.
    std::size_t tier = 0;
    // Counts within that tier only, so two places are the same unit only if both indexes agree.
    std::size_t unit = 0;
};

// Looks up the place of a file by its folder. A folder listed by name wins over a pattern, and
// among patterns the closest wins. It keeps its own copies of the names, but the places it returns
// make sense only with the tiers it was built from.
class Membership {
public:
    explicit Membership(const std::vector<Tier>& tiers) {
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            for (std::size_t u = 0; u < tiers[t].units.size(); ++u) {
                for (const auto& folder : tiers[t].units[u].folders) {
                    if (isPattern(folder)) {
                        patterns_.emplace_back(patternBase(folder), Place{t, u});
                    } else {
                        exact_[folder] = Place{t, u};
                    }
                }
            }
        }
        // The longest base first: a pattern below another one is the closer.
        std::sort(patterns_.begin(), patterns_.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }

    // The place of a file of the tree (relative to the root), or nothing for
    // a file outside src/ or in no tier.
    std::optional<Place> of(const std::string& file) const {
        if (!startsWith(file, "src/")) return std::nullopt;
        // Drops the four characters of "src/". A file right in src/ has an empty folder, which
        // matches no entry because tiersFrom refuses empty names.
        const std::string folder = folderOf(file.substr(4));
        if (auto it = exact_.find(folder); it != exact_.end()) return it->second;
        for (const auto& [base, place] : patterns_) {
            if (startsWith(folder, base + "/")) return place;
        }
        return std::nullopt;
    }

private:
    std::map<std::string, Place> exact_;
    std::vector<std::pair<std::string, Place>> patterns_;
};

// The included file relative to the root, or nothing when the name is not a
// file of the tree (a third-party header written with quotes).
std::optional<std::string> resolve(const fs::path& root, const std::string& from, const std::string& name) {
    // As the compiler looks: the including file's own folder first, then the
    // include roots (the project root for engine/ and native/, src/).
    const std::array<std::string, 3> candidates = {folderOf(from) + "/" + name, name, "src/" + name};
    for (const auto& candidate : candidates) {
        // Folds "src/a/../b/x.h" into "src/b/x.h", so that the prefix tests and the folder lookup
        // meet one spelling of a path.
        const std::string normal = fs::path(candidate).lexically_normal().generic_string();
        // What still starts with "../" after folding lies outside the root.
        if (startsWith(normal, "../")) continue;
        std::error_code ec;
        // With the error code a missing file is simply false, and the next candidate is tried.
        if (fs::is_regular_file(root / normal, ec)) return normal;
    }
    return std::nullopt;
}

// The rule outside the tiers that the include breaks, or empty.
std::string brokenFolderRule(const std::string& from, const std::string& to) {
    // The first rule that matches is the one reported: an engine/ file that includes app/ gets
    // this text, not the one about app/.
    if (startsWith(from, "engine/") && !startsWith(to, "engine/")) return "engine/ includes only engine/";
    if (startsWith(from, "native/") && !startsWith(to, "native/")) return "native/ includes only native/";
    if (!startsWith(from, "app/") && inAny(to, {"app/", "tests/", "tools/"})) {
        return "nothing under src/, engine/ or native/ includes app/, tests/ or tools/";
    }
    // Only the very same folder counts. A file in "src/a/b" may not include "src/a/PathDetail.h"
    // from the folder above.
    if (endsWith(to, "Detail.h") && folderOf(to) != folderOf(from)) {
        return "a *Detail.h header is private to its folder";
    }
    return {};
}

// Chooses the files that are scanned. The target of an include may have another ending, as resolve
// does not ask.
bool isSource(const fs::path& p) {
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inc";
}

// The source files below root/top, relative to root, in a fixed order.
std::vector<std::string> sourcesBelow(const fs::path& root, const char* top) {
    std::vector<std::string> out;
    std::error_code ec;
    // A tree without this folder gives an empty list, where the iterator below would throw.
    if (!fs::is_directory(root / top, ec)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
        if (entry.is_regular_file() && isSource(entry.path())) {
            out.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    // Directory iteration has no fixed order. Sorting makes the first include found for an edge,
    // and with it the text of a cycle, the same on each run.
    std::sort(out.begin(), out.end());
    return out;
}

// The name of a `#include "name"` line, or nothing for any other line.
std::optional<std::string> quotedInclude(std::string_view line) {
    // Holds line by reference, so each call trims what the steps in between have left. This lets
    // blanks stand before and after the '#' and before the quote.
    auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    };
    skipBlanks();
    if (line.empty() || line.front() != '#') return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    if (!startsWith(line, "include")) return std::nullopt;
    line.remove_prefix(7);
    skipBlanks();
    // Turns away angle brackets, and also #include_next, of which "_next" is left at this point.
    if (line.empty() || line.front() != '"') return std::nullopt;
    line.remove_prefix(1);
    const auto end = line.find('"');
    if (end == std::string_view::npos) return std::nullopt;
    // Returned as a copy, because line only views the caller's buffer, which the next getline
    // overwrites.
    return std::string(line.substr(0, end));
}

// One include line, kept as the evidence for an edge between two units or folders.
struct Include {
    std::string from;
    int line = 0;
    std::string to;
};

std::string at(const Include& inc) {
    return inc.from + ":" + std::to_string(inc.line);
}

// The cycles among the units of one tier: every strongly connected group of
// two or more units, written as a walk round one circle of it.
class CycleFinder {
public:
    // edges[a][b]: the first include from unit a to unit b.
    explicit CycleFinder(const std::map<std::string, std::map<std::string, Include>>& edges) : edges_(edges) {
        for (const auto& [a, targets] : edges_) {
            nodes_.insert(a);
            // A unit that is included but includes no other has no key in edges, so targets are
            // entered as nodes too.
            for (const auto& [b, inc] : targets) nodes_.insert(b);
        }
    }

    // Starts a search at each node no earlier search has reached. The results are kept, so a
    // second call finds all nodes numbered and returns the same groups.
    std::vector<std::vector<std::string>> groups() {
        for (const auto& node : nodes_) {
            if (!index_.count(node)) connect(node);
        }
        return groups_;
    }

    // A circle inside the group, from its first unit back to it.
    std::vector<std::string> circle(const std::vector<std::string>& group) const {
        const std::set<std::string> inGroup(group.begin(), group.end());
        const std::string& start = group.front();
        // Breadth first from the start over edges inside the group, until an
        // edge leads back to the start: the shortest circle through it.
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> frontier = {start};
        std::set<std::string> seen = {start};
        while (!frontier.empty()) {
            std::vector<std::string> next;
            for (const auto& a : frontier) {
                const auto it = edges_.find(a);
                if (it == edges_.end()) continue;
                for (const auto& [b, inc] : it->second) {
                    // An edge that leaves a strongly connected group cannot lead back into it, so
                    // following it would be wasted.
                    if (!inGroup.count(b)) continue;
                    if (b == start) {
                        std::vector<std::string> walk = {start};
                        // Goes back from the last unit and inserts each one right behind the
                        // start. For A -> B -> C -> A the walk grows from {A} to {A, C} to {A, B,
                        // C}, and the start is then added at the end.
                        for (std::string n = a; n != start; n = cameFrom.at(n)) walk.insert(walk.begin() + 1, n);
                        walk.push_back(start);
                        return walk;
                    }
                    // Only the first visit records where a unit was reached from. That keeps the
                    // way back the shortest and free of loops.
                    if (seen.insert(b).second) {
                        cameFrom[b] = a;
                        next.push_back(b);
                    }
                }
            }
            frontier = std::move(next);
        }
        // Not reached for a group from groups(): with two or more strongly connected units, some
        // edge leads back to the start.
        return {};
    }

private:
    // Tarjan's algorithm for strongly connected components. index_ is the order of visiting, low_
    // the smallest index found reachable through the nodes below. With A -> B, B -> C and C -> B
    // the indexes are 0, 1, 2. C sees B on the stack and gets low 1, B keeps low 1 equal to its
    // index, so C and B are popped as a group. A is left alone and dropped.
    void connect(const std::string& v) {
        index_[v] = low_[v] = counter_++;
        stack_.push_back(v);
        onStack_.insert(v);
        if (const auto it = edges_.find(v); it != edges_.end()) {
            for (const auto& [w, inc] : it->second) {
                if (!index_.count(w)) {
                    connect(w);
                    low_[v] = std::min(low_[v], low_[w]);
                } else if (onStack_.count(w)) {
                    // A numbered node that has left the stack belongs to a finished group and must
                    // not lower this value.
                    low_[v] = std::min(low_[v], index_[w]);
                }
            }
        }
        // Only the node visited first in its group goes on; the others stay on the stack until it
        // pops them.
        if (low_[v] != index_[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack_.back();
            stack_.pop_back();
            onStack_.erase(w);
            group.push_back(w);
        } while (w != v);
        // A node alone is no cycle.
        if (group.size() < 2) return;
        // Makes the group independent of the order of visiting; its first name is also where
        // circle starts.
        std::sort(group.begin(), group.end());
        groups_.push_back(std::move(group));
    }

    // A reference, so the map must outlive the finder.
    const std::map<std::string, std::map<std::string, Include>>& edges_;
    std::set<std::string> nodes_;
    std::map<std::string, int> index_;
    std::map<std::string, int> low_;
    std::vector<std::string> stack_;
    std::set<std::string> onStack_;
    int counter_ = 0;
    std::vector<std::vector<std::string>> groups_;
};

}  // namespace

std::vector<Tier> tiersFrom(const std::string& markdown) {
    std::istringstream in(markdown);
    std::string line;
    bool inside = false;
    bool found = false;
    std::vector<Tier> tiers;
    std::set<std::string> listed;
    while (std::getline(in, line)) {
        // The whole line must match. found stays set after the block closes, so a later tiers
        // block is ignored.
        if (!inside && !found && line == "```tiers") {
            inside = found = true;
            continue;
        }
        if (!inside) continue;
        if (startsWith(line, "```")) {
            inside = false;
            continue;
        }
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a tiers line without a colon: " + line);
        Tier tier;
        tier.name = line.substr(0, colon);
        // The number of tiers read so far is the index the next one must have. This one comparison
        // catches wrong order, repeats and extra lines: a second "core:" arrives at index 1, where
        // "outside" belongs.
        const std::size_t expected = tiers.size();
        if (expected >= kTierNames.size() || tier.name != kTierNames[expected]) {
            throw std::runtime_error("tier \"" + tier.name + "\" where \"" +
                                     std::string(expected < kTierNames.size() ? kTierNames[expected] : "(none)") +
                                     "\" belongs");
        }
        for (const auto& word : splitBlanks(line.substr(colon + 1))) {
            Unit unit;
            unit.name = word;
            std::size_t start = 0;
            // The <= gives a word with a trailing plus one more turn: for "a+", start becomes 2,
            // the size of the word, and the empty folder there is refused instead of dropped.
            while (start <= word.size()) {
                const auto plus = word.find('+', start);
                const std::string folder = word.substr(start, plus == std::string::npos ? std::string::npos
                                                                                        : plus - start);
                if (folder.empty() || folder.front() == '/' || folder.back() == '/') {
                    throw std::runtime_error("not a folder: \"" + folder + "\" in " + word);
                }
                if (!listed.insert(folder).second) throw std::runtime_error("folder listed twice: " + folder);
                unit.folders.push_back(folder);
                if (plus == std::string::npos) break;
                start = plus + 1;
            }
            tier.units.push_back(std::move(unit));
        }
        tiers.push_back(std::move(tier));
    }
    if (!found) throw std::runtime_error("no tiers block");
    if (tiers.size() != kTierNames.size()) {
        // Only too few tiers can get here, as the loop refuses a sixth, so the index stays inside
        // the array.
        throw std::runtime_error("the tiers block ends before \"" + std::string(kTierNames[tiers.size()]) + "\"");
    }
    return tiers;
}

std::vector<Violation> check(const fs::path& root, const std::vector<Tier>& tiers) {
    const Membership membership(tiers);
    std::vector<Violation> out;
    // Per acyclic tier: unit -> unit -> the first include between them.
    std::map<std::size_t, std::map<std::string, std::map<std::string, Include>>> unitEdges;

    for (const char* top : {"src", "engine", "native", "app"}) {
        for (const std::string& from : sourcesBelow(root, top)) {
            const auto fromPlace = membership.of(from);
            if (startsWith(from, "src/") && !fromPlace) {
                out.push_back({from, 0, {}, "the file's folder is in no tier"});
            }
            std::ifstream file(root / from);
            std::string text;
            int number = 0;
            while (std::getline(file, text)) {
                ++number;
                const auto name = quotedInclude(text);
                if (!name || name->empty()) continue;
                const auto to = resolve(root, from, *name);
                if (!to) continue;
                if (auto rule = brokenFolderRule(from, *to); !rule.empty()) {
                    out.push_back({from, number, *to, std::move(rule)});
                    // At most one violation is reported for each include line.
                    continue;
                }
                const auto toPlace = membership.of(*to);
                // Files of engine/, native/ and app/ have no place, so includes from or to them
                // end here.
                if (!fromPlace || !toPlace) continue;
                const Tier& fromTier = tiers[fromPlace->tier];
                const Tier& toTier = tiers[toPlace->tier];
                if (toPlace->tier > fromPlace->tier) {
                    out.push_back({from, number, *to,
                                   "an upward include: " + fromTier.name + " includes " + toTier.name});
                    continue;
                }
                const bool acyclic = std::find(kAcyclicTiers.begin(), kAcyclicTiers.end(), fromTier.name) !=
                                     kAcyclicTiers.end();
                // What remains is an include between two different units of one acyclic tier.
                // Going down to a lower tier, or staying in the unit, is allowed.
                if (toPlace->tier != fromPlace->tier || toPlace->unit == fromPlace->unit || !acyclic) continue;
                auto& targets = unitEdges[fromPlace->tier][fromTier.units[fromPlace->unit].name];
                // try_emplace keeps the first include for a pair of units and ignores later ones.
                // Unit names can serve as keys because no folder is listed twice, so no two units
                // share a name.
                targets.try_emplace(fromTier.units[toPlace->unit].name, Include{from, number, *to});
            }
        }
    }

    for (const auto& [tierIndex, edges] : unitEdges) {
        CycleFinder finder(edges);
        for (const auto& group : finder.groups()) {
            const auto walk = finder.circle(group);
            std::string rule = "a cycle of units in " + tiers[tierIndex].name + ": ";
            // The walk names its start twice, so {A, B, A} gives the two steps A to B and B to A.
            // Each step follows a recorded edge, so at() finds it.
            for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
                const Include& inc = edges.at(walk[i]).at(walk[i + 1]);
                rule += walk[i] + " -> (" + at(inc) + ") ";
            }
            rule += walk.back();
            // A circle through the whole group has one entry more than the group. For a group of 4
            // with a circle of 2 the walk has 3 entries, and 5 > 3 adds the full list.
            if (group.size() + 1 > walk.size()) {
                rule += " (the group holds";
                for (const auto& unit : group) rule += " " + unit;
                rule += ")";
            }
            out.push_back({{}, 0, {}, std::move(rule)});
        }
    }

    // Cycles have an empty file name and therefore come first. The stable sort keeps them, and
    // findings with the same file and line, in the order they were found.
    std::stable_sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return out;
}

std::vector<std::string> staleFolders(const fs::path& root, const std::vector<Tier>& tiers) {
    std::set<std::string> withSources;
    // Only folders that hold a source file directly are entered, so a folder listed by name is
    // stale when its sources all lie in subfolders.
    for (const std::string& file : sourcesBelow(root, "src")) withSources.insert(folderOf(file.substr(4)));
    std::vector<std::string> out;
    for (const auto& tier : tiers) {
        for (const auto& unit : tier.units) {
            for (const auto& folder : unit.folders) {
                // Patterns are matched as in Membership::of, but one still counts as used when the
                // folders below it are listed by name as well.
                const bool used =
                    isPattern(folder)
                        ? std::any_of(withSources.begin(), withSources.end(),
                                      [&](const std::string& f) { return startsWith(f, patternBase(folder) + "/"); })
                        : withSources.count(folder) != 0;
                if (!used) out.push_back(folder);
            }
        }
    }
    return out;
}

std::vector<std::string> largestFeatureCycle(const fs::path& root) {
    static constexpr std::string_view kSystems = "src/gamecore/systems/";
    // The folder of a file below src/gamecore/systems, relative to it; empty
    // for a file outside them (or right in src/gamecore/systems).
    auto featureOf = [](const std::string& file) -> std::string {
        if (!startsWith(file, kSystems)) return {};
        // "src/gamecore/systems/bag/model/Bag.cpp" gives "bag/model".
        return folderOf(file.substr(kSystems.size()));
    };
    std::map<std::string, std::map<std::string, Include>> edges;
    for (const std::string& from : sourcesBelow(root, "src/gamecore/systems")) {
        const std::string a = featureOf(from);
        if (a.empty()) continue;
        std::ifstream file(root / from);
        std::string text;
        int number = 0;
        while (std::getline(file, text)) {
            ++number;
            const auto name = quotedInclude(text);
            if (!name || name->empty()) continue;
            const auto to = resolve(root, from, *name);
            if (!to) continue;
            const std::string b = featureOf(*to);
            // Leaves out includes that go outside the feature folders or stay within one.
            if (b.empty() || b == a) continue;
            edges[a].try_emplace(b, Include{from, number, *to});
        }
    }
    CycleFinder finder(edges);
    std::vector<std::string> largest;
    for (auto& group : finder.groups()) {
        // The strict comparison keeps the first of several groups of equal size. Moving is fine,
        // as groups() returned a list of its own.
        if (group.size() > largest.size()) largest = std::move(group);
    }
    return largest;
}

std::string describe(const Violation& v) {
    if (v.file.empty()) return v.rule;
    std::string text = v.file;
    if (v.line > 0) text += ":" + std::to_string(v.line);
    if (!v.included.empty()) text += " includes " + v.included;
    return text + " (" + v.rule + ")";
}

}  // namespace layering
