#include "gamecore/systems/ancient/config/AncientConfig.h"

#include <nlohmann/json.hpp>
#include <map>
#include <optional>

#include "common/Log.h"
#include "config/TableFile.h"

namespace {

struct Table {
    bool loaded = false;
    std::vector<AncientConfig::ArtifactRow> rows;
    std::optional<std::map<int, int>> stoneIcons;
    std::optional<std::map<int, AncientConfig::StoneRow>> stones;
};

Table& table() {
    static Table t;
    return t;
}

void load() {
    auto& t = table();
    if (t.loaded) return;
    t.loaded = true;
    auto list = tablefile::readList(AncientConfig::kArtifactsFile, "AncientConfig:");
    if (!list) return;
    std::size_t position = 0;
    for (const auto& row : *list) {
        ++position;
        const auto id = row.is_object() ? row.find("id") : row.end();
        if (id == row.end() || !id->is_number_integer() || id->get<std::int64_t>() < 1 ||
            id->get<std::int64_t>() > 0xFFFF) {
            Log::logError("AncientConfig: ArtifactsConf row", position, "has no artifact id of 1 to 65535");
            continue;
        }
        AncientConfig::ArtifactRow out;
        out.id = static_cast<int>(id->get<std::int64_t>());
        if (auto name = row.find("name"); name != row.end() && name->is_string()) out.name = name->get<std::string>();
        t.rows.push_back(std::move(out));
    }
}

}  // namespace

const std::vector<AncientConfig::ArtifactRow>& AncientConfig::getArtifactsConf() {
    load();
    return table().rows;
}

std::string AncientConfig::getIconById(int stoneId) {
    auto& icons = table().stoneIcons;
    if (!icons) {
        icons.emplace();
        if (auto json = tablefile::readObject(kStoneFile, "AncientConfig:")) {
            for (const auto& [key, row] : json->items()) {
                const auto id = tablefile::parseKey(key);
                const auto icon = row.is_object() ? tablefile::int32(row, "iconId") : std::nullopt;
                if (!id || !icon || *icon < 0) {
                    Log::logError("AncientConfig: ArtifactsStoneConf row", key, "is invalid");
                    continue;
                }
                (*icons)[*id] = *icon;
            }
        }
    }
    const auto it = icons->find(stoneId);
    return "icon/artifacts/" + std::to_string(it == icons->end() ? 1 : it->second) + ".png";
}

namespace {

const AncientConfig::StoneRow* stoneRow(int stoneId) {
    auto& stones = table().stones;
    if (!stones) {
        stones.emplace();
        if (auto json = tablefile::readObject(AncientConfig::kStoneFile, "AncientConfig:")) {
            for (const auto& [key, row] : json->items()) {
                const auto id = tablefile::parseKey(key);
                if (!id || !row.is_object()) continue;
                AncientConfig::StoneRow out;
                if (auto text = tablefile::text(row, "CanNotInlay")) {
                    out.canNotInlay = *text;
                } else if (auto number = tablefile::int32(row, "CanNotInlay")) {
                    out.canNotInlay = std::to_string(*number);
                }
                out.pos = tablefile::int32(row, "pos").value_or(0);
                if (auto levels = row.find("StoneLevel"); levels != row.end() && levels->is_array()) {
                    for (const auto& level : *levels) {
                        if (!level.is_object()) continue;
                        out.levels.push_back({tablefile::int32(level, "level").value_or(0),
                                              tablefile::int32(level, "needExp").value_or(0)});
                    }
                }
                (*stones)[*id] = std::move(out);
            }
        }
    }
    auto it = stones->find(stoneId);
    return it == stones->end() ? nullptr : &it->second;
}

}  // namespace

std::string AncientConfig::getCanNotInlay(int stoneId) {
    const auto* row = stoneRow(stoneId);
    return row ? row->canNotInlay : std::string();
}

int AncientConfig::getStonePos(int stoneId) {
    const auto* row = stoneRow(stoneId);
    return row ? row->pos : 0;
}

const std::vector<AncientConfig::StoneLevel>& AncientConfig::getStoneInfo(int stoneId) {
    static const std::vector<StoneLevel> kNone;
    const auto* row = stoneRow(stoneId);
    return row ? row->levels : kNone;
}

void AncientConfig::reload() {
    table() = Table{};
}
