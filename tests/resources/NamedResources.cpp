/*
 * Collects the resource names mentioned by layouts, C++ sources and data tables, and reports those
 * that no shipped file answers. Shipped indexes the files below res/ and the frame names inside
 * the sheets. layoutNames, codeNames and tableNames read the disk afresh from the root they are
 * given and return Named entries, each a name with the place that mentions it. missing then checks
 * plain names and missingFamilies checks names with placeholders; both use neededFile to turn a
 * name into a path, and describe turns their result into text.
 */
#include "tests/resources/NamedResources.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/layout/LayoutLoader.h"
#include "engine/render/ResourceFiles.h"
#include "gamecore/effect/EffectManage.h"

namespace namedres {
namespace {

using nlohmann::json;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string and no error, so callers see a text without names or JSON that does not parse.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<json> readJson(const fs::path& path) {
    // The last argument turns the parser's exceptions off: broken text, and an empty file too,
    // comes back as a discarded value and leaves here as nullopt.
    json doc = json::parse(readFile(path), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// substr stops at the end of s, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test has to come first: for a short text the unsigned subtraction would wrap around
    // and substr would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The extension of the name's last part, without the dot; empty for none.
std::string extensionOf(std::string_view name) {
    // Only the part after the last slash counts: "a.b/c" has no extension, while "a/b.c.PNG" gives
    // "png".
    const auto slash = name.rfind('/');
    const auto last = name.substr(slash == std::string_view::npos ? 0 : slash + 1);
    const auto dot = last.rfind('.');
    // A name that starts with its only dot, such as ".png", is a hidden file without an extension.
    if (dot == std::string_view::npos || dot == 0) return {};
    std::string ext(last.substr(dot + 1));
    // The cast matters because tolower is undefined for negative char values. Lower case lets the
    // extension checks compare against lower-case words only.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// A name without a slash gives an empty string, which equals no folder name, so codeNames turns
// down bare names such as "a.png".
std::string firstFolder(std::string_view name) {
    const auto slash = name.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash));
}

bool isPictureExtension(std::string_view ext) { return ext == "png" || ext == "jpg" || ext == "jpeg"; }
bool isLayoutExtension(std::string_view ext) { return ext == "csb" || ext == "csd"; }

// The path below the root (which the path starts with, as the directory
// walks give it).
std::string relativeName(const fs::path& path, const fs::path& root) {
    // With the root "." a walk gives "./res/a.png"; the prefix becomes "./" and the result is
    // "res/a.png". A path that does not start with the root is returned whole.
    const std::string full = path.generic_string();
    std::string prefix = root.generic_string();
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    return startsWith(full, prefix) ? full.substr(prefix.size()) : full;
}

}  // namespace

// ---- what ships ----

Shipped::Shipped(const fs::path& root) : root_(root) {
    // With an error_code the iterator does not throw: a res folder that is not there leaves the
    // index empty, and a failing step ends the walk.
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root / "res", ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string name = relativeName(it->path(), root);
        files_.insert(name);
        if (extensionOf(name) != "json") continue;
        const std::string text = readFile(it->path());
        // Searching the text is much cheaper than parsing, so data tables that never mention
        // "frames" are dropped before the parser sees them.
        if (text.find("\"frames\"") == std::string::npos) continue;
        json doc = json::parse(text, nullptr, false);
        // A discarded document is no object, so text that does not parse stops here too.
        if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) continue;
        for (const auto& frame : doc["frames"]) {
            if (frame.is_object() && frame.contains("name") && frame["name"].is_string()) {
                frames_.insert(frame["name"].get<std::string>());
            }
        }
    }
}

// Turns a name as code or data writes it into a path relative to the project root. Names that
// already begin with "res/" are taken as they stand.
std::string neededFile(std::string_view name) {
    if (startsWith(name, "res/")) return std::string(name);
    const std::string ext = extensionOf(name);
    if (isLayoutExtension(ext) || ext.empty()) {
        // When the loader finds no file for the layout, the path below res/ui/ is still returned,
        // so that a report can say what was expected.
        return engine::LayoutLoader::filePathFor(name).value_or("res/ui/" + std::string(name));
    }
    // Sheets are named .plist but stored as .json: "frame/npc/3/0.plist" needs
    // "res/frame/npc/3/0.json".
    if (ext == "plist") return "res/" + engine::ResourceFiles::replaceExtension(name, ".json");
    return "res/" + std::string(name);
}

bool ships(const Shipped& shipped, std::string_view name) {
    if (shipped.file(neededFile(name))) return true;
    // A picture may be a frame of a sheet, and the working folder is searched last.
    return isPictureExtension(extensionOf(name)) && (shipped.frame(name) || shipped.file(name));
}

std::vector<Missing> missing(const Shipped& shipped, const std::vector<Named>& names) {
    std::vector<Missing> out;
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& n : names) {
        // The pair of name and place is the key, so a name used in two places is listed twice, but
        // one place repeating it is listed once. The set only grows for names that do not ship.
        if (ships(shipped, n.name) || !seen.insert({n.name, n.where}).second) continue;
        out.push_back({n, neededFile(n.name)});
    }
    return out;
}

namespace {

// The pattern's text before its first placeholder, and the pattern as a
// regular expression in which each placeholder is one or more characters of
// one part of a path.
std::pair<std::string, std::regex> patternOf(const std::string& pattern) {
    // For "icon/{}/a.png" the prefix is "icon/" and the expression is "icon/[^/]+/a\.png".
    std::string prefix, expression;
    bool beforeFirst = true;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{') {
            // Everything up to the closing brace is one placeholder, so "{:02}" and "{}" are
            // treated alike.
            const auto close = pattern.find('}', i);
            if (close != std::string::npos) {
                expression += "[^/]+";
                beforeFirst = false;
                i = close;
                continue;
            }
        }
        if (c == '%' && i + 1 < pattern.size() && (pattern[i + 1] == 'd' || pattern[i + 1] == 's')) {
            expression += "[^/]+";
            beforeFirst = false;
            ++i;
            continue;
        }
        if (beforeFirst) prefix += c;
        // Characters with a meaning in regular expressions are escaped, otherwise the dot of
        // ".png" would match any character.
        if (std::string_view(".^$|()[]*+?\\").find(c) != std::string_view::npos) expression += '\\';
        expression += c;
    }
    return {prefix, std::regex(expression)};
}

bool anyMatches(const std::unordered_set<std::string>& names, const std::string& pattern) {
    const auto [prefix, expression] = patternOf(pattern);
    for (const auto& name : names) {
        // The prefix test spares most names the slow regular expression. regex_match must cover
        // the whole name, so a longer path that merely contains the pattern does not count.
        if (startsWith(name, prefix) && std::regex_match(name, expression)) return true;
    }
    return false;
}

}  // namespace

// A family passes as soon as one shipped file or frame fits its pattern; it does not check that
// every value the code may fill in has a file.
std::vector<Missing> missingFamilies(const Shipped& shipped, const std::vector<Named>& patterns) {
    std::vector<Missing> out;
    std::set<std::string> seen;
    for (const auto& p : patterns) {
        // The newline keeps name and place apart in the joined key, so "ab" with "c" differs from
        // "a" with "bc".
        if (!seen.insert(p.name + '\n' + p.where).second) continue;
        const std::string needed = neededFile(p.name);
        if (anyMatches(shipped.files(), needed)) continue;
        if (isPictureExtension(extensionOf(p.name)) && anyMatches(shipped.frames(), p.name)) continue;
        out.push_back({p, needed});
    }
    return out;
}

// An empty list gives an empty string; otherwise each entry starts on a new line, ready to be
// appended to a test message.
std::string describe(const std::vector<Missing>& found) {
    std::string text;
    for (const auto& m : found) {
        text += fmt::format("\n  {} (named at {}): no {}", m.named.name, m.named.where, m.needs);
    }
    return text;
}

// ---- the layouts ----

namespace {

// Keys whose value is a picture, or an object that holds one picture per state. walkLayout does
// not descend below them, so a new picture property has to be added here to be checked.
const std::set<std::string, std::less<>> kImageKeys = {
    "image", "normal", "pressed", "disabled", "backgroundImage", "background", "backgroundSelected",
    "cross", "backgroundDisabled", "crossDisabled", "charMap", "bar", "progressBar", "ball"};

bool looksLikePicture(const std::string& value) { return isPictureExtension(extensionOf(value)); }

// Goes through the tree depth first. The owner is the nearest enclosing "name" and is handed down,
// so a picture inside an unnamed child is still reported under the named node around it.
void walkLayout(const json& node, const std::string& file, const std::string& owner, std::vector<Named>& out) {
    if (node.is_array()) {
        for (const auto& element : node) walkLayout(element, file, owner, out);
        return;
    }
    if (!node.is_object()) return;
    std::string here = owner;
    if (node.contains("name") && node["name"].is_string()) here = node["name"].get<std::string>();
    const std::string where = here.empty() ? file : file + " (" + here + ")";
    // An included layout is recorded by its file name only; its own pictures are collected when
    // layoutNames reaches that file.
    if (node.contains("kind") && node["kind"] == "Include" && node.contains("file") && node["file"].is_string()) {
        out.push_back({node["file"].get<std::string>(), where});
    }
    for (const auto& [key, value] : node.items()) {
        if (kImageKeys.count(key)) {
            if (value.is_string() && looksLikePicture(value.get<std::string>())) {
                out.push_back({value.get<std::string>(), where});
            } else if (value.is_object()) {
                // For "background": {"pressed": "a/b.png"} the place ends in "
                // background.pressed", which tells the states of one node apart.
                for (const auto& [state, picture] : value.items()) {
                    if (picture.is_string() && looksLikePicture(picture.get<std::string>())) {
                        out.push_back({picture.get<std::string>(), where + " " + key + "." + state});
                    }
                }
            }
            // Without this the object of states would be walked a second time as if it were a
            // node.
            continue;
        }
        if (value.is_structured()) walkLayout(value, file, here, out);
    }
}

void timelineTextures(const json& timeline, const std::string& file, std::vector<Named>& out) {
    if (!timeline.is_object() || !timeline.contains("tracks") || !timeline["tracks"].is_array()) return;
    for (const auto& track : timeline["tracks"]) {
        // Only tracks that animate the texture name files; keyframes of other properties hold
        // values that are no resource names.
        if (!track.is_object() || track.value("property", "") != "texture" || !track.contains("keyframes")) continue;
        const std::string where = file + " (timeline of " + track.value("target", std::string("?")) + ")";
        for (const auto& key : track["keyframes"]) {
            if (!key.is_object() || !key.contains("value")) continue;
            const auto& value = key["value"];
            // A keyframe gives its picture either directly as a string or as the "image" of an
            // object. Unlike in walkLayout, the extension is not looked at, so every string counts
            // as a name.
            if (value.is_string()) out.push_back({value.get<std::string>(), where});
            if (value.is_object() && value.contains("image") && value["image"].is_string()) {
                out.push_back({value["image"].get<std::string>(), where});
            }
        }
    }
}

}  // namespace

std::vector<Named> layoutNames(const fs::path& root) {
    std::vector<Named> out;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root / "res/ui", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory walks come in no fixed order; sorting keeps the reports the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string file = relativeName(path, root);
        // The engine's sample layouts are its own tests' fixtures; the
        // demonstration scene (--demo) is the one a person sees.
        if (startsWith(file, "res/ui/sample/") && file != "res/ui/sample/demo.json") continue;
        const auto doc = readJson(path);
        if (!doc || !doc->is_object()) continue;
        // Sheets and other JSON below res/ui have none of these three keys and are no layouts.
        // Files that do not parse were passed over just above.
        if (!doc->contains("root") && !doc->contains("timeline") && !doc->contains("styles")) continue;
        if (doc->contains("root")) walkLayout((*doc)["root"], file, "", out);
        if (doc->contains("styles")) walkLayout((*doc)["styles"], file, "", out);
        if (doc->contains("timeline")) timelineTextures((*doc)["timeline"], file, out);
    }
    return out;
}

// ---- the code ----

namespace {

// The line is the one on which the literal opens, counted from 1 by scan.
struct Literal {
    std::string text;
    int line = 0;
};

// The code with its comments blanked (newlines kept) and its string literals,
// read as the compiler reads them (escapes kept as written; raw strings
// skipped).
struct Scanned {
    std::string code;
    std::vector<Literal> literals;
};

// Walks the source once, from one interesting character to the next. The blanked code keeps the
// length and the newlines of the source, so an offset or a line number found in one holds in the
// other.
Scanned scan(const std::string& source) {
    Scanned out;
    out.code = source;
    int line = 1;
    const std::size_t n = source.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Straight to the next character that may start something (the
        // library's search is far quicker than a loop here).
        const char* next = std::strpbrk(source.c_str() + i, "\n/R'\"");
        // No newline, slash, R or quote is left, so the rest can hold neither a comment nor a
        // literal.
        if (!next) break;
        i = static_cast<std::size_t>(next - source.c_str());
        const char c = source[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            while (i < n && source[i] != '\n') out.code[i++] = ' ';
            // One step back, so that the loop's own increment lands on the newline and counts it.
            --i;
            continue;
        }
        if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            out.code[i] = out.code[i + 1] = ' ';
            i += 2;
            while (i < n && !(source[i] == '*' && i + 1 < n && source[i + 1] == '/')) {
                // Newlines inside a block comment are counted and kept; blanking them would shift
                // every line number after the comment.
                if (source[i] == '\n') {
                    ++line;
                } else {
                    out.code[i] = ' ';
                }
                ++i;
            }
            if (i < n) out.code[i] = out.code[i + 1] = ' ';
            // Moves onto the closing slash; the loop's increment then passes it, so it cannot open
            // another comment.
            ++i;
            continue;
        }
        // An R straight after a letter, digit or underscore belongs to an identifier and starts no
        // raw string, except after the encoding prefixes, whose last characters are 8, u, U and L.
        if (c == 'R' && i + 1 < n && source[i + 1] == '"' &&
            (i == 0 || !(std::isalnum(static_cast<unsigned char>(source[i - 1])) || source[i - 1] == '_') ||
             source[i - 1] == '8' || source[i - 1] == 'u' || source[i - 1] == 'U' || source[i - 1] == 'L')) {
            const auto open = source.find('(', i + 2);
            if (open == std::string::npos) break;
            // The delimiter between the quote and the parenthesis is part of the end mark:
            // R"xy(...)xy" ends at )xy", so a plain quote inside the text does not end it.
            const std::string end = ")" + source.substr(i + 2, open - i - 2) + "\"";
            const auto close = source.find(end, open);
            if (close == std::string::npos) break;
            // The raw text is jumped over in one go, so its newlines have to be added here.
            line += static_cast<int>(std::count(source.begin() + static_cast<long>(i),
                                                source.begin() + static_cast<long>(close), '\n'));
            i = close + end.size() - 1;
            continue;
        }
        if (c == '\'') {
            // A character literal, or a digit separator (1'000).
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1])) && i + 1 < n &&
                std::isxdigit(static_cast<unsigned char>(source[i + 1]))) {
                continue;
            }
            // Skips the whole character literal, so that the quote in '"' does not open a string.
            // A backslash takes the next character with it, which carries the loop over '\''.
            ++i;
            while (i < n && source[i] != '\'' && source[i] != '\n') i += source[i] == '\\' ? 2 : 1;
            continue;
        }
        if (c == '"') {
            Literal lit{{}, line};
            ++i;
            while (i < n && source[i] != '"' && source[i] != '\n') {
                // The backslash and the character after it are taken together, so \" does not end
                // the literal. The backslash stays in the text, and codeNames later turns such
                // texts down.
                if (source[i] == '\\' && i + 1 < n) lit.text += source[i++];
                lit.text += source[i++];
            }
            out.literals.push_back(std::move(lit));
        }
    }
    return out;
}

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The arguments of the call whose "(" is at `open`, split at the commas
// outside brackets and literals; nothing when the call does not close.
std::optional<std::vector<std::string>> argumentsAt(const std::string& code, std::size_t open) {
    // For (a, g(b, c), "x,y") the result is three arguments: the commas inside g(...) and inside
    // the string do not split. Blanks around an argument are kept, so callers trim; an empty pair
    // of brackets gives one empty argument.
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '"' || c == '\'') {
            const char quote = c;
            current += c;
            // Copies the literal whole, with escapes in pairs, so brackets and commas inside it
            // touch neither the depth nor the split.
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\') current += code[i++];
                current += code[i];
            }
            current += quote;
            continue;
        }
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') {
            // At depth 0 a closing bracket is the one that matches the call's own "(".
            if (depth == 0) {
                args.push_back(current);
                return args;
            }
            --depth;
        }
        if (c == ',' && depth == 0) {
            args.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    return std::nullopt;
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

std::optional<long long> wholeNumber(std::string_view s) {
    // Twelve digits always fit a long long, so stoll below cannot overflow. A sign, a blank or a
    // decimal point gives nothing.
    if (s.empty() || s.size() > 12) return std::nullopt;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    return std::stoll(std::string(s));
}

// The values given to `name` by definitions in the code ("name = 64",
// "name{64}", "name = 64," in a list of constants).
std::set<long long> definitionsOf(const std::string& code, const std::string& name) {
    // A set, because the caller has to tell one value repeated in several places from values that
    // disagree.
    std::set<long long> values;
    for (auto at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        // Both neighbours are checked so that kFire is not found inside kFireBall or MkFire.
        if (at > 0 && isIdentifierChar(code[at - 1])) continue;
        std::size_t i = at + name.size();
        if (i < code.size() && isIdentifierChar(code[i])) continue;
        while (i < code.size() && code[i] == ' ') ++i;
        if (i >= code.size()) break;
        if (code[i] == '=') {
            // "name == 64" is a comparison and defines nothing.
            if (i + 1 < code.size() && code[i + 1] == '=') continue;
        } else if (code[i] != '{') {
            continue;
        }
        ++i;
        while (i < code.size() && code[i] == ' ') ++i;
        std::size_t digits = i;
        while (digits < code.size() && std::isdigit(static_cast<unsigned char>(code[digits]))) ++digits;
        if (digits == i) continue;
        std::size_t after = digits;
        while (after < code.size() && code[after] == ' ') ++after;
        // The number must be the whole value: "kA = 64;" counts, while "kA = 64 * 2;" is left out
        // because its value would need computing.
        if (after < code.size() && std::string_view(";,})").find(code[after]) != std::string_view::npos) {
            values.insert(std::stoll(code.substr(i, digits - i)));
        }
    }
    return values;
}

struct SourceFile {
    std::string name;      // relative to the root
    std::string folder;    // of the name, with its last '/'
    std::string stem;      // the name without its extension
    std::string fileName;  // the last part of the name
    Scanned scanned;
};

class Sources {
public:
    // Reads and scans every .cpp and .h below src and app once, up front; later lookups work on
    // the scanned text in memory.
    explicit Sources(const fs::path& root) {
        std::error_code ec;
        for (const char* top : {"src", "app"}) {
            for (fs::recursive_directory_iterator it(root / top, ec), end; !ec && it != end; it.increment(ec)) {
                const auto ext = it->path().extension();
                if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
                const std::string name = relativeName(it->path(), root);
                const auto slash = name.rfind('/');
                // "src/a/X.cpp" gives the folder "src/a/", the stem "src/a/X" and the file name
                // "X.cpp". X.h beside it has the same stem, which is how constant() pairs a header
                // with its source.
                files_.push_back({name, name.substr(0, slash + 1), name.substr(0, name.rfind('.')),
                                  name.substr(slash + 1), scan(readFile(it->path()))});
            }
            ec.clear();
        }
        // Sorted by name, so that what codeNames returns has a fixed order.
        std::sort(files_.begin(), files_.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    }

    const std::vector<SourceFile>& files() const { return files_; }

    // The value of a whole-number constant as the file that uses it sees it:
    // defined in the file, in its header or source, in the header of the
    // class that qualifies it, or in one of the files of its folder; nothing
    // when it is defined nowhere there, or with different values.
    std::optional<long long> constant(const SourceFile& user, const std::string& qualified) const {
        // "a::B::kC" splits into the name kC and the owner a::B, whose last part B is the class
        // looked for in B.h.
        const auto colons = qualified.rfind("::");
        const std::string name = colons == std::string::npos ? qualified : qualified.substr(colons + 2);
        const std::string owner = colons == std::string::npos ? std::string() : qualified.substr(0, colons);
        // Gathers the values from all files a stage picks. Nothing means that no definition was
        // found, which is different from finding several.
        const auto in = [&](auto&& pick) -> std::optional<std::set<long long>> {
            std::set<long long> values;
            for (const auto& f : files_) {
                if (pick(f)) values.merge(definitionsOf(f.scanned.code, name));
            }
            if (values.empty()) return std::nullopt;
            return values;
        };
        const std::string ownerClass = owner.substr(owner.rfind(':') == std::string::npos ? 0 : owner.rfind(':') + 1);
        // The first test compares addresses, so the user must be an element of files() and not a
        // copy.
        const std::vector<std::function<bool(const SourceFile&)>> stages = {
            [&](const SourceFile& f) { return &f == &user; },
            [&](const SourceFile& f) { return f.stem == user.stem; },
            [&](const SourceFile& f) { return !ownerClass.empty() && f.fileName == ownerClass + ".h"; },
            [&](const SourceFile& f) { return f.folder == user.folder; },
        };
        // Nearest scope first: the first stage that finds any definition decides. If its values
        // differ, the answer is nothing and the wider stages are not asked, since a guess could
        // check the wrong file.
        for (const auto& stage : stages) {
            if (auto values = in(stage)) {
                if (values->size() == 1) return *values->begin();
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<SourceFile> files_;
};

// A named constant, as the code names them: "kName" or "NAME", qualified or not.
bool isConstantName(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    const auto colons = s.rfind("::");
    const std::string last = colons == std::string::npos ? s : s.substr(colons + 2);
    // Needs a capital after the k, so kFire passes while a variable such as key does not.
    const bool kName = last.size() > 1 && last[0] == 'k' && std::isupper(static_cast<unsigned char>(last[1]));
    const bool capitals = std::all_of(last.begin(), last.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
    });
    if (!kName && !capitals) return false;
    // The rest of the text must be identifier characters and "::" pairs; this turns down
    // expressions such as "A + 1" or "A.B".
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (isIdentifierChar(s[i])) continue;
        if (s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

// How an effect call names its file: the position of the id among the
// arguments, that of the "new tool" flag (none: not taken), and the file.
struct EffectCall {
    const char* function;
    std::size_t idAt;
    std::optional<std::size_t> flagAt;
    std::string (*file)(int id, bool flag);
};

// An effect function that is not listed here goes unchecked, and a change to the parameter order
// of a listed one has to be carried over to its positions.
const std::vector<EffectCall>& effectCalls() {
    static const std::vector<EffectCall> calls = {
        {"playUIEffect", 1, 6, [](int id, bool flag) { return EffectManage::uiEffectPath(id, flag); }},
        {"playUIEffectForEver", 1, 6, [](int id, bool flag) { return EffectManage::uiEffectPath(id, flag); }},
        {"uiEffectPath", 0, 1, [](int id, bool flag) { return EffectManage::uiEffectPath(id, flag); }},
        {"playUIEffectEx", 1, std::nullopt, [](int id, bool) { return EffectManage::frameSheetPath(id); }},
        {"playUIEffectAnimation", 1, std::nullopt, [](int id, bool) { return EffectManage::frameSheetPath(id); }},
        {"playChenghaoEffectForEver", 1, std::nullopt, [](int id, bool) { return EffectManage::chenghaoPath(id); }},
        {"playJieZhiEffectForEver", 1, std::nullopt, [](int id, bool) { return EffectManage::jieZhiPath(id); }},
    };
    return calls;
}

// Finds each listed call in the blanked code and works out its file when the id is a number or a
// constant that can be resolved. Ids known only at run time are passed over.
void effectNames(const Sources& sources, const SourceFile& file, std::vector<Named>& out) {
    const std::string& code = file.scanned.code;
    for (const auto& call : effectCalls()) {
        const std::string fn = call.function;
        for (auto at = code.find(fn); at != std::string::npos; at = code.find(fn, at + 1)) {
            if (at > 0 && isIdentifierChar(code[at - 1])) continue;
            std::size_t open = at + fn.size();
            while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
            // This also separates playUIEffect from playUIEffectEx: after the shorter name comes
            // an E and no bracket.
            if (open >= code.size() || code[open] != '(') continue;
            const auto args = argumentsAt(code, open);
            // Calls with too few arguments are passed over. A declaration falls out further down,
            // because "int id" is neither a number nor a constant name.
            if (!args || args->size() <= call.idAt) continue;
            const std::string idText = trimmed((*args)[call.idAt]);
            std::optional<long long> id = wholeNumber(idText);
            if (!id && isConstantName(idText)) id = sources.constant(file, idText);
            if (!id) continue;
            // A call that leaves the flag out counts as false.
            bool flag = false;
            if (call.flagAt && args->size() > *call.flagAt) {
                const std::string flagText = trimmed((*args)[*call.flagAt]);
                // A flag given as a variable or expression could mean either file, so the call is
                // dropped.
                if (flagText != "true" && flagText != "false") continue;
                flag = flagText == "true";
            }
            // Works because scan keeps the newlines of comments: the count in the blanked code is
            // the line in the file.
            const int line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n'));
            out.push_back({call.file(static_cast<int>(*id), flag), fmt::format("{}:{}", file.name, line)});
        }
    }
}

}  // namespace

// Returns three lists: fixed names, names with placeholders, and the files of effect calls. The
// first two come from string literals, the last from the arguments of calls.
CodeNames codeNames(const fs::path& root) {
    CodeNames out;
    // The folders on disk decide what looks like a resource name, so a literal whose first folder
    // does not exist is not taken as a name, unless it begins with "res/".
    std::set<std::string> resFolders, uiFolders;
    for (const auto& [dir, into] : {std::pair{root / "res", &resFolders}, std::pair{root / "res/ui", &uiFolders}}) {
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_directory()) into->insert(it->path().filename().string());
        }
    }
    // Given a folder res/ui/shop, "shop/main" is a layout name, while "shop/" only names a folder.
    // Log texts drop out by their blanks, and other words with slashes by their first folder.
    const auto names = [&](const std::string& text) {
        if (text.find(' ') != std::string::npos || text.find('\\') != std::string::npos) return false;
        const std::string ext = extensionOf(text);
        if (startsWith(text, "res/")) return !ext.empty();
        const std::string first = firstFolder(text);
        // A layout path, with its extension or (a folder of res/ui/ first) without.
        if (isLayoutExtension(ext) || ext.empty()) return uiFolders.count(first) > 0 && !endsWith(text, "/");
        static const std::set<std::string, std::less<>> kExtensions = {"png", "jpg", "jpeg", "plist", "mp3",
                                                                        "wav", "ogg", "json", "ttf"};
        return kExtensions.count(ext) > 0 && resFolders.count(first) > 0;
    };
    const Sources sources(root);
    for (const auto& file : sources.files()) {
        for (const auto& lit : file.scanned.literals) {
            if (!names(lit.text)) continue;
            Named named{lit.text, fmt::format("{}:{}", file.name, lit.line)};
            // Names with placeholders cannot be looked up as files, so they go to their own list
            // for missingFamilies.
            const bool pattern = lit.text.find('{') != std::string::npos || lit.text.find("%d") != std::string::npos ||
                                 lit.text.find("%s") != std::string::npos;
            (pattern ? out.patterns : out.names).push_back(std::move(named));
        }
        effectNames(sources, file, out.effects);
    }
    return out;
}

// ---- the tables ----

namespace {

// Splits a table into rows, each with a key for the report. The pointers lead into doc, which must
// outlive the result.
std::vector<std::pair<std::string, const json*>> rowsOf(const json& doc) {
    std::vector<std::pair<std::string, const json*>> rows;
    if (doc.is_array()) {
        for (std::size_t i = 0; i < doc.size(); ++i) {
            if (!doc[i].is_object()) continue;
            const auto& row = doc[i];
            // Rows without a usable id are named by their place in the array, and entries that are
            // no objects still count: the row after one at [0] is [1].
            std::string key = fmt::format("[{}]", i);
            if (row.contains("id") && (row["id"].is_number_integer() || row["id"].is_string())) {
                key = row["id"].is_string() ? row["id"].get<std::string>() : std::to_string(row["id"].get<long long>());
            }
            rows.emplace_back(key, &row);
        }
        return rows;
    }
    if (!doc.is_object() || doc.empty()) return rows;
    // An object of rows by key, or a table that is one record.
    for (const auto& [key, value] : doc.items()) {
        // One plain value is enough to make the whole object a single record with an empty key:
        // {"icon": 5, "pos": {}} is one row, {"1": {}, "2": {}} is two.
        if (!value.is_object()) return {{"", &doc}};
    }
    for (const auto& [key, value] : doc.items()) rows.emplace_back(key, &value);
    return rows;
}

// Gives numbers and strings as text and opens nested arrays: [3, ["a", ""]] gives "3" and "a".
// Fractions, booleans, null and objects give nothing.
void valuesOf(const json& value, std::vector<std::string>& out) {
    if (value.is_number_integer()) out.push_back(std::to_string(value.get<long long>()));
    if (value.is_string() && !value.get<std::string>().empty()) out.push_back(value.get<std::string>());
    if (value.is_array()) {
        for (const auto& v : value) valuesOf(v, out);
    }
}

// The values of `key` in every object at any depth.
void deepValuesOf(const json& node, const std::string& key, std::vector<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [k, v] : node.items()) {
            if (k == key) valuesOf(v, out);
            // Descends into the value of a matching key as well; valuesOf does not enter objects,
            // so nothing is taken twice.
            if (v.is_structured()) deepValuesOf(v, key, out);
        }
    } else if (node.is_array()) {
        for (const auto& v : node) deepValuesOf(v, key, out);
    }
}

bool globMatches(std::string_view glob, std::string_view name) {
    if (glob.empty()) return name.empty();
    if (glob.front() == '*') {
        // The star tries every length, including none: "item*.json" fits "item2.json" once the
        // star has taken "2", and also fits "item.json". Other characters stand for themselves.
        for (std::size_t skip = 0; skip <= name.size(); ++skip) {
            if (globMatches(glob.substr(1), name.substr(skip))) return true;
        }
        return false;
    }
    return !name.empty() && glob.front() == name.front() && globMatches(glob.substr(1), name.substr(1));
}

}  // namespace

// Fills each column's pattern with the values found in its tables. With the pattern
// "icon/item/{}.png" a cell of 12 becomes "icon/item/12.png".
std::vector<Named> tableNames(const fs::path& root, const std::vector<Column>& columns) {
    std::vector<Named> out;
    const fs::path tables = root / "res/data";
    for (const auto& column : columns) {
        std::vector<fs::path> files;
        // The wildcard works in the file name only; the folder part is taken literally and its
        // subfolders are not searched.
        const fs::path folder = tables / fs::path(column.tables).parent_path();
        const std::string fileGlob = fs::path(column.tables).filename().string();
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->is_regular_file() && globMatches(fileGlob, it->path().filename().string())) {
                files.push_back(it->path());
            }
        }
        std::sort(files.begin(), files.end());
        if (files.empty()) {
            // A column whose table is not there is reported as a name that does not ship, so a
            // renamed table cannot silently switch its check off.
            out.push_back({"res/data/" + column.tables, "the table of the column " + column.column});
            continue;
        }
        // "**.icon" collects the key icon at any depth, without splitting the table into rows.
        const bool deep = column.column.rfind("**.", 0) == 0;
        // "reward.icon" gives the key reward and the sub key icon; without a dot the whole text is
        // the key and sub stays empty.
        const auto dot = column.column.find('.');
        const std::string key = column.column.substr(0, dot);
        const std::string sub = dot == std::string::npos ? std::string() : column.column.substr(dot + 1);
        for (const auto& path : files) {
            const auto doc = readJson(path);
            if (!doc) {
                // The added ending makes a name different from the table's own, which does exist
                // and would otherwise pass as shipped.
                out.push_back({relativeName(path, root) + ".unreadable", relativeName(path, root)});
                continue;
            }
            // Rows play no part in this branch, so neither the where condition nor exceptValues is
            // applied.
            if (deep) {
                std::vector<std::string> values;
                deepValuesOf(*doc, column.column.substr(3), values);
                for (const auto& value : values) {
                    out.push_back({fmt::format(fmt::runtime(column.pattern), value),
                                   fmt::format("{}: {} = {}", relativeName(path, root), column.column, value)});
                }
                continue;
            }
            for (const auto& [rowKey, row] : rowsOf(*doc)) {
                if (!column.whereKey.empty()) {
                    const auto& values = column.whereValues;
                    const bool holds = row->contains(column.whereKey) &&
                                       (*row)[column.whereKey].is_number_integer() &&
                                       std::find(values.begin(), values.end(),
                                                 (*row)[column.whereKey].get<long long>()) != values.end();
                    // Skips the row when the condition and whereNot agree. With the values {1, 2}
                    // and whereNot false, a row of 3 is skipped; with whereNot true it stays, as
                    // does a row that lacks the key.
                    if (holds == column.whereNot) continue;
                }
                if (!row->contains(key)) continue;
                std::vector<std::string> values;
                const json& cell = (*row)[key];
                if (sub.empty()) {
                    valuesOf(cell, values);
                } else {
                    const auto take = [&](const json& record) {
                        if (record.is_object() && record.contains(sub)) valuesOf(record[sub], values);
                    };
                    // The cell may hold one record or a list of records; the sub key is read from
                    // each record that has it.
                    if (cell.is_array()) {
                        for (const auto& record : cell) take(record);
                    } else {
                        take(cell);
                    }
                }
                for (const auto& value : values) {
                    // Compared as numbers, so the string "0" and the number 0 are both left out
                    // when exceptValues holds 0. Text that is no whole number is always kept.
                    const auto whole = wholeNumber(value);
                    if (whole && std::find(column.exceptValues.begin(), column.exceptValues.end(), *whole) !=
                                     column.exceptValues.end()) {
                        continue;
                    }
                    // fmt::runtime is needed because the pattern is data and cannot be checked at
                    // compile time; a malformed one throws. The value is always passed as a
                    // string, so number formats such as {:d} do not work in a pattern.
                    out.push_back({fmt::format(fmt::runtime(column.pattern), value),
                                   fmt::format("{}: {}{} = {}", relativeName(path, root),
                                               rowKey.empty() ? "" : rowKey + ".", column.column, value)});
                }
            }
        }
    }
    return out;
}

}  // namespace namedres
