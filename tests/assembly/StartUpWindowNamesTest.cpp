// Every window name the client can open has a class after the real start-up,
// and a name left to the stand-in window is one docs/stand-ins.md lists: a
// name without a class shows the player nothing but a refusal, a stand-in
// nobody listed is a feature nobody knows is missing. This program runs
// without the test main that installs the features, so what the start-up
// leaves out stays out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "common/ui/StandInWin.h"
#include "common/ui/UIManager.h"
#include "tests/assembly/WindowNames.h"
#include "tests/state/StateTest.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names the scan takes that no code opens, each with what it is.
const std::map<std::string, std::string> kNotOpened = {
    {"crossServerJJCWin", "the class of a page of the cross-server hall, named in its tab table"},
    {"jinglianWin", "the class of the refine page of the equipment window, named in its page table"},
    {"ronglianWin", "the class of the smelting page of the bag window"},
    {"teamFbDataWin", "closed with the dungeon side windows; the team dungeons lie outside the client"},
    {"tipsWin", "the guide's name for the item tips it points into; the guide opens no window by it"},
    {"wonderfulActivity", "an event container the pages refresh when it is open; nothing of the client opens it"},
};

// Literals of the sources that are a window name but name something else,
// each with the file and what it is.
const std::map<std::pair<std::string, std::string>, std::string> kNotWindowNames = {
    {{"src/gamecore/systems/caishenjubao/model/caiShenJuBaoModel.h", "caiShenJuBao"},
     "the first-time key of the gold return's red dot"},
    {{"src/gamecore/systems/linglonghuanjing/view/tiangeduobaoWin.h", "tiangeduobaoWin"},
     "the do-not-ask-again key of the pavilion hunt's buy question"},
    {{"src/gamecore/systems/mysterystore/model/MysteryStoreModel.cpp", "MysteryStore"},
     "the do-not-ask-again key of the mystery store's buy question"},
    {{"src/gamecore/systems/mysterystore/model/MysteryStoreModel.cpp", "MysteryLimitBuy"},
     "the do-not-ask-again key of the limited store's buy question"},
    {{"src/gamecore/systems/fabaoMagic/fabaoMagicFeature.cpp", "fabaoMagic"}, "the feature's name"},
    {{"src/gamecore/systems/chongzhihaoli/chongzhihaoliFeature.cpp", "chongzhihaoli"}, "the feature's name"},
    {{"src/gamecore/systems/jingyanyu/jingyanyuFeature.cpp", "jingyanyu"}, "the feature's name"},
};

constexpr const char* kNameList = windownames::kWindowNameList;

class StartUpWindowNames : public statetest::StateTest {};

TEST_F(StartUpWindowNames, EveryNameTheClientCanOpenHasAClass) {
    const fs::path root = fs::current_path();
    ASSERT_TRUE(fs::is_directory(root / "src")) << "the tests run from the project root";
    bootToLogin();

    windownames::Uses names = windownames::inSources(root);
    for (auto& [name, where] : windownames::inGuide(readFile(root / "res/data/instruction/instructions_config.json"),
                                                    "res/data/instruction/instructions_config.json")) {
        names.emplace(name, where);
    }
    ASSERT_GT(names.size(), 100u) << "the scan found almost nothing: is the tree where the test runs?";
    const std::set<std::string> listed = windownames::listedStandIns(readFile(root / "docs/stand-ins.md"));

    for (const auto& [name, where] : names) {
        if (kNotOpened.count(name)) {
            EXPECT_FALSE(ui().isRegistered(name)) << name << " has a class now: take it off the list of names not opened";
            continue;
        }
        if (!ui().isRegistered(name)) {
            ADD_FAILURE() << "\"" << name << "\" (" << where << ") has no window class";
        } else if (StandInWin::isStandIn(name) && !listed.count(name)) {
            ADD_FAILURE() << "\"" << name << "\" (" << where
                          << ") opens the stand-in window but docs/stand-ins.md does not list it";
        }
    }
    // Every stand-in of the table is listed, and every listed one is a stand-in.
    for (const std::string& name : ui().registeredNames()) {
        if (StandInWin::isStandIn(name)) {
            EXPECT_TRUE(listed.count(name)) << name << " is an unlisted stand-in";
        }
    }
    for (const std::string& name : listed) {
        EXPECT_TRUE(StandInWin::isStandIn(name)) << name << " is listed as a stand-in but is not one";
    }
}

}  // namespace

namespace {

// A window name is written once, in the list of names; every window class,
// table and opener takes it from there, so renaming a window cannot leave an
// opener behind that opens nothing.
TEST_F(StartUpWindowNames, EveryWindowNameIsWrittenOnceInTheListOfNames) {
    const fs::path root = fs::current_path();
    ASSERT_TRUE(fs::is_directory(root / "src")) << "the tests run from the project root";
    bootToLogin();

    const windownames::Uses declared = windownames::declaredNames(readFile(root / kNameList), kNameList);
    ASSERT_GT(declared.size(), 100u) << "the list of names declares almost nothing: has its form changed?";
    std::set<std::string> names;
    for (const auto& [name, where] : declared) {
        names.insert(name);
        if (where.find("differs") != std::string::npos) ADD_FAILURE() << where << ": \"" << name << "\"";
        if (!ui().isRegistered(name) && !kNotOpened.count(name)) {
            ADD_FAILURE() << "\"" << name << "\" (" << where << ") is the name of no window";
        }
    }
    for (const std::string& name : ui().registeredNames()) {
        names.insert(name);
        EXPECT_TRUE(declared.count(name)) << "\"" << name << "\" is registered but " << kNameList << " does not declare it";
    }

    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string where = fs::relative(entry.path(), root).generic_string();
        if (where == kNameList) continue;
        for (const std::string& copy : windownames::copiesOf(readFile(entry.path()), where, names)) {
            const std::size_t open = copy.find('"');
            const std::string name = copy.substr(open + 1, copy.size() - open - 2);
            if (kNotWindowNames.count({where, name})) continue;
            ADD_FAILURE() << copy << " writes a window name again: take it from winnames (" << kNameList << ")";
        }
    }
}

}  // namespace
