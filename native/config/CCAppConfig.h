// The application configuration: a read-only key-value store packaged with
// each build as a JSON object file (default "res/app_config.json"). The
// command line may override single keys at start (--set key=value); after
// that the values never change while the application runs.
//
// Getters return the default of the call when the key is absent or holds a
// value of another JSON type (the latter is logged once per key and getter).
// Integers are JSON numbers without a fraction; a double getter also accepts
// an integer.
//
// Overrides: the text after '=' is converted to the type of the value the
// file holds under that key: "true" or "false" for a flag, decimal digits
// (with an optional sign) for an integer, a decimal number for a double, any
// text for a text. A text that does not convert is refused. For a key the file
// does not have, the text is kept as it is and each getter converts it by the
// same rule when it is read (a text that does not convert gives the default).
// Values are never logged: some keys carry developer credentials.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace native {

class CCAppConfig {
public:
    static CCAppConfig& sharedAppConfig();

    CCAppConfig();
    ~CCAppConfig();
    CCAppConfig(const CCAppConfig&) = delete;
    CCAppConfig& operator=(const CCAppConfig&) = delete;

    static constexpr const char* kDefaultPath = "res/app_config.json";

    // Replaces the whole configuration with the file's object. A missing or
    // malformed file (or one whose top level is not an object) is logged and
    // leaves the configuration empty; the result is then false.
    bool load(const std::string& path = kDefaultPath);
    // Replaces the configuration with a JSON object text (tools and tests).
    bool loadFromText(const std::string& text);
    // Applies one "key=value" override; false (logged) when it is malformed
    // or the value does not convert to the key's type.
    bool applyOverride(const std::string& assignment);
    // Forgets every key.
    void clear();

    bool hasKey(const std::string& key) const;
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;
    bool getBoolForKey(const std::string& key, bool def = false) const;
    int64_t getIntegerForKey(const std::string& key, int64_t def = 0) const;
    double getDoubleForKey(const std::string& key, double def = 0.0) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace native
