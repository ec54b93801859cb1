// Where the development server finds the client's tables, and the tables it
// cannot serve without.
//
// The server reads the client's shipped tables (res/data/config/...) below
// the client's resource root (ResourcePaths), the folder that holds res/:
// its own readers through readTable here, the client's table classes it
// leans on (items, mall, welfare ...) through their own accessors. The
// program sets the root before it starts the server: the folder named by
// `--res` (the res/ folder itself or the folder that holds it), else the
// first folder at or above the program's own folder that holds res/, so that
// it serves the same world wherever it is started. Tests running a server
// in process keep the root they have (the working folder, or an overlay).
//
// checkTables() reads every table of neededTables() once; the program stops
// with its error (naming the file) rather than serve a world with features
// missing.
//
// Test and development tooling only.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace devserver {

// The running program's own file (/proc/self/exe); empty when it cannot be read.
std::filesystem::path programFile();

// The first folder at or above `start` that holds res/data/config; nothing
// when no folder up to the file system's root does.
std::optional<std::filesystem::path> resourceRootAbove(const std::filesystem::path& start);

// The root for the folder named on the command line: the folder itself when
// it holds res/, its parent when it is a folder named res. Throws
// std::runtime_error naming the folder otherwise.
std::filesystem::path resourceRootOf(const std::filesystem::path& folder);

// The root the program uses: resourceRootOf(option) when an option is
// given, else the one above the program's own folder. Throws
// std::runtime_error saying where it looked when there is none.
std::filesystem::path chooseResourceRoot(const std::optional<std::filesystem::path>& option);

// The full path of a table given below the resource root
// ("res/data/config/main/sysopenConf.json").
std::filesystem::path tablePath(std::string_view relative);

// The parsed table; a discarded value when it cannot be read or is not JSON.
nlohmann::json readTable(std::string_view relative);

struct NeededTable {
    std::string file;    // below the resource root
    std::string usedBy;  // what of the world reads it ("the marriage ring")
};
// Every table that a feature of the world needs: the server's own and the
// client's tables that its answers are made of.
std::span<const NeededTable> neededTables();

// Throws std::runtime_error for the first needed table that cannot be read
// or is not JSON: "cannot read the table <file> (<full path>: <why>): the
// world needs it for <usedBy>".
void checkTables();

}  // namespace devserver
