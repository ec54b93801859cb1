#include "StandIns.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace standins {

namespace {

// Matched against the whole trimmed line, so words after the number make a marker malformed. The
// group holds the subsystem.
const std::regex kMarker(R"(^// stand-in: (\d+|outside)$)");
// Takes the leading number or "outside" and lets text follow: "28 Small growth systems" gives
// "28". The word boundary refuses "28th" and "outsider".
const std::regex kSubsystem(R"(^(\d+|outside)\b.*)");

// Also drops a carriage return, so files with Windows line ends read the same.
std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Returns no cells for a line that is not enclosed in bars, which is how prose is told from a
// table row.
std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::string inner = trim(row);
    if (inner.size() < 2 || inner.front() != '|' || inner.back() != '|') return cells;
    inner = inner.substr(1, inner.size() - 2);
    std::stringstream in(inner);
    for (std::string cell; std::getline(in, cell, '|');) cells.push_back(trim(cell));
    return cells;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Found markersUnder(const fs::path& root) {
    Found found;
    std::vector<fs::path> headers;
    for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
        if (e.is_regular_file() && e.path().extension() == ".h") headers.push_back(e.path());
    }
    // Directory iteration has no fixed order; sorting makes the messages come out the same on
    // every run.
    std::sort(headers.begin(), headers.end());
    for (const auto& path : headers) {
        const std::string header = path.lexically_relative(root / "src").generic_string();
        std::ifstream in(path);
        int number = 0;
        int seen = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            // The marker has to start in the first column. An indented one is passed over, not
            // reported as malformed.
            if (line.rfind("// stand-in:", 0) != 0) continue;
            std::smatch m;
            const std::string text = trim(line);
            if (!std::regex_match(text, m, kMarker)) {
                found.problems.push_back(
                    "src/" + header + ":" + std::to_string(number) +
                    ": a marker is \"// stand-in: <number>\" or \"// stand-in: outside\": " + text);
                continue;
            }
            // Counts well-formed markers only, so the first valid one gives the entry even after a
            // malformed line.
            if (++seen > 1) {
                found.problems.push_back("src/" + header + ":" + std::to_string(number) + ": a second marker");
                continue;
            }
            found.entries.push_back({header, m[1].str(), number});
        }
    }
    return found;
}

Found rowsOf(const std::string& markdown) {
    Found found;
    std::map<std::string, int> rowOf;
    std::stringstream in(markdown);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const auto cells = cellsOf(line);
        // Drops the heading and the dashes of the table too, since their first cell does not end
        // in ".h".
        if (cells.size() < 3 || !endsWith(cells[0], ".h")) continue;
        const std::string where = "docs/stand-ins.md:" + std::to_string(number) + ": ";
        std::smatch m;
        if (!std::regex_match(cells[2], m, kSubsystem)) {
            found.problems.push_back(where + cells[0] + " names no subsystem (a number or outside): " + cells[2]);
            continue;
        }
        // The first row of a header stays in force, and its line number is kept for the message
        // about the repeat.
        if (const auto [it, fresh] = rowOf.emplace(cells[0], number); !fresh) {
            found.problems.push_back(where + cells[0] + " is listed again (first on line " +
                                     std::to_string(it->second) + ")");
            continue;
        }
        found.entries.push_back({cells[0], m[1].str(), number});
    }
    return found;
}

std::vector<std::string> disagreements(const std::vector<Entry>& markers, const std::vector<Entry>& rows) {
    std::vector<std::string> out;
    std::map<std::string, const Entry*> rowOf;
    // The maps point into the vectors passed in, which outlive them. For a repeated header emplace
    // keeps the first entry.
    for (const Entry& r : rows) rowOf.emplace(r.header, &r);
    std::map<std::string, const Entry*> markerOf;
    for (const Entry& m : markers) markerOf.emplace(m.header, &m);
    for (const Entry& m : markers) {
        const std::string where = "src/" + m.header + ":" + std::to_string(m.line) + ": ";
        const auto row = rowOf.find(m.header);
        if (row == rowOf.end()) {
            out.push_back(where + "a stand-in marker (" + m.subsystem + ") without a line in docs/stand-ins.md");
        } else if (row->second->subsystem != m.subsystem) {
            out.push_back(where + "the marker names " + m.subsystem + ", docs/stand-ins.md:" +
                          std::to_string(row->second->line) + " names " + row->second->subsystem);
        }
    }
    for (const Entry& r : rows) {
        // The marker map is asked by path alone: a row whose marker names another subsystem was
        // already reported in the loop above.
        if (markerOf.count(r.header) == 0) {
            out.push_back("docs/stand-ins.md:" + std::to_string(r.line) + ": " + r.header +
                          " is listed but carries no stand-in marker (or does not exist)");
        }
    }
    return out;
}

}  // namespace standins
