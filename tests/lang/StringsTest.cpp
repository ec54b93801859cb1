/*
 * Exercises text lookup by id: which table an id falls into, when that table is read, and what
 * comes back for ids without a text, languages without tables and broken files. Language, cache
 * and resource root are shared by the whole process, so the fixture puts them back around each
 * test. A test reads either the shipped tables under the root in force or small ones it writes
 * with useTables. The count from tableLoads shows whether a lookup went to a table or was answered
 * without one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "common/ResourcePaths.h"
#include "gamecore/lang/Strings.h"
#include "native/system/SystemHelpers.h"

namespace {

namespace fs = std::filesystem;

class ClientStringsTest : public ::testing::Test {
protected:
    // The tests compare tableLoads with absolute numbers, so each has to start from an emptied
    // cache.
    void SetUp() override {
        savedRoot_ = ResourcePaths::root();
        ClientStrings::setLanguage("CN");
        ClientStrings::clearCache();
    }
    void TearDown() override {
        ResourcePaths::setRoot(savedRoot_);
        ClientStrings::setLanguage("CN");
        ClientStrings::clearCache();
        // tempRoot_ stays empty unless the test called useTables. The root has been set back by
        // now, so it no longer points into the folder removed here.
        if (!tempRoot_.empty()) fs::remove_all(tempRoot_);
    }

    // A resource root of its own with the given string tables (name -> JSON).
    void useTables(std::initializer_list<std::pair<const char*, const char*>> tables) {
        // The process id keeps parallel test runs apart and the counter keeps calls within one run
        // apart: process 812 gets rpg_lang_812_0, then rpg_lang_812_1.
        static std::atomic<int> serial{0};
        tempRoot_ =
            fs::temp_directory_path() / ("rpg_lang_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(tempRoot_ / "res/lang/cn");
        for (auto [name, json] : tables) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before a lookup can read it.
            std::ofstream(tempRoot_ / "res/lang/cn" / (std::string(name) + ".json")) << json;
        }
        // The cache is not cleared here, so the tests call this before their first lookup.
        ResourcePaths::setRoot(tempRoot_);
    }

private:
    fs::path savedRoot_;
    fs::path tempRoot_;
};

TEST_F(ClientStringsTest, ABlockIsReadOnItsFirstUseAndKept) {
    EXPECT_EQ(ClientStrings::tableLoads(), 0);
    EXPECT_EQ(STRING(5001), "进度 %d/%d");
    EXPECT_EQ(ClientStrings::tableLoads(), 1);
    EXPECT_EQ(STRING(5019), "可提交");
    EXPECT_EQ(STRING(5017), "对话(可按空格)");
    EXPECT_EQ(STRING(5020), std::nullopt);  // in block 11, without a text
    EXPECT_EQ(ClientStrings::tableLoads(), 1);
}

TEST_F(ClientStringsTest, TheShippedTaskBlockIsComplete) {
    const char* texts[] = {"进度 %d/%d", "主线任务", "日常任务",       "前往挑战", "立刻完成", "接受任务", "完成任务",
                           "退出副本",   "点击兑换", "已接",           "可接",     "主线",     "支线",     "日常",
                           "任务",       "开始游戏", "对话(可按空格)", "无任务",   "可提交"};
    // The 19 texts cover 5001 to 5019. On failure the id is printed, since + binds tighter than
    // <<.
    for (int i = 0; i < 19; ++i) EXPECT_EQ(STRING(5001 + i), texts[i]) << 5001 + i;
}

TEST_F(ClientStringsTest, BlocksAreCeilingOfIdOverFiveHundred) {
    // 501 / 500 is just above 1 and rounds up to block 2, while 500 still belongs to block 1. Ids
    // below 1 give 0, which names no table.
    const std::pair<int, int> cases[] = {{1, 1},     {500, 1},   {501, 2}, {1000, 2}, {5001, 11},
                                         {5500, 11}, {5501, 12}, {0, 0},   {-1, 0}};
    for (auto [id, block] : cases) EXPECT_EQ(FileMap::blockOf(id), block) << id;
    EXPECT_EQ(FileMap::tableOf(1), "login");
    EXPECT_EQ(FileMap::tableOf(2), "base");
    EXPECT_EQ(FileMap::tableOf(11), "task");
    EXPECT_EQ(FileMap::tableOf(12), std::nullopt);
    EXPECT_EQ(FileMap::tableOf(0), std::nullopt);

    useTables({{"login", R"({"500": "last of login"})"}, {"base", R"({"501": "first of base"})"}});
    EXPECT_EQ(STRING(500), "last of login");
    EXPECT_EQ(STRING(501), "first of base");
    EXPECT_EQ(ClientStrings::tableLoads(), 2);
}

TEST_F(ClientStringsTest, EveryShippedTableReadsWithoutAnError) {
    native::ScopedLogCapture log;
    // Asks for the first id of each block, for block 11 that is 10 * 500 + 1 = 5001. The two whole
    // tables read below account for the + 2.
    for (int block = 1; block <= FileMap::kBlockCount; ++block) STRING((block - 1) * FileMap::kBlockSize + 1);
    LangGameString(1);
    LangModelString(1);
    EXPECT_EQ(ClientStrings::tableLoads(), FileMap::kBlockCount + 2);
    EXPECT_EQ(log.text(), "");
}

TEST_F(ClientStringsTest, AnIdOutsideEveryBlockIsLoggedAndReadsNothing) {
    for (int id : {0, -1, 5501, 100000}) {
        // A new capture for each id, so that the message for an earlier one cannot satisfy the
        // check.
        native::ScopedLogCapture log;
        EXPECT_EQ(STRING(id), std::nullopt) << id;
        EXPECT_TRUE(log.contains("lies in no block")) << id;
    }
    EXPECT_EQ(ClientStrings::tableLoads(), 0);
}

TEST_F(ClientStringsTest, OnlyChineseHasTables) {
    for (const char* language : {"TW", "EN", "FR"}) {
        ClientStrings::setLanguage(language);
        EXPECT_FALSE(ClientStrings::hasTables());
        native::ScopedLogCapture log;
        EXPECT_EQ(STRING(5001), std::nullopt) << language;
        EXPECT_EQ(LangGameString(494), std::nullopt) << language;
        EXPECT_EQ(ClientStrings::tableLoads(), 0) << language;
        EXPECT_TRUE(log.contains("no text tables for language")) << language;
    }
    // An empty name selects CN, here coming from FR, the last language of the loop.
    ClientStrings::setLanguage("");
    EXPECT_EQ(ClientStrings::language(), "CN");
    EXPECT_EQ(STRING(5001), "进度 %d/%d");
}

TEST_F(ClientStringsTest, WholeTablesReadTheLoginRefusalTexts) {
    EXPECT_EQ(LangGameString(493), "操作成功1");
    EXPECT_EQ(LangGameString(494), "密码错误");
    EXPECT_EQ(LangGameString(501), "账户纳入防沉迷");
    EXPECT_EQ(LangGameString(502), std::nullopt);
    EXPECT_EQ(LangModelString(1), std::nullopt);
    EXPECT_EQ(ClientStrings::tableLoads(), 2);
}

TEST_F(ClientStringsTest, BadTablesAreLoggedAndTheirGoodEntriesKept) {
    useTables({{"task", R"({"5001": "ok", "42": "not of this block", "5002": 7, "x": "no id", "5003": "fine"})"},
               {"mail", "not json"},
               {"pet", R"(["a list"])"}});
    native::ScopedLogCapture log;
    EXPECT_EQ(STRING(5001), "ok");
    EXPECT_EQ(STRING(5003), "fine");
    EXPECT_EQ(STRING(5002), std::nullopt);
    EXPECT_EQ(STRING(42), std::nullopt);  // block 1, which has no file here
    EXPECT_TRUE(log.contains("outside its ids: 42"));
    EXPECT_TRUE(log.contains("entry 5002 is not a text"));
    EXPECT_TRUE(log.contains("cannot open"));

    // 3501 opens block 8 and 4001 block 9, the two files whose content is no JSON object.
    EXPECT_EQ(STRING(3501), std::nullopt);
    EXPECT_EQ(STRING(4001), std::nullopt);
    EXPECT_TRUE(log.contains("mail.json"));
    EXPECT_TRUE(log.contains("pet.json"));
    // A broken table is read once, not again at every lookup.
    const int loads = ClientStrings::tableLoads();
    EXPECT_EQ(STRING(3502), std::nullopt);
    EXPECT_EQ(ClientStrings::tableLoads(), loads);
}

}  // namespace
