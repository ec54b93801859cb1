#include "gamecore/systems/guild/model/GuildConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "common/Log.h"
#include "common/ResourcePaths.h"

namespace {

constexpr const char* kOwner = "GuildConfig:";

struct Cache {
    bool loaded = false;
    std::optional<GuildConfig::FyysAwards> fyys;
};

Cache& cache() {
    static Cache c;
    return c;
}

std::optional<GuildConfig::FyysAwards> readFyys() {
    const auto path = ResourcePaths::resolve(GuildConfig::kFile);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
        Log::logError(kOwner, "cannot read", GuildConfig::kFile);
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(in, nullptr, false);
    const auto grades = json.is_object() ? json.find("fyysPersonalAward") : json.end();
    if (json.is_discarded() || !json.is_object() || grades == json.end() || !grades->is_array()) {
        Log::logError(kOwner, GuildConfig::kFile, "has no list fyysPersonalAward");
        return std::nullopt;
    }
    GuildConfig::FyysAwards out;
    for (const auto& row : *grades) {
        GuildConfig::FyysAwardGrade grade;
        if (!row.is_object() || !row.contains("jifen") || !row["jifen"].is_number_integer()) {
            Log::logError(kOwner, GuildConfig::kFile, "has a grade without a whole jifen");
            return std::nullopt;
        }
        grade.jifen = row["jifen"].get<std::int64_t>();
        if (auto awards = row.find("Awards"); awards != row.end() && awards->is_array()) {
            for (const auto& a : *awards) {
                if (!a.is_object()) continue;
                const auto whole = [&a](const char* key) -> std::int64_t {
                    auto it = a.find(key);
                    return it != a.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
                };
                AwardRecord award;
                award.type = static_cast<int>(whole("type"));
                award.id = static_cast<std::int32_t>(whole("id"));
                award.count = whole("count");
                grade.Awards.push_back(award);
            }
        }
        out.push_back(std::move(grade));
    }
    return out;
}

}  // namespace

const std::optional<GuildConfig::FyysAwards>& GuildConfig::getFyysPersonalAward() {
    auto& c = cache();
    if (!c.loaded) {
        c.fyys = readFyys();
        c.loaded = true;
    }
    return c.fyys;
}

void GuildConfig::setFyysPersonalAward(std::optional<FyysAwards> table) {
    cache() = Cache{true, std::move(table)};
}

void GuildConfig::reload() {
    cache() = Cache{};
}
