// The shipped art is what its scripts draw: the treasure window's script
// (its pictures, the skill-name pictures among them) and the packer of the
// shared sprite sheets, run over a copy of res/ui, leave every file of the
// copy as it is shipped. A picture changed without its sheet packed again,
// or a sheet packed from pictures its script no longer draws, fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/native/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files under `copy` that differ from (or are not in) `shipped`.
std::vector<std::string> changedFiles(const fs::path& copy, const fs::path& shipped) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), copy);
        const fs::path original = shipped / relative;
        if (relative.extension() == ".pyc" || relative.string().find("__pycache__") != std::string::npos) continue;
        if (!fs::exists(original) || bytesOf(entry.path()) != bytesOf(original)) out.push_back(relative.string());
    }
    return out;
}

TEST(ArtSheets, TheTreasurePicturesAndTheSharedSheetsAreWhatTheirScriptsDraw) {
    const fs::path source = fs::current_path();
    ASSERT_TRUE(fs::exists(source / "res/ui/make_sheets.py")) << "run from the source folder";
    nativetest::TempDir dir;
    fs::create_directories(dir.path() / "res");
    fs::copy(source / "res/ui", dir.path() / "res/ui", fs::copy_options::recursive);

    // As the scripts say they are run: from the root, the sheets last.
    const std::string run = "cd '" + dir.path().string() + "' && PYTHONDONTWRITEBYTECODE=1 python3 " +
                            "res/ui/fabao/make_layouts.py && PYTHONDONTWRITEBYTECODE=1 python3 res/ui/make_sheets.py";
    ASSERT_EQ(std::system(run.c_str()), 0) << run;

    const auto changed = changedFiles(dir.path() / "res/ui", source / "res/ui");
    std::string list;
    for (const auto& name : changed) list += "\n  res/ui/" + name;
    EXPECT_TRUE(changed.empty()) << "out of step with their scripts (run them and commit what they write):" << list;
}

}  // namespace
