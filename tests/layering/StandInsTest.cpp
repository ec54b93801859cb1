// The stand-in inventory and the markers of the stand-in headers agree: on
// the tree, and on a small tree that shows each disagreement caught.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StandIns.h"
#include "tests/native/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A file of the small tree, with its folders.
void put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Needs the folder to exist, hence the line above.
    nativetest::writeAll(path.string(), text);
}

// Runs the whole check on one tree and one document. The order is fixed: problems of the markers,
// problems of the rows, then the disagreements between the valid entries of both. The expected
// list further down depends on it.
std::vector<std::string> problemsOf(const fs::path& root, const std::string& doc) {
    const auto markers = standins::markersUnder(root);
    const auto rows = standins::rowsOf(doc);
    std::vector<std::string> all = markers.problems;
    all.insert(all.end(), rows.problems.begin(), rows.problems.end());
    for (auto& d : standins::disagreements(markers.entries, rows.entries)) all.push_back(d);
    return all;
}

TEST(StandIns, TheMarkersAndTheInventoryAgree) {
    const fs::path root = fs::current_path();
    // Stops when the test is not started from the project root, before the document is read.
    ASSERT_TRUE(fs::is_regular_file(root / "docs/stand-ins.md")) << "the tests run from the project root";
    const std::string doc = nativetest::readAll((root / "docs/stand-ins.md").string());
    // Guards against a table that no longer parses. If few or no rows were recognised, the
    // comparison would blame the headers for a fault in the table's form.
    EXPECT_GT(standins::rowsOf(doc).entries.size(), 100u) << "the table was not read";
    for (const auto& p : problemsOf(root, doc)) ADD_FAILURE() << p;
}

TEST(StandIns, EachDisagreementIsNamedWithItsPlace) {
    nativetest::TempDir dir;
    const fs::path root = dir.path();
    const std::string head = "// A stand-in.\n";
    put(root / "src/gamecore/systems/a/AModel.h", head + "// stand-in: 28\n#pragma once\n");
    put(root / "src/outside/BModel.h", head + "// stand-in: outside\n#pragma once\n");
    put(root / "src/gamecore/systems/c/CModel.h", head + "// stand-in: 23\n#pragma once\n");
    put(root / "src/outside/Built.h", "// Built.\n#pragma once\n");
    put(root / "src/outside/Twice.h", "// stand-in: outside\n// stand-in: outside\n#pragma once\n");
    // Malformed, so it gives a problem but no entry, and no message about a missing row follows.
    put(root / "src/outside/Odd.h", "// stand-in: later\n#pragma once\n");
    const std::string doc =
        "# Stand-ins\n"
        "| file | classes | completed by | today |\n"
        "|---|---|---|---|\n"
        "| gamecore/systems/a/AModel.h | `AModel` | 28 Small growth systems | records |\n"  // line 4: agrees
        "| gamecore/systems/c/CModel.h | `CModel` | 24 Arenas | records |\n"                // line 5: other subsystem
        "| outside/Built.h | `Built` | outside | nothing |\n"                               // line 6: no marker
        "| outside/Twice.h | `Twice` | outside | nothing |\n"                               // line 7
        "| outside/Gone.h | `Gone` | outside | nothing |\n"                                 // line 8: no such header
        "| outside/Gone.h | `Gone` | outside | nothing |\n"                                 // line 9: again
        "| outside/Nameless.h | `Nameless` | soon | nothing |\n";                           // line 10
    // Within the marker messages the order is that of the sorted paths: Odd before Twice, and
    // gamecore before outside. The row messages follow the lines of the document.
    const std::vector<std::string> expected = {
        "src/outside/Odd.h:1: a marker is \"// stand-in: <number>\" or \"// stand-in: outside\": // stand-in: later",
        "src/outside/Twice.h:2: a second marker",
        "docs/stand-ins.md:9: outside/Gone.h is listed again (first on line 8)",
        "docs/stand-ins.md:10: outside/Nameless.h names no subsystem (a number or outside): soon",
        "src/gamecore/systems/c/CModel.h:2: the marker names 23, docs/stand-ins.md:5 names 24",
        "src/outside/BModel.h:2: a stand-in marker (outside) without a line in docs/stand-ins.md",
        "docs/stand-ins.md:6: outside/Built.h is listed but carries no stand-in marker (or does not exist)",
        "docs/stand-ins.md:8: outside/Gone.h is listed but carries no stand-in marker (or does not exist)",
    };
    EXPECT_EQ(problemsOf(root, doc), expected);
}

TEST(StandIns, OnlyTableRowsOfHeadersCount) {
    // The first line contains bars but does not begin with one, so it is no row, and Notes.md
    // fails on its ending. What remains is the last line.
    const auto rows = standins::rowsOf(
        "Text naming outside/Team.h | outside | in a sentence.\n"
        "| file | classes | completed by | today |\n"
        "|---|---|---|---|\n"
        "| outside/Notes.md | - | outside | not a header |\n"
        "| gamecore/systems/x/X.h | `X` | 9 Main HUD and map | a row |\n");
    ASSERT_EQ(rows.entries.size(), 1u);
    EXPECT_EQ(rows.entries[0].header, "gamecore/systems/x/X.h");
    EXPECT_EQ(rows.entries[0].subsystem, "9");
    EXPECT_EQ(rows.entries[0].line, 5);
    // Lines that are no header rows are skipped silently; they must not turn up as problems
    // either.
    EXPECT_TRUE(rows.problems.empty());
}

}  // namespace
