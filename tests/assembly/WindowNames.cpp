#include "tests/assembly/WindowNames.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace windownames {

namespace {

// The casts to unsigned char are needed because the cctype functions are undefined for negative
// values, which bytes of UTF-8 text can be. An empty string is refused, so callers may read the
// first character of whatever passes.
bool isIdentifier(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    }
    return true;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Matches the end of a constant's identifier, so kBagWindow and kWindowName pass while kLayout
// does not.
bool namesWindow(std::string_view identifier) {
    for (std::string_view tail : {"Win", "win", "Window", "WinName", "WindowName"}) {
        if (endsWith(identifier, tail)) return true;
    }
    return false;
}

// "roleWin": window names begin in lower case; "SwallowWin" names a class.
bool looksLikeWindow(std::string_view literal) {
    // isIdentifier must come first: it rules out the empty literal before literal[0] is read.
    return isIdentifier(literal) && std::islower(static_cast<unsigned char>(literal[0])) &&
           (endsWith(literal, "Win") || endsWith(literal, "Window"));
}

// The string literals of a line with where each starts.
std::vector<std::pair<std::size_t, std::string>> literalsOf(std::string_view line) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '/' && i + 1 < line.size() && line[i + 1] == '/') break;  // a comment
        if (line[i] == '\'') {  // a character literal: '"' is no string
            // The search starts past the quoted character, so the closing quote is found even when
            // that character is itself a quote: two places on for '"', three for an escape such as
            // '\''.
            const std::size_t end = line.find('\'', i + (i + 1 < line.size() && line[i + 1] == '\\' ? 3 : 2));
            if (end == std::string_view::npos) break;
            i = end;
            continue;
        }
        if (line[i] != '"') continue;
        std::string text;
        std::size_t j = i + 1;
        for (; j < line.size() && line[j] != '"'; ++j) {
            // The backslash is dropped and the next character kept as it is, so an escaped quote
            // does not end the literal; \n becomes a plain n.
            if (line[j] == '\\' && j + 1 < line.size()) ++j;
            text += line[j];
        }
        out.emplace_back(i, std::move(text));
        // Continue from the closing quote, or it would be read as the start of another literal.
        i = j;
    }
    return out;
}

// The identifier that ends just before `pos` (spaces skipped).
std::string identifierBefore(std::string_view line, std::size_t pos) {
    std::size_t end = pos;
    while (end > 0 && line[end - 1] == ' ') --end;
    std::size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(line[begin - 1])) || line[begin - 1] == '_')) --begin;
    return std::string(line.substr(begin, end - begin));
}

// The bracket is part of each entry, so a literal matches only as the first argument of the call.
constexpr std::string_view kOpeners[] = {"showWindow(", "show_window(", "registerWin(", "show("};
// Calls whose literal names a widget or node, or a column of a table.
constexpr std::string_view kNotWindows[] = {"seekWidgetByName", "requiredWidget", "findNodeByName",
                                            "getChildByName",   "setName(",       "tablefile::"};

}  // namespace

void scanSource(std::string_view text, const std::string& where, Uses& names, std::set<std::string>& widgets) {
    int number = 0;
    std::size_t start = 0;
    // With <= a last line without a newline is still read; after it start is size + 1 and the loop
    // ends. Text that ends in a newline yields one more, empty line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++number;
        const std::string at = where + ":" + std::to_string(number);
        for (const auto& [pos, literal] : literalsOf(line)) {
            if (!isIdentifier(literal)) continue;
            const std::string_view before = line.substr(0, pos);
            bool lookup = false;
            // A lookup anywhere to the left on the line counts, not only the call that holds the
            // literal.
            for (std::string_view w : kNotWindows) lookup = lookup || before.find(w) != std::string_view::npos;
            if (lookup) {
                widgets.insert(literal);
                continue;
            }
            bool opened = looksLikeWindow(literal);
            // showWindowAs<T>("name"): the opener ends with the template argument.
            std::size_t open = before.find_last_not_of(' ');
            if (!opened && open != std::string_view::npos && before[open] == '(') {
                const std::string_view call = before.substr(0, open + 1);
                for (std::string_view o : kOpeners) opened = opened || endsWith(call, o);
                // For showWindowAs<RankWin>("rankPanel", 3) the text before the literal ends in
                // ">(", which no entry of kOpeners matches, so the template name is searched for
                // separately.
                opened = opened || (call.find("showWindowAs<") != std::string_view::npos && endsWith(call, ">("));
            }
            // constexpr const char* kBagWindow = "bagWin";
            if (!opened && line.find("constexpr") != std::string_view::npos) {
                const std::size_t eq = before.rfind('=');
                // Only spaces may stand between the equals sign and the literal; a value inside
                // braces or a call is not taken by this rule.
                if (eq != std::string_view::npos && before.substr(eq + 1).find_first_not_of(' ') == std::string_view::npos) {
                    std::string id = identifierBefore(line, eq);
                    const std::size_t bracket = before.rfind('[', eq);
                    // For an array such as kTipsWin[] the character before the equals sign is ']',
                    // so the first try gives an empty identifier and the name is read from before
                    // the bracket.
                    if (id.empty() && bracket != std::string_view::npos) id = identifierBefore(line, bracket);
                    opened = namesWindow(id);
                }
            }
            // emplace keeps an existing entry, so the first place seen stays.
            if (opened) names.emplace(literal, at);
        }
        start = end + 1;
    }
}

Uses inSources(const fs::path& root) {
    Uses names;
    std::set<std::string> widgets;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        scanSource(text.str(), fs::relative(entry.path(), root).generic_string(), names, widgets);
    }
    // Removal waits until every file is read, because a widget lookup may turn up in a later file
    // than the literal it cancels.
    for (const std::string& w : widgets) names.erase(w);
    // Every name of the list of window names, whatever its identifier.
    const fs::path list = root / kWindowNameList;
    std::ifstream in(list, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // This must follow the removal: a declared window name that a widget shares comes back here.
    // Assignment also replaces the place found by the scan with that of the declaration.
    for (auto& [name, where] : declaredNames(text.str(), kWindowNameList)) names[name] = where;
    return names;
}

Uses inGuide(std::string_view json, const std::string& where) {
    Uses names;
    // The last argument turns exceptions off; a parse error gives a discarded value instead.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        names.emplace("<the guide table is not JSON>", where);
        return names;
    }
    // An explicit stack replaces recursion. The pointers refer into doc, which stays unchanged
    // until the walk is over.
    std::vector<const nlohmann::json*> todo{&doc};
    while (!todo.empty()) {
        const nlohmann::json* node = todo.back();
        todo.pop_back();
        if (node->is_object()) {
            for (const auto& [key, value] : node->items()) {
                const bool field = key == "component_ui" || key == "nextWin" || key == "winName" || key == "open_window";
                if (field && value.is_string()) names.emplace(value.get<std::string>(), where + " (" + key + ")");
                todo.push_back(&value);
            }
        } else if (node->is_array()) {
            for (const auto& value : *node) todo.push_back(&value);
        }
    }
    return names;
}

std::set<std::string> listedStandIns(std::string_view markdown) {
    std::set<std::string> out;
    bool inSection = false;
    std::istringstream lines{std::string(markdown)};
    for (std::string line; std::getline(lines, line);) {
        // A heading of the same level opens or closes the section; "### " does not match the
        // prefix and leaves it as it was.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Stand-in windows";
        // The backquote in the prefix skips the table's header and separator rows.
        if (!inSection || line.rfind("| `", 0) != 0) continue;
        const std::size_t end = line.find('`', 3);
        if (end != std::string::npos) out.insert(line.substr(3, end - 3));
    }
    return out;
}

Uses declaredNames(std::string_view header, const std::string& where) {
    Uses names;
    int number = 0;
    std::istringstream lines{std::string(header)};
    for (std::string line; std::getline(lines, line);) {
        ++number;
        constexpr std::string_view kLead = "inline constexpr char ";
        if (line.rfind(kLead, 0) != 0) continue;
        const std::size_t bracket = line.find("[] = \"", kLead.size());
        // A missing bracket passes npos on to close, so one test covers both failures. In the line
        // for bagWin the bracket is at 28, the value starts at 34 and the closing quote is at 40,
        // which gives six characters.
        const std::size_t close = bracket == std::string::npos ? bracket : line.find('"', bracket + 6);
        if (close == std::string::npos) continue;
        const std::string id = line.substr(kLead.size(), bracket - kLead.size());
        const std::string value = line.substr(bracket + 6, close - bracket - 6);
        const std::string at = where + ":" + std::to_string(number);
        names.emplace(value, id == value ? at : at + " (identifier differs)");
    }
    return names;
}

std::vector<std::string> copiesOf(std::string_view text, const std::string& where, const std::set<std::string>& names) {
    std::vector<std::string> out;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++number;
        for (const auto& [pos, literal] : literalsOf(line)) {
            if (!names.count(literal)) continue;
            // The call the literal is the first argument of: lookup(  or lookup<T>(
            std::string_view call = line.substr(0, pos);
            while (!call.empty() && call.back() == ' ') call.remove_suffix(1);
            bool lookup = false;
            if (!call.empty() && call.back() == '(') {
                call.remove_suffix(1);
                // Cuts the template argument: requiredWidget<engine::Widget> becomes
                // requiredWidget, which can then be compared by its end.
                if (!call.empty() && call.back() == '>') {
                    const std::size_t open = call.rfind('<');
                    if (open != std::string_view::npos) call = call.substr(0, open);
                }
                for (std::string_view w : kNotWindows) {
                    // The bracket was already taken off the call, so it must come off an entry
                    // such as "setName(" too, or the two would never match.
                    if (w.back() == '(') w.remove_suffix(1);
                    lookup = lookup || endsWith(call, w);
                }
            }
            if (!lookup) out.push_back(where + ":" + std::to_string(number) + ": \"" + literal + "\"");
        }
        start = end + 1;
    }
    return out;
}

}  // namespace windownames
