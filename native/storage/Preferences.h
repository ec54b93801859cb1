// The user's preferences: a small typed key-value store kept in an SQLite file
// of the data directory. Every write is committed and synced before the call
// returns, so a process killed right after a write keeps it.
//
// Each key holds one value of one type: text, integer (64-bit), flag or
// double. Writing a key replaces its value and type. Reading a key stored
// under another type follows one rule: integer, flag and double convert among
// themselves (a flag reads as 0 or 1, any non-zero number reads as true, a
// double reads as an integer truncated toward zero when it fits), while a
// text never reads as a number and a number never reads as a text: those give
// the default. An absent key always gives the default.
//
// When the file cannot be opened or is not a database, the store logs the
// fault once and keeps its values in memory for the rest of the run; the bad
// file is left as it is. Passwords never go here: see CredentialStore.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace native {

class Preferences {
public:
    // The store of the data directory (file "preferences.sqlite"), opened on
    // first use and reopened when the data directory moves.
    static Preferences& shared();

    // A store in this file; ":memory:" keeps everything in memory.
    explicit Preferences(const std::string& path);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    std::string getStringForKey(const std::string& key, const std::string& def = "");
    int64_t getIntegerForKey(const std::string& key, int64_t def = 0);
    bool getBoolForKey(const std::string& key, bool def = false);
    double getDoubleForKey(const std::string& key, double def = 0.0);

    // Each returns false (with a logged error) when the value could not be kept.
    bool setStringForKey(const std::string& key, const std::string& value);
    bool setIntegerForKey(const std::string& key, int64_t value);
    bool setBoolForKey(const std::string& key, bool value);
    bool setDoubleForKey(const std::string& key, double value);

    bool hasKey(const std::string& key);
    bool deleteValueForKey(const std::string& key);
    std::vector<std::string> keys();

    const std::string& path() const { return path_; }
    // False when the file could not be used and the values live in memory only.
    bool isPersistent() const { return persistent_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    bool persistent_ = false;
};

}  // namespace native
