/*
 * The tests load a configuration from JSON text or a file, lay "key=value" overrides over it and
 * read the result back through typed getters. Failures come back as false or as the caller's
 * default, and the details go to the log, which some tests capture to check what is written and
 * what is kept out. Each test builds its own configuration except the last, which loads the shared
 * instance and clears it again.
 */
#include <gtest/gtest.h>

#include "native/config/CCAppConfig.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace {

using native::CCAppConfig;

// Holds a value for each getter and some that sit on an edge. "big" is the largest signed 64-bit
// integer and must be read exactly, "too_big" is the largest unsigned one and does not fit, and
// "zero_text" is a digit stored as text.
constexpr const char* kConfig = R"({
  "language": "CN",
  "noplatform": true,
  "plat_id": 12,
  "big": 9223372036854775807,
  "too_big": 18446744073709551615,
  "ratio": 0.75,
  "plat_flag": "brisel",
  "list": [1, 2],
  "zero_text": "0"
})";

TEST(CCAppConfig, TypedGettersReturnValuesOrTheCallsDefault) {
    CCAppConfig config;
    ASSERT_TRUE(config.loadFromText(kConfig));
    EXPECT_EQ(config.getStringForKey("language"), "CN");
    EXPECT_EQ(config.getStringForKey("plat_flag", "x"), "brisel");
    EXPECT_TRUE(config.getBoolForKey("noplatform"));
    EXPECT_EQ(config.getIntegerForKey("plat_id"), 12);
    EXPECT_EQ(config.getIntegerForKey("big"), INT64_MAX);
    EXPECT_EQ(config.getDoubleForKey("ratio"), 0.75);
    EXPECT_EQ(config.getDoubleForKey("plat_id"), 12.0);  // an integer reads as a double

    // Absent keys: the call's default, or the empty text, false and 0.
    EXPECT_FALSE(config.hasKey("server_list"));
    EXPECT_EQ(config.getStringForKey("server_list"), "");
    EXPECT_EQ(config.getStringForKey("server_list", "dev"), "dev");
    EXPECT_FALSE(config.getBoolForKey("test_mode"));
    EXPECT_TRUE(config.getBoolForKey("test_mode", true));
    EXPECT_EQ(config.getIntegerForKey("ditch_id"), 0);
    EXPECT_EQ(config.getIntegerForKey("ditch_id", 5), 5);
}

TEST(CCAppConfig, WrongTypeGivesTheDefaultAndIsLoggedOnce) {
    CCAppConfig config;
    ASSERT_TRUE(config.loadFromText(kConfig));
    // The capture starts after loading, so the log holds only what the getters report.
    native::ScopedLogCapture log;
    // The value 7 occurs nowhere in the configuration, so reading it proves that the default was
    // used.
    EXPECT_EQ(config.getIntegerForKey("zero_text", 7), 7);      // text is not an integer
    EXPECT_EQ(config.getIntegerForKey("ratio", 7), 7);          // nor is a fraction
    EXPECT_EQ(config.getIntegerForKey("too_big", 7), 7);        // out of range
    EXPECT_TRUE(config.getBoolForKey("plat_id", true));         // 12 is not a flag
    EXPECT_EQ(config.getStringForKey("noplatform", "d"), "d");  // a flag is not a text
    EXPECT_EQ(config.getDoubleForKey("list", 1.5), 1.5);
    const std::string once = log.text();
    for (const char* key : {"zero_text", "ratio", "too_big", "plat_id", "noplatform", "list"}) {
        EXPECT_TRUE(log.contains(std::string("\"") + key + "\"")) << key;
    }
    // The second read of the same bad key still gives the default but must add nothing to the log,
    // which is compared as a whole with the earlier copy.
    EXPECT_EQ(config.getIntegerForKey("zero_text", 7), 7);
    EXPECT_EQ(log.text(), once);  // not again
}

TEST(CCAppConfig, OverridesConvertToTheKeysType) {
    struct Case {
        std::string assignment;
        bool accepted;
    };
    // The cases run in order on one configuration. For a key with both outcomes the accepted value
    // comes first, so the reads after the loop also show that a rejected override leaves the value
    // alone: plat_id stays -3 after "3.5", "12abc" and the empty text.
    const std::vector<Case> cases = {
        {"noplatform=false", true},
        {"noplatform=0", false},
        {"noplatform=TRUE", false},
        {"plat_id=-3", true},
        {"plat_id=3.5", false},
        {"plat_id=12abc", false},
        {"plat_id=", false},
        {"ratio=1e-3", true},
        {"ratio=fast", false},
        {"plat_flag=tolvin", true},
        {"plat_flag=", true},
        {"list=[3]", false},
        {"server_list=http://h/?a=b", true},
        {"=value", false},
        {"no_equals_sign", false},
    };
    CCAppConfig config;
    ASSERT_TRUE(config.loadFromText(kConfig));
    for (const auto& c : cases) EXPECT_EQ(config.applyOverride(c.assignment), c.accepted) << c.assignment;
    // The default is the opposite of the expected value, so false can only come from the override.
    EXPECT_FALSE(config.getBoolForKey("noplatform", true));
    EXPECT_EQ(config.getIntegerForKey("plat_id"), -3);
    EXPECT_EQ(config.getDoubleForKey("ratio"), 1e-3);
    // An empty text is a proper value for a text key, so the getter returns it and not "x". For
    // the integer key the empty text was rejected.
    EXPECT_EQ(config.getStringForKey("plat_flag", "x"), "");
    // Only the first '=' separates: the value may hold more.
    EXPECT_EQ(config.getStringForKey("server_list"), "http://h/?a=b");
}

TEST(CCAppConfig, OverrideOfAKeyTheFileLacksConvertsWhenRead) {
    CCAppConfig config;
    ASSERT_TRUE(config.loadFromText("{}"));
    ASSERT_TRUE(config.applyOverride("test_mode=true"));
    ASSERT_TRUE(config.applyOverride("dbg_port=5000"));
    ASSERT_TRUE(config.applyOverride("socket_type=+1"));
    ASSERT_TRUE(config.applyOverride("dbg_host=127.0.0.1"));
    EXPECT_TRUE(config.getBoolForKey("test_mode"));
    EXPECT_EQ(config.getStringForKey("test_mode"), "true");
    EXPECT_EQ(config.getStringForKey("dbg_port"), "5000");
    EXPECT_EQ(config.getIntegerForKey("dbg_port"), 5000);
    EXPECT_EQ(config.getIntegerForKey("socket_type"), 1);
    EXPECT_EQ(config.getIntegerForKey("dbg_host", 9), 9);
    EXPECT_FALSE(config.getBoolForKey("dbg_port", false));
    // A second override of the same key replaces the text.
    ASSERT_TRUE(config.applyOverride("dbg_port=6000"));
    EXPECT_EQ(config.getIntegerForKey("dbg_port"), 6000);
}

TEST(CCAppConfig, OverrideValuesAreNeverLogged) {
    CCAppConfig config;
    ASSERT_TRUE(config.loadFromText(R"({"plat_id": 1})"));
    // Both values share the word "hunter", so one search covers the accepted override and the
    // rejected one. The key may appear in the log, the value may not, even when the conversion
    // fails.
    native::ScopedLogCapture log;
    EXPECT_TRUE(config.applyOverride("account_pwd=hunter2-pw"));
    EXPECT_FALSE(config.applyOverride("plat_id=hunter3-pw"));
    EXPECT_TRUE(log.contains("account_pwd"));
    EXPECT_FALSE(log.contains("hunter")) << log.text();
}

TEST(CCAppConfig, MissingOrMalformedFileLeavesAnEmptyConfiguration) {
    nativetest::TempDir dir;
    // The first text breaks off after the comma and is not valid JSON. The second is valid, but
    // its root is a list and not an object, and must be refused as well.
    nativetest::writeAll(dir.file("broken.json"), R"({"language": "CN",)");
    nativetest::writeAll(dir.file("array.json"), R"(["language"])");
    nativetest::writeAll(dir.file("good.json"), R"({"language": "TW"})");
    for (const std::string name : {"missing.json", "broken.json", "array.json"}) {
        SCOPED_TRACE(name);
        CCAppConfig config;
        // A good file is loaded first, so the checks below show that a failed load also drops the
        // earlier values: "TW" is gone and the getter gives the default "CN".
        ASSERT_TRUE(config.load(dir.file("good.json")));
        native::ScopedLogCapture log;
        EXPECT_FALSE(config.load(dir.file(name)));
        EXPECT_TRUE(log.contains(name)) << log.text();
        EXPECT_FALSE(config.hasKey("language"));
        EXPECT_EQ(config.getStringForKey("language", "CN"), "CN");
    }
}

TEST(CCAppConfig, ShippedConfigurationHoldsTheDefaults) {
    // The tests run from the project root.
    auto& config = CCAppConfig::sharedAppConfig();
    ASSERT_TRUE(config.load(CCAppConfig::kDefaultPath));
    // In most of the reads below, the default passed differs from the expected value, -1 against 0
    // or true against false, so a key missing from the file would fail the test.
    EXPECT_EQ(config.getStringForKey("language"), "CN");
    EXPECT_TRUE(config.getBoolForKey("show_not_open_server"));
    EXPECT_FALSE(config.getBoolForKey("noplatform", true));
    EXPECT_EQ(config.getIntegerForKey("socket_type", -1), 0);
    EXPECT_EQ(config.getIntegerForKey("plat_id", -1), 0);
    EXPECT_EQ(config.getIntegerForKey("ditch_id", -1), 0);
    EXPECT_EQ(config.getStringForKey("banhaoinfo"), "0");
    for (const char* absent : {"server_list", "test_mode", "debug", "plat_flag", "dbg_host", "account_uid"}) {
        EXPECT_FALSE(config.hasKey(absent)) << absent;
    }
    // The shared instance outlives this test, so it is emptied to keep its values from other tests
    // in the same process.
    config.clear();
}

}  // namespace
