#include "IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>

namespace fs = std::filesystem;

namespace layering {

namespace {

constexpr std::array kClientCoreGamecore = {"state", "net", "model", "struct", "lang", "protocol", "register"};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool inClientCoreGamecore(const std::string& path) {
    return std::any_of(kClientCoreGamecore.begin(), kClientCoreGamecore.end(), [&](const char* folder) {
        return startsWith(path, std::string("src/gamecore/") + folder + "/");
    });
}

bool inAny(const std::string& path, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](std::string_view p) { return startsWith(path, p); });
}

// The included file relative to the root, or nothing when the name is not a
// file of the tree (a third-party header written with quotes).
std::optional<std::string> resolve(const fs::path& root, const std::string& from, const std::string& name) {
    // As the compiler looks: the including file's own folder first, then the
    // include roots (the project root for engine/ and native/, src/).
    const std::array<std::string, 3> candidates = {folderOf(from) + "/" + name, name, "src/" + name};
    for (const auto& candidate : candidates) {
        const std::string normal = fs::path(candidate).lexically_normal().generic_string();
        if (startsWith(normal, "../")) continue;
        std::error_code ec;
        if (fs::is_regular_file(root / normal, ec)) return normal;
    }
    return std::nullopt;
}

// The rule that the include breaks, or empty.
std::string brokenRule(const std::string& from, const std::string& to, const std::set<std::string>& allowed) {
    if (startsWith(from, "engine/") && !startsWith(to, "engine/")) return "engine/ includes only engine/";
    if (startsWith(from, "native/") && !startsWith(to, "native/")) return "native/ includes only native/";
    if (!startsWith(from, "app/") && inAny(to, {"app/", "tests/", "tools/"})) {
        return "nothing under src/, engine/ or native/ includes app/, tests/ or tools/";
    }
    if (endsWith(to, "Detail.h") && folderOf(to) != folderOf(from)) {
        return "a *Detail.h header is private to its folder";
    }
    if (inAny(from, {"src/common/", "src/config/"})) {
        const bool ok = inAny(to, {"src/common/", "src/config/", "engine/", "native/"}) || inClientCoreGamecore(to) ||
                        (startsWith(to, "src/") && allowed.count(to.substr(4)) != 0);
        if (!ok) {
            return "src/common and src/config include only the client core and the listed neighbour headers";
        }
    }
    if (startsWith(from, "src/outside/")) {
        const bool ok = inAny(to, {"src/outside/", "src/common/", "src/config/", "engine/", "native/"}) ||
                        inClientCoreGamecore(to) || (startsWith(to, "src/") && allowed.count(to.substr(4)) != 0);
        if (!ok) return "src/outside never includes the world or a feature";
    }
    return {};
}

bool isSource(const fs::path& p) {
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inc";
}

}  // namespace

std::set<std::string> allowedNeighboursFrom(const std::string& markdown) {
    std::istringstream in(markdown);
    std::string line;
    bool inside = false;
    bool found = false;
    std::set<std::string> out;
    while (std::getline(in, line)) {
        if (!inside && line == "```allowed-neighbours") {
            inside = found = true;
            continue;
        }
        if (inside && startsWith(line, "```")) {
            inside = false;
            continue;
        }
        if (inside && !line.empty()) out.insert(line);
    }
    if (!found) throw std::runtime_error("no allowed-neighbours block");
    return out;
}

std::vector<Violation> check(const fs::path& root, const std::set<std::string>& allowedNeighbours) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Violation> out;
    for (const char* top : {"src", "engine", "native", "app"}) {
        std::error_code ec;
        if (!fs::is_directory(root / top, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            if (!entry.is_regular_file() || !isSource(entry.path())) continue;
            const std::string from = fs::relative(entry.path(), root).generic_string();
            std::ifstream file(entry.path());
            std::string text;
            int number = 0;
            while (std::getline(file, text)) {
                ++number;
                std::smatch m;
                if (!std::regex_search(text, m, includeLine)) continue;
                const auto to = resolve(root, from, m[1].str());
                if (!to) continue;
                auto rule = brokenRule(from, *to, allowedNeighbours);
                if (!rule.empty()) out.push_back({from, number, *to, std::move(rule)});
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const Violation& a, const Violation& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return out;
}

std::string describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + " includes " + v.included + " (" + v.rule + ")";
}

}  // namespace layering
