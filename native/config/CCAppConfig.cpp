#include "native/config/CCAppConfig.h"

#include <charconv>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "native/json/JsonFull.h"
#include "native/system/SystemHelpers.h"

namespace native {
namespace {

void logError(const std::string& text) {
    SystemHelpers::log("[CONFIG] " + text, kLogRed);
}

std::optional<bool> parseFlag(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<int64_t> parseInteger(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

std::optional<double> parseDouble(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

}  // namespace

struct CCAppConfig::Impl {
    struct Entry {
        Json value;
        bool untypedText = false;  // an override of a key the file does not have
    };
    std::map<std::string, Entry> entries;
    mutable std::mutex warnedMutex;
    mutable std::set<std::pair<std::string, char>> warned;

    const Entry* find(const std::string& key) const {
        auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }

    void wrongType(const std::string& key, char getter, const char* expected) const {
        std::lock_guard lock(warnedMutex);
        if (warned.emplace(key, getter).second) {
            logError("key \"" + key + "\" is not " + expected + "; using the default");
        }
    }
};

CCAppConfig& CCAppConfig::sharedAppConfig() {
    static CCAppConfig instance;
    return instance;
}

CCAppConfig::CCAppConfig() : impl_(std::make_unique<Impl>()) {}

CCAppConfig::~CCAppConfig() = default;

void CCAppConfig::clear() {
    impl_->entries.clear();
    std::lock_guard lock(impl_->warnedMutex);
    impl_->warned.clear();
}

bool CCAppConfig::load(const std::string& path) {
    clear();
    std::string error;
    auto json = readJsonFile(path, &error);
    if (!json) {
        logError("cannot read the application configuration " + path + ": " + error);
        return false;
    }
    if (!json->is_object()) {
        logError("the application configuration " + path + " is not a JSON object");
        return false;
    }
    for (auto& [key, value] : json->items()) impl_->entries[key] = Impl::Entry{value, false};
    return true;
}

bool CCAppConfig::loadFromText(const std::string& text) {
    clear();
    std::string error;
    auto json = parseJson(text, &error);
    if (!json || !json->is_object()) {
        logError("the application configuration text is not a JSON object" + (error.empty() ? "" : ": " + error));
        return false;
    }
    for (auto& [key, value] : json->items()) impl_->entries[key] = Impl::Entry{value, false};
    return true;
}

bool CCAppConfig::applyOverride(const std::string& assignment) {
    const auto eq = assignment.find('=');
    if (eq == std::string::npos || eq == 0) {
        logError("an override must read key=value");
        return false;
    }
    const std::string key = assignment.substr(0, eq);
    const std::string text = assignment.substr(eq + 1);
    auto* existing = impl_->find(key);
    if (!existing || existing->untypedText) {
        impl_->entries[key] = Impl::Entry{Json(text), true};
        SystemHelpers::log("[CONFIG] override of \"" + key + "\" applied");
        return true;
    }
    const Json& old = existing->value;
    Json converted;
    const char* expected = nullptr;
    if (old.is_boolean()) {
        if (auto v = parseFlag(text))
            converted = *v;
        else
            expected = "true or false";
    } else if (old.is_number_integer()) {
        if (auto v = parseInteger(text))
            converted = *v;
        else
            expected = "an integer";
    } else if (old.is_number_float()) {
        if (auto v = parseDouble(text))
            converted = *v;
        else
            expected = "a number";
    } else if (old.is_string()) {
        converted = text;
    } else {
        expected = "a plain value (the key holds a list or object)";
    }
    if (expected) {
        logError("override of \"" + key + "\" refused: the value must be " + expected);
        return false;
    }
    impl_->entries[key] = Impl::Entry{std::move(converted), false};
    SystemHelpers::log("[CONFIG] override of \"" + key + "\" applied");
    return true;
}

bool CCAppConfig::hasKey(const std::string& key) const {
    return impl_->find(key) != nullptr;
}

std::string CCAppConfig::getStringForKey(const std::string& key, const std::string& def) const {
    const auto* e = impl_->find(key);
    if (!e) return def;
    if (e->value.is_string()) return e->value.get<std::string>();
    impl_->wrongType(key, 's', "a text");
    return def;
}

bool CCAppConfig::getBoolForKey(const std::string& key, bool def) const {
    const auto* e = impl_->find(key);
    if (!e) return def;
    if (e->untypedText) {
        if (auto v = parseFlag(e->value.get<std::string>())) return *v;
    } else if (e->value.is_boolean()) {
        return e->value.get<bool>();
    }
    impl_->wrongType(key, 'b', "a flag");
    return def;
}

int64_t CCAppConfig::getIntegerForKey(const std::string& key, int64_t def) const {
    const auto* e = impl_->find(key);
    if (!e) return def;
    if (e->untypedText) {
        if (auto v = parseInteger(e->value.get<std::string>())) return *v;
    } else if (e->value.is_number_integer()) {
        // Unsigned JSON numbers above the signed range do not fit.
        if (e->value.is_number_unsigned() &&
            e->value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            impl_->wrongType(key, 'i', "an integer in range");
            return def;
        }
        return e->value.get<int64_t>();
    }
    impl_->wrongType(key, 'i', "an integer");
    return def;
}

double CCAppConfig::getDoubleForKey(const std::string& key, double def) const {
    const auto* e = impl_->find(key);
    if (!e) return def;
    if (e->untypedText) {
        if (auto v = parseDouble(e->value.get<std::string>())) return *v;
    } else if (e->value.is_number()) {
        return e->value.get<double>();
    }
    impl_->wrongType(key, 'd', "a number");
    return def;
}

}  // namespace native
