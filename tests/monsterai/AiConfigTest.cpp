// The monster AI table: the shipped rows as data, and a missing, broken or
// partly broken file read from a temporary resource root.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/ResourcePaths.h"
#include "gamecore/ai/monsterAI/AiConfig.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace monsteraitest {
namespace {

TEST(AiConfigShipped, TheFiveRowsRead) {
    // Drops rows that an earlier test may have left, so that the comparison is made with a fresh
    // read of the shipped table.
    AiConfig::reload();
    native::ScopedLogCapture log;
    using S = AiConfigRow::Skill;
    // id, aiType, checkenemyInterval, leftHomeMaxDistance, neverReturn, patrolRadius, priorityDist,
    // priorityHP, pursuitDistance, returnHomeRenewRate, skills, stopMinTime, stopMaxTime, watchDistance
    const std::map<int, AiConfigRow> expected{
        {1, {1, 1, 1000, 22, false, 6, false, false, 22, 100, {S{1, 1, std::nullopt}}, 1, 2, 20}},
        {2, {2, 1, 1000, 16, false, 6, false, false, 16, 100, {S{501, 1, 0}}, 4, 8, 10}},
        {3, {3, 2, 1000, 16, false, 6, false, false, 16, 100, {S{501, 1, 0}}, 4, 8, 10}},
        {4, {4, 2, 1000, 20, false, 0, false, false, 16, 100, {S{501, 1, 0}}, 1, 2, 14}},
        {5, {5, 1, 1000, 0, true, 0, false, false, 0, 0, {S{502, 1, 0}}, 800, 1000, 10}},
    };
    // The whole map is compared, so a row added to or changed in the shipped table has to be
    // changed here as well. A skill without a delay is nullopt, as in row 1, and differs from a
    // delay of 0.
    EXPECT_EQ(AiConfig::rows(), expected);
    // This has to come before getRow(6), because asking for a row that does not exist writes a log
    // line of its own.
    EXPECT_EQ(log.text(), "") << "the shipped table reads without a complaint";
    ASSERT_NE(AiConfig::getRow(5), nullptr);
    EXPECT_TRUE(AiConfig::getRow(5)->neverReturn);
    EXPECT_EQ(AiConfig::getRow(6), nullptr);
    EXPECT_TRUE(log.contains("AiConfig:"));
}

// Moves the resource root to an empty temporary directory for one test. The table is shared, so it
// is reloaded after each change of root; in TearDown the old root goes back first, or later tests
// would read from the temporary one.
class AiConfigFiles : public ::testing::Test {
protected:
    void SetUp() override {
        old = ResourcePaths::root();
        ResourcePaths::setRoot(dir.path());
        std::filesystem::create_directories(dir.path() / "res/data/config/ai");
        AiConfig::reload();
    }
    void TearDown() override {
        ResourcePaths::setRoot(old);
        AiConfig::reload();
    }
    void write(const std::string& text) { nativetest::writeAll((dir.path() / AiConfig::kFile).string(), text); }

    nativetest::TempDir dir;
    std::filesystem::path old;
};

TEST_F(AiConfigFiles, AMissingOrBrokenFileReadsAsEmptyWithALogLine) {
    // The null pointer stands for no file at all. The others are JSON cut short and valid JSON
    // whose top level is not an object. The cast gives the list one element type, which a bare
    // nullptr beside string literals would not.
    for (const char* text : {static_cast<const char*>(nullptr), "{\"1\": {\"aiType\": 1,", "[1, 2]", "\"text\""}) {
        SCOPED_TRACE(text ? text : "missing");
        // The table is dropped before the file is put in place, so the test counts on the read
        // happening at the rows() call, inside the log capture.
        AiConfig::reload();
        std::filesystem::remove(dir.path() / AiConfig::kFile);
        if (text) write(text);
        native::ScopedLogCapture log;
        EXPECT_TRUE(AiConfig::rows().empty());
        EXPECT_EQ(AiConfig::getRow(1), nullptr);
        EXPECT_TRUE(log.contains("AiConfig:")) << log.text();
    }
}

TEST_F(AiConfigFiles, ARowWithAMissingOrMistypedFieldIsLeftOut) {
    // Holds every field except the skills, so each row below can differ from a good one in a
    // single point.
    const std::string good = R"("aiType": 2, "checkenemyInterval": 500, "leftHomeMaxDistance": 3, "neverReturn": 1,
        "patrolRadius": 4, "priorityDist": true, "priorityHP": false, "pursuitDistance": 5,
        "returnHomeRenewRate": 6, "stopMinTime": 7, "stopMaxTime": 8, "watchDistance": 9)";
    // Row 7 is complete. Row 8 has a skill id that is text, 9 has no skills, 10 lacks most fields,
    // 11 has a text as its watch distance, x is not a number as a key, and 12 is not an object.
    write("{\"7\": {" + good + R"(, "skills": [{"id": 3, "level": 2, "delay": 4}, {"id": 5, "level": 1}]},
        "8": {)" +
          good + R"(, "skills": [{"id": "x", "level": 1}]},
        "9": {)" +
          good + R"(},
        "10": {"aiType": 1, "skills": []},
        "11": {)" +
          good.substr(0, good.find(", \"watchDistance\"")) + R"(, "watchDistance": "far", "skills": []},
        "x": {)" +
          good + R"(, "skills": []},
        "12": 3})");
    native::ScopedLogCapture log;
    const auto& rows = AiConfig::rows();
    ASSERT_EQ(rows.size(), 1u);
    const AiConfigRow& row = rows.at(7);
    // The file gives neverReturn as 1 and it reads as true, so a number is accepted for a flag.
    // The second skill has no delay and keeps nullopt.
    EXPECT_EQ(row, (AiConfigRow{7, 2, 500, 3, true, 4, true, false, 5, 6, {{3, 2, 4}, {5, 1, std::nullopt}}, 7, 8, 9}));
    for (const char* key : {"8", "9", "10", "11", "x", "12"}) {
        EXPECT_TRUE(log.contains(std::string("row ") + key)) << key << ": " << log.text();
    }
}

}  // namespace
}  // namespace monsteraitest
