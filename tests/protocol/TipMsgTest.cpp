// The system-tip table: the shipped file and its rows, and what a broken file
// or row leaves behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/ResourcePaths.h"
#include "gamecore/protocol/TemplateFormat.h"
#include "gamecore/protocol/TipMsg.h"
#include "native/system/SystemHelpers.h"

namespace {

namespace fs = std::filesystem;

// Guards two pieces of state shared across tests, the resource root and the tip table. A test may
// change both freely, because teardown puts the root back and empties the table.
class TipMsgTest : public ::testing::Test {
protected:
    void SetUp() override { savedRoot_ = ResourcePaths::root(); }
    void TearDown() override {
        ResourcePaths::setRoot(savedRoot_);
        TipMsg::clear();
        // tempRoot_ stays empty in tests that never call useRoot, and then there is nothing to
        // remove.
        if (!tempRoot_.empty()) fs::remove_all(tempRoot_);
    }

    // A resource root of its own; with `content`, the tip table holds it.
    void useRoot(const char* content) {
        static std::atomic<int> serial{0};
        // The process id keeps test programs running at the same time apart, and the serial
        // separates calls within one process.
        tempRoot_ =
            fs::temp_directory_path() / ("rpg_tips_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(tempRoot_ / "res/data/config/chat");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before load() opens the file. With a null content the folder exists but the file does
        // not, which is the "no file" case.
        if (content != nullptr) std::ofstream(tempRoot_ / std::string(TipMsg::kFile)) << content;
        ResourcePaths::setRoot(tempRoot_);
    }

private:
    fs::path savedRoot_;
    fs::path tempRoot_;
};

// One sample value per argument letter.
std::vector<Value> valuesFor(const std::string& letters) {
    std::vector<Value> values;
    for (const char letter : letters) {
        if (letter == 's') values.emplace_back("样例");
        if (letter == 'd') values.emplace_back(12);
        // Stops at the first letter other than s or d, so "sdxs" gives two values. If the template
        // needs more, formatTemplate throws and the test reports that row.
        if (letter != 's' && letter != 'd') break;
    }
    return values;
}

TEST_F(TipMsgTest, EveryShippedTipFormatsWithValuesOfItsLetters) {
    // useRoot is not called here, so this reads the shipped table from the normal resource root.
    ASSERT_TRUE(TipMsg::load());
    const auto path = ResourcePaths::resolve(TipMsg::kFile);
    ASSERT_TRUE(path);
    std::ifstream in(*path);
    // Parses the file a second time, independently of TipMsg, so that a row the loader left out
    // shows up as a difference in size or a failed find.
    const nlohmann::json doc = nlohmann::json::parse(in);
    ASSERT_TRUE(doc.is_object());
    EXPECT_EQ(TipMsg::size(), doc.size()) << "every row of the file is taken";
    for (const auto& [key, value] : doc.items()) {
        SCOPED_TRACE(key);
        const TipMsgRow* row = TipMsg::find(std::stoi(key));
        ASSERT_NE(row, nullptr);
        // Checks that the letters agree with the template: too few values or one of the wrong kind
        // throws. Letters beyond what the template uses go unnoticed, because surplus values are
        // ignored.
        EXPECT_NO_THROW(formatTemplate(row->text, valuesFor(row->letters)));
    }
    // The tips other parts of the client name by id.
    for (const std::int32_t id : {100200050, 109400049, 112800001, 116400007, 200030}) {
        EXPECT_NE(TipMsg::find(id), nullptr) << id;
    }
    // The three tips of too few ingots say so, and not of bound ingots.
    for (const std::int32_t id : {100200050, 109400049, 112800001}) {
        const std::string& text = TipMsg::find(id)->text;
        EXPECT_NE(text.find("元宝不足"), std::string::npos) << id;
        // Needed besides the line above, because "绑定元宝不足" contains "元宝不足" and would pass the first
        // search.
        EXPECT_EQ(text.find("绑定元宝不足"), std::string::npos) << id;
    }
}

TEST_F(TipMsgTest, RowsKeepTheirChannelAndKind) {
    // Covers the optional third and fourth entries: given, absent, and null. Ids may be negative.
    ASSERT_TRUE(TipMsg::loadFromJson(R"({"1": ["a%s", "s", 5, 3], "2": ["b", ""], "3": ["c", "", null, null],
                                         "-4": ["d", "dd", 0]})",
                                     "test"));
    ASSERT_EQ(TipMsg::size(), 4u);
    const TipMsgRow* one = TipMsg::find(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->text, "a%s");
    EXPECT_EQ(one->letters, "s");
    EXPECT_EQ(one->channel, 5);
    EXPECT_EQ(one->kind, 3);
    EXPECT_EQ(TipMsg::find(2)->channel, std::nullopt);
    EXPECT_EQ(TipMsg::find(2)->kind, 0);
    EXPECT_EQ(TipMsg::find(3)->channel, std::nullopt);
    // Channel 0 is a real value and must stay distinct from no channel, which is nullopt for both
    // an absent and a null entry. The kind makes no such difference: when absent it is 0.
    EXPECT_EQ(TipMsg::find(-4)->channel, 0);
    EXPECT_EQ(TipMsg::find(5), nullptr);
}

TEST_F(TipMsgTest, ARowOfAnotherShapeIsLoggedAndLeftOut) {
    struct Bad {
        const char* entry;
        const char* log;
    };
    // 99999999999 is all digits but exceeds the 32-bit maximum of 2147483647, so it is refused
    // like "x1". An array of one entry gets the same message as a value that is no array.
    const std::vector<Bad> bad = {
        {R"("x1": ["t", ""])", "no tip id: x1"},
        {R"("99999999999": ["t", ""])", "no tip id: 99999999999"},
        {R"("7": "t")", "not an array"},
        {R"("7": ["t"])", "not an array"},
        {R"("7": [1, "d"])", "no text template"},
        {R"("7": ["t", 1])", "no argument letters"},
        {R"("7": ["t", "", "5"])", "display channel"},
        {R"("7": ["t", "", 5, 1.5])", "kind"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.entry);
        native::ScopedLogCapture log;
        // The good row with id 1 stands beside the bad one. Loading still returns true with a size
        // of 1, so a bad row costs only itself and not the table.
        const std::string json = std::string(R"({"1": ["好", ""], )") + b.entry + "}";
        EXPECT_TRUE(TipMsg::loadFromJson(json, "test"));
        EXPECT_EQ(TipMsg::size(), 1u);
        EXPECT_NE(TipMsg::find(1), nullptr);
        EXPECT_TRUE(log.contains(b.log)) << log.text();
    }
}

TEST_F(TipMsgTest, AMissingOrBrokenFileLeavesTheTableEmpty) {
    struct Case {
        const char* name;
        const char* content;  // none: no file
        const char* log;
    };
    const std::vector<Case> cases = {
        {"no file", nullptr, "TipMsg: cannot open"},
        {"no JSON", "{\"1\": [", "is not a JSON object"},
        {"a JSON array", "[[\"t\", \"\"]]", "is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the table first in each round; without it, a size of 0 afterwards would not show
        // that a failed load clears the earlier rows.
        ASSERT_TRUE(TipMsg::loadFromJson(R"({"1": ["earlier", ""]})", "earlier"));
        useRoot(c.content);
        // Starts after the setup load, so the text it holds comes from the failing load alone.
        native::ScopedLogCapture log;
        EXPECT_FALSE(TipMsg::load());
        EXPECT_EQ(TipMsg::size(), 0u) << "the earlier rows are gone";
        EXPECT_TRUE(log.contains(c.log)) << log.text();
    }
}

TEST_F(TipMsgTest, AFileBelowTheResourceRootIsRead) {
    useRoot(R"({"42": ["第%d层", "d", 1]})");
    ASSERT_TRUE(TipMsg::load());
    // A size of exactly 1 shows that the table comes from the temporary root alone, with no
    // shipped rows mixed in.
    ASSERT_EQ(TipMsg::size(), 1u);
    EXPECT_EQ(TipMsg::find(42)->text, "第%d层");
}

}  // namespace
