#include "gamecore/config/JingjieConfig.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "common/Log.h"
#include "gamecore/config/TableFile.h"

namespace {

struct Tables {
    bool loaded = false;
    std::map<int, std::string> names;
    std::map<int, engine::Color3B> colours;
    std::set<std::pair<int, int>> reported;
};

Tables& tables() {
    static Tables t;
    return t;
}

std::optional<std::uint8_t> channel(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number_integer()) return std::nullopt;
    const auto v = it->get<std::int64_t>();
    if (v < 0 || v > 255) return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

void load() {
    auto& t = tables();
    if (t.loaded) return;
    t.loaded = true;
    if (auto conf = tablefile::readObject(JingjieConfig::kConfFile, "JingjieConfig:")) {
        for (const auto& [key, row] : conf->items()) {
            auto level = tablefile::parseKey(key);
            auto name = row.is_object() ? row.find("name") : row.end();
            if (!level || name == row.end() || !name->is_string()) {
                Log::logError("JingjieConfig: jingjieConf row", key, "has no level number or no name");
                continue;
            }
            t.names[*level] = name->get<std::string>();
        }
    }
    if (auto colours = tablefile::readObject(JingjieConfig::kColourFile, "JingjieConfig:")) {
        for (const auto& [key, row] : colours->items()) {
            auto index = tablefile::parseKey(key);
            auto r = row.is_object() ? channel(row, "red") : std::nullopt;
            auto g = row.is_object() ? channel(row, "green") : std::nullopt;
            auto b = row.is_object() ? channel(row, "blue") : std::nullopt;
            if (!index || !r || !g || !b) {
                Log::logError("JingjieConfig: jingjieCorlor row", key, "is not {red, green, blue} of 0..255");
                continue;
            }
            t.colours[*index] = engine::Color3B(*r, *g, *b);
        }
    }
}

void reportMissing(int table, int number) {
    if (!tables().reported.insert({table, number}).second) return;
    Log::logError(table == 0 ? "JingjieConfig: no realm row for level" : "JingjieConfig: no realm colour row", number);
}

}  // namespace

std::optional<std::string> JingjieConfig::getName(int level) {
    load();
    const auto& names = tables().names;
    auto it = names.find(level);
    if (it == names.end()) {
        reportMissing(0, level);
        return std::nullopt;
    }
    return it->second;
}

std::optional<engine::Color3B> JingjieConfig::getColor(int index) {
    load();
    const auto& colours = tables().colours;
    auto it = colours.find(index);
    if (it == colours.end()) {
        reportMissing(1, index);
        return std::nullopt;
    }
    return it->second;
}

void JingjieConfig::reload() {
    tables() = Tables{};
}
