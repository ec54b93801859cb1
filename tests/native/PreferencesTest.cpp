/*
 * Exercises a typed key-value store on disk, in memory and through its shared instance, together
 * with the data directory that holds the shared file. Values are written through one object and,
 * where lasting storage matters, read back through a second one opened on the same path after the
 * first is closed or its process has ended. Tests that change the data directory or the
 * environment put process-wide settings back at the end, because later tests run in the same
 * process.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "native/storage/DataDir.h"
#include "native/storage/Preferences.h"
#include "native/system/SystemHelpers.h"
#include "tests/native/TempDir.h"

namespace {

using namespace std::string_literals;
using native::Preferences;
using nativetest::TempDir;

TEST(Preferences, TypedValuesRoundTripAndAbsentKeysGiveTheDefault) {
    TempDir dir;
    Preferences prefs(dir.file("prefs.sqlite"));
    ASSERT_TRUE(prefs.isPersistent());

    EXPECT_EQ(prefs.getStringForKey("userName", "none"), "none");
    EXPECT_EQ(prefs.getIntegerForKey("count", -7), -7);
    EXPECT_TRUE(prefs.getBoolForKey("flag", true));
    EXPECT_EQ(prefs.getDoubleForKey("ratio", 2.5), 2.5);
    EXPECT_FALSE(prefs.hasKey("userName"));

    // The s suffix builds the string with its full length. A plain literal would be cut at the
    // embedded NUL, and the rest of the text would go untested.
    const std::string text = "名字 with \"quotes\", a newline\nand a NUL \0 inside"s;
    ASSERT_TRUE(prefs.setStringForKey("userName", text));
    ASSERT_TRUE(prefs.setIntegerForKey("big", std::numeric_limits<int64_t>::min()));
    // This number is 2^53 + 1, which a double cannot hold. If the value passed through one on its
    // way, it would come back as 9007199254740992.
    ASSERT_TRUE(prefs.setIntegerForKey("role_9007199254740993", 9007199254740993LL));
    ASSERT_TRUE(prefs.setBoolForKey("flag", false));
    ASSERT_TRUE(prefs.setDoubleForKey("ratio", 0.1));
    ASSERT_TRUE(prefs.setDoubleForKey("nan", std::nan("")));

    EXPECT_EQ(prefs.getStringForKey("userName"), text);
    EXPECT_EQ(prefs.getIntegerForKey("big"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(prefs.getIntegerForKey("role_9007199254740993"), 9007199254740993LL);
    EXPECT_FALSE(prefs.getBoolForKey("flag", true));
    EXPECT_EQ(prefs.getDoubleForKey("ratio"), 0.1);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this value.
    EXPECT_TRUE(std::isnan(prefs.getDoubleForKey("nan")));

    // A write replaces value and type.
    ASSERT_TRUE(prefs.setIntegerForKey("userName", 5));
    EXPECT_EQ(prefs.getIntegerForKey("userName"), 5);
    // The key still exists but now holds an integer, so the text read gives the default and not
    // "5".
    EXPECT_EQ(prefs.getStringForKey("userName", "def"), "def");
}

TEST(Preferences, ReadingUnderAnotherTypeFollowsTheRule) {
    Preferences prefs(":memory:");
    prefs.setStringForKey("text", "12");
    prefs.setIntegerForKey("int", 3);
    prefs.setIntegerForKey("zero", 0);
    prefs.setBoolForKey("true", true);
    prefs.setDoubleForKey("double", -2.75);
    prefs.setDoubleForKey("huge", 1e300);

    // One row gives what each getter must return for one key. Where a column equals the default
    // passed in the loop, the stored type could not be read that way. For example, "huge" as an
    // integer gives 99 because 1e300 is far above the int64_t limit of about 9.2e18.
    struct Case {
        const char* key;
        int64_t asInteger;
        bool asBool;
        double asDouble;
        std::string asString;
    };
    // Defaults used below: integer 99, flag false (and true for "text"), double 9.5, text "d".
    const Case cases[] = {
        {"text", 99, true, 9.5, "12"},  // a text never reads as a number
        {"int", 3, true, 3.0, "d"},     // a number never reads as a text
        {"zero", 0, false, 0.0, "d"},     {"true", 1, true, 1.0, "d"},
        {"double", -2, true, -2.75, "d"},  // truncated toward zero
        {"huge", 99, true, 1e300, "d"},    // does not fit an integer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs.getIntegerForKey(c.key, 99), c.asInteger);
        // The default is the opposite of what a nonzero number gives, so a true for "int" or
        // "double" must come from the stored value, while a true for "text" comes from the
        // default.
        EXPECT_EQ(prefs.getBoolForKey(c.key, std::string(c.key) == "text"), c.asBool);
        EXPECT_EQ(prefs.getDoubleForKey(c.key, 9.5), c.asDouble);
        EXPECT_EQ(prefs.getStringForKey(c.key, "d"), c.asString);
    }
}

TEST(Preferences, DeleteHasKeyAndKeysTreatKeysAsPlainData) {
    Preferences prefs(":memory:");
    // The quote would end an SQL string if the key were pasted into a statement. The checks below
    // hold only when the key is handled as data.
    const std::string odd = "x'); DROP TABLE prefs; --";
    ASSERT_TRUE(prefs.setStringForKey(odd, "kept"));
    ASSERT_TRUE(prefs.setIntegerForKey("a", 1));
    // The odd key was written first but is expected last, so the order is not that of insertion:
    // "a" sorts before "x".
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"a", odd}));
    EXPECT_EQ(prefs.getStringForKey(odd), "kept");
    EXPECT_TRUE(prefs.deleteValueForKey(odd));
    // Deleting an absent key counts as success, so callers need not ask hasKey first.
    EXPECT_TRUE(prefs.deleteValueForKey("never there"));
    EXPECT_FALSE(prefs.hasKey(odd));
    EXPECT_TRUE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.keys(), (std::vector<std::string>{"a"}));
}

// A child process writes and is then killed before it can close anything.
// A deleted value leaves no readable copy in the file or its write-ahead
// log (older versions kept credentials here, and a move must really remove them).
TEST(Preferences, ADeletedValueDoesNotStayReadableInTheFiles) {
    TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    const std::string secret = "Leftover-Value-7391";
    auto fileBytes = [&path] {
        std::string all;
        // The value may sit in the database or in one of SQLite's side files, so they are searched
        // together. A file that does not exist adds no bytes, because iterators on a stream that
        // failed to open are at the end at once.
        for (const char* suffix : {"", "-wal", "-journal"}) {
            std::ifstream in(path + suffix, std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    };
    {
        Preferences prefs(path);
        ASSERT_TRUE(prefs.setStringForKey("userName", "kept"));
        ASSERT_TRUE(prefs.setStringForKey("password", secret));
        ASSERT_NE(fileBytes().find(secret), std::string::npos) << "the test must see a stored value";
        ASSERT_TRUE(prefs.deleteValueForKey("password"));
        // Searched while the store is still open, when the write-ahead log may still hold pages
        // from before the delete.
        EXPECT_EQ(fileBytes().find(secret), std::string::npos);
        EXPECT_EQ(prefs.getStringForKey("userName"), "kept");
    }
    // Closing can move log pages into the main file, so the bytes are searched again afterwards.
    EXPECT_EQ(fileBytes().find(secret), std::string::npos);
    Preferences again(path);
    EXPECT_FALSE(again.hasKey("password"));
    EXPECT_EQ(again.getStringForKey("userName"), "kept");
}

TEST(Preferences, WritesSurviveAProcessKilledRightAfterThem) {
    TempDir dir;
    // TempDir creates just its own folder, so the store has to make the "data" folder itself.
    const std::string path = dir.file("data/prefs.sqlite");
    // The first round kills the child by signal. The second, with 0, lets it leave through _exit
    // and report whether the writes succeeded.
    for (int signal : {SIGKILL, 0}) {
        SCOPED_TRACE(signal);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The store is opened after the fork, in the child alone, because an SQLite connection
            // must not be carried across a fork. The parent opens its own once the child is gone.
            Preferences prefs(path);
            const bool ok = prefs.setStringForKey("userName", "alice") &&
                            prefs.setIntegerForKey("signal" + std::to_string(signal), 42) &&
                            prefs.setBoolForKey("first_time_1", true) && prefs.setDoubleForKey("volume", 0.25);
            if (signal) kill(getpid(), signal);
            // _exit runs no destructors, so the store is not closed in this round either, and the
            // child does not remove the temporary folder the parent still needs.
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (signal) {
            ASSERT_TRUE(WIFSIGNALED(status));
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
        Preferences reopened(path);
        ASSERT_TRUE(reopened.isPersistent());
        EXPECT_EQ(reopened.getStringForKey("userName"), "alice");
        EXPECT_EQ(reopened.getIntegerForKey("signal" + std::to_string(signal)), 42);
        EXPECT_TRUE(reopened.getBoolForKey("first_time_1"));
        EXPECT_EQ(reopened.getDoubleForKey("volume"), 0.25);
    }
}

TEST(Preferences, UnusableFileFallsBackToMemoryWithALoggedError) {
    TempDir dir;
    const std::string garbage = "this is not a database, just some text that is long enough\n";
    nativetest::writeAll(dir.file("corrupt.sqlite"), garbage);
    // A folder standing where the file should be cannot be opened as a database, which is a
    // different failure from a file with foreign content.
    std::filesystem::create_directory(dir.path() / "folder.sqlite");
    for (const std::string name : {"corrupt.sqlite", "folder.sqlite"}) {
        SCOPED_TRACE(name);
        native::ScopedLogCapture log;
        Preferences prefs(dir.file(name));
        EXPECT_FALSE(prefs.isPersistent());
        EXPECT_TRUE(log.contains("cannot use the preferences file")) << log.text();
        EXPECT_TRUE(prefs.setStringForKey("userName", "bob"));
        EXPECT_EQ(prefs.getStringForKey("userName"), "bob");
    }
    // Falling back to memory must leave the unusable file as it was, byte for byte.
    EXPECT_EQ(nativetest::readAll(dir.file("corrupt.sqlite")), garbage);
}

TEST(Preferences, SharedStoreLivesInTheDataDirectory) {
    TempDir first, second;
    native::setDataDir(first.file("client"));
    Preferences::shared().setStringForKey("userName", "carol");
    EXPECT_TRUE(std::filesystem::exists(first.file("client/preferences.sqlite")));
    // The folder did not exist before, so these are the permissions it was created with: 0700,
    // access for the owner alone.
    EXPECT_EQ(std::filesystem::status(first.file("client")).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    native::setDataDir(second.path().string());
    // The shared store follows the data directory. In the second folder the name is absent, and
    // going back to the first finds it again.
    EXPECT_EQ(Preferences::shared().getStringForKey("userName", "none"), "none");
    native::setDataDir(first.file("client"));
    EXPECT_EQ(Preferences::shared().getStringForKey("userName"), "carol");
    native::setDataDir("");
}

TEST(DataDir, DefaultFollowsXdgDataHomeThenHome) {
    const char* savedXdg = getenv("XDG_DATA_HOME");
    // The text is copied because a later setenv may invalidate the pointer from getenv. The
    // pointer itself is afterwards just tested for null, to tell an unset variable from an empty
    // one.
    const std::string xdg = savedXdg ? savedXdg : "";
    const char* savedHome = getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    native::setDataDir("");
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(native::dataDir(), "/tmp/xdg-data/rpgclient");
    // A relative XDG_DATA_HOME is passed over, and the path is built from HOME instead.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/tmp/home-of-test", 1);
    EXPECT_EQ(native::dataDir(), "/tmp/home-of-test/.local/share/rpgclient");
    native::setDataDir("/tmp/elsewhere");
    EXPECT_EQ(native::dataDir(), "/tmp/elsewhere");
    native::setDataDir("");
    // The checks above are EXPECT and not ASSERT, so a failing one still reaches this restore.
    if (savedXdg)
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (savedHome)
        setenv("HOME", home.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
