#include "gamecore/systems/fabao/config/FabaoConfig.h"

#include <map>

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"
#include "gamecore/config/SkillConfig.h"

namespace {

constexpr const char* kOwner = "FabaoConfig:";

struct SkillInfo {
    int skillId = 0;
    std::string path;
    std::string desc;
};

struct Tables {
    std::vector<FabaoConfig::Row> fabaos;
    std::vector<FabaoConfig::GainRule> gains;
    std::vector<SkillInfo> skills;
};

int intOr(const nlohmann::json& row, std::string_view key, int fallback) {
    return tablefile::int32(row, key).value_or(fallback);
}

std::vector<int> intList(const nlohmann::json& row, std::string_view key) {
    std::vector<int> out;
    auto it = row.find(key);
    if (it == row.end() || !it->is_array()) return out;
    for (const auto& v : *it) {
        if (v.is_number_integer()) out.push_back(v.get<int>());
    }
    return out;
}

FabaoConfig::StarRow readStar(const nlohmann::json& s) {
    FabaoConfig::StarRow r;
    r.stage = intOr(s, "stage", 0);
    r.starNum = intOr(s, "starNum", 0);
    r.attrs = tablefile::attributes(s, "attrs");
    if (auto item = s.find("item"); item != s.end() && item->is_object()) {
        r.itemId = intOr(*item, "id", 0);
        r.itemCount = intOr(*item, "count", 0);
    }
    if (auto money = s.find("money"); money != s.end() && money->is_object()) {
        r.moneyType = intOr(*money, "type", 0);
        r.moneyCount = intOr(*money, "count", 0);
    }
    return r;
}

std::optional<FabaoConfig::Row> readRow(const nlohmann::json& j) {
    const auto id = tablefile::int32(j, "id");
    const auto type = tablefile::int32(j, "type");
    if (!id || !type) return std::nullopt;
    FabaoConfig::Row r;
    r.id = *id;
    r.type = *type;
    r.name = tablefile::text(j, "name").value_or("");
    r.relateID = intOr(j, "relateID", 0);
    r.modelID = tablefile::int32(j, "modelID");
    r.quality = tablefile::int32(j, "quality");
    if (auto skills = j.find("skillConf"); skills != j.end() && skills->is_array()) {
        for (const auto& s : *skills) {
            if (auto skillId = tablefile::int32(s, "skillId")) r.skillConf.push_back({*skillId, intOr(s, "skillLevel", 1)});
        }
    }
    if (auto stars = j.find("starConf"); stars != j.end() && stars->is_array()) {
        for (const auto& s : *stars) {
            if (s.is_object()) r.starConf.push_back(readStar(s));
        }
    }
    if (auto tupo = j.find("tupoConf"); tupo != j.end() && tupo->is_array()) {
        for (const auto& t : *tupo) {
            if (!t.is_object()) continue;
            r.tupoConf.push_back(
                {intOr(t, "type", 0), intOr(t, "quality", 0), intOr(t, "stage", 0), tablefile::attributes(t, "attrs")});
        }
    }
    r.skillId = intList(j, "skillId");
    r.jihuostage = intList(j, "jihuostage");
    return r;
}

void fillCached(Tables& t) {
    if (auto json = tablefile::readObject(FabaoConfig::kListFile, kOwner)) {
        if (auto rows = json->find("fabaos"); rows != json->end() && rows->is_array()) {
            for (const auto& j : *rows) {
                auto row = j.is_object() ? readRow(j) : std::nullopt;
                if (!row) {
                    Log::logError(kOwner, "a treasure row without id or type is left out");
                    continue;
                }
                t.fabaos.push_back(std::move(*row));
            }
        }
        if (auto gains = json->find("gainConf"); gains != json->end() && gains->is_array()) {
            for (const auto& g : *gains) {
                const auto fabaoId = g.is_object() ? tablefile::int32(g, "fabaoId") : std::nullopt;
                if (!fabaoId) continue;
                t.gains.push_back({*fabaoId, intOr(g, "gainway", -1), intOr(g, "value", 0), intOr(g, "winId", 0),
                                    tablefile::text(g, "desc").value_or("")});
            }
        }
    }
    if (auto json = tablefile::readObject(FabaoConfig::kSkillFile, kOwner)) {
        if (auto rows = json->find("skillInfoConf"); rows != json->end() && rows->is_array()) {
            for (const auto& s : *rows) {
                const auto skillId = s.is_object() ? tablefile::int32(s, "skillId") : std::nullopt;
                const auto path = s.is_object() ? tablefile::int32(s, "path") : std::nullopt;
                // The number names a picture file: only a plain number is taken.
                if (!skillId || !path || *path < 0) {
                    Log::logError(kOwner, "a treasure skill row without skillId or path is left out");
                    continue;
                }
                t.skills.push_back({*skillId, std::to_string(*path), tablefile::text(s, "desc").value_or("")});
            }
        }
    }
}

LazyTable<Tables>& cached() {
    static LazyTable<Tables> t(fillCached);
    return t;
}

const Tables& tables() { return cached().get(); }

const FabaoConfig::GainRule* gainOf(int id) {
    for (const auto& g : tables().gains) {
        if (g.fabaoId == id) return &g;
    }
    return nullptr;
}

const SkillInfo* skillInfo(int skillId) {
    for (const auto& s : tables().skills) {
        if (s.skillId == skillId) return &s;
    }
    return nullptr;
}

template <typename F>
auto byId(int id, F f) -> std::optional<std::decay_t<decltype(f(std::declval<const FabaoConfig::Row&>()))>> {
    const auto* row = FabaoConfig::findFabaoById(id);
    if (!row) return std::nullopt;
    return f(*row);
}

}  // namespace

const FabaoConfig::Row* FabaoConfig::findFabaoById(int id) {
    for (const auto& r : tables().fabaos) {
        if (r.id == id) return &r;
    }
    return nullptr;
}

const FabaoConfig::Row* FabaoConfig::rowAt(int position) {
    const auto& rows = tables().fabaos;
    if (position < 1 || position > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(position - 1)];
}

std::vector<const FabaoConfig::Row*> FabaoConfig::getFabaoByType(int type) {
    std::vector<const Row*> out;
    for (const auto& r : tables().fabaos) {
        if (r.type == type) out.push_back(&r);
    }
    return out;
}

std::optional<int> FabaoConfig::getFabaoTypeById(int id) {
    return byId(id, [](const Row& r) { return r.type; });
}

std::optional<std::string> FabaoConfig::getNameById(int id) {
    return byId(id, [](const Row& r) { return r.name; });
}

std::optional<int> FabaoConfig::getRelateID(int id) {
    return byId(id, [](const Row& r) { return r.relateID; });
}

std::vector<FabaoConfig::SkillRow> FabaoConfig::getSkillConfig(int id) {
    const auto* row = findFabaoById(id);
    return row ? row->skillConf : std::vector<SkillRow>{};
}

const std::vector<FabaoConfig::StarRow>* FabaoConfig::getStarConf(int id) {
    const auto* row = findFabaoById(id);
    return row ? &row->starConf : nullptr;
}

const std::vector<FabaoConfig::TupoRow>* FabaoConfig::getStageConf(int id) {
    const auto* row = findFabaoById(id);
    return row ? &row->tupoConf : nullptr;
}

const FabaoConfig::StarRow* FabaoConfig::findStarRow(int id, int star, int stage) {
    const auto* rows = getStarConf(id);
    if (!rows) return nullptr;
    for (const auto& r : *rows) {
        if (r.starNum == star && r.stage == stage) return &r;
    }
    return nullptr;
}

AttributeList FabaoConfig::attrSums(const StarRow& row) {
    std::map<int, double> byType;
    for (const auto& a : row.attrs) byType[a.type] += a.value;
    AttributeList out;
    for (const auto& [type, value] : byType) out.push_back({type, value});
    return out;
}

std::optional<int> FabaoConfig::getModelId(int id) {
    const auto* row = findFabaoById(id);
    return row ? row->modelID : std::nullopt;
}

std::optional<std::string> FabaoConfig::getPath(int id) {
    return byId(id, [id](const Row& r) {
        const int number = r.type == NORMAL_TYPE ? id : r.relateID;
        return "ui/common_/fabao_icon/fabao_" + std::to_string(number) + ".png";
    });
}

std::optional<std::string> FabaoConfig::getDescConf(int id) {
    const auto* g = gainOf(id);
    if (!g) return std::nullopt;
    return g->desc;
}

std::optional<int> FabaoConfig::getGainConfById(int id) {
    const auto* g = gainOf(id);
    if (!g) return std::nullopt;
    return g->gainway;
}

std::optional<std::pair<int, int>> FabaoConfig::getGainItemValueById(int id) {
    const auto* g = gainOf(id);
    if (!g) return std::nullopt;
    return std::pair{g->value, g->winId};
}

std::optional<std::vector<int>> FabaoConfig::getJiHuoStage(int index) {
    const auto* row = rowAt(index);
    if (!row) return std::nullopt;
    return row->jihuostage;
}

std::optional<std::vector<int>> FabaoConfig::getSkillId(int index) {
    const auto* row = rowAt(index);
    if (!row) return std::nullopt;
    return row->skillId;
}

std::optional<int> FabaoConfig::getQualityById(int id) {
    const auto* row = rowAt(id);
    return row ? row->quality : std::nullopt;
}

std::optional<std::string> FabaoConfig::getFabaoSkillPath(int skillId) {
    const auto* s = skillInfo(skillId);
    if (!s) return std::nullopt;
    return s->path;
}

std::optional<std::string> FabaoConfig::getSkillNuqiDescById(int skillId) {
    const auto* s = skillInfo(skillId);
    if (!s) return std::nullopt;
    return s->desc;
}

std::pair<std::string, std::string> FabaoConfig::getSkillMainDescById(int skillId) {
    static std::optional<nlohmann::json> table;
    static bool read = false;
    if (!read) {
        read = true;
        table = tablefile::readObject(kDescribeFile, kOwner);
    }
    if (!table) return {};
    auto it = table->find(std::to_string(skillId));
    if (it == table->end() || !it->is_object()) return {};
    return {tablefile::text(*it, "describe").value_or(""), tablefile::text(*it, "getDesc").value_or("")};
}

std::optional<std::string> FabaoConfig::getSkillSubDescById(int skillId, int level) {
    const auto* sub = SkillConfig::getSubLevel(SkillConfig::loadSkillConfig(skillId), level);
    if (!sub) return std::nullopt;
    return sub->desc;
}

std::optional<std::string> FabaoConfig::getSkillName(int skillId) {
    const auto* record = SkillConfig::loadSkillConfig(skillId);
    if (!record) return std::nullopt;
    return record->name;
}

int FabaoConfig::getSkillNuqiValue(int skillId) {
    const auto* sub = SkillConfig::getSubLevel(SkillConfig::loadSkillConfig(skillId), 1);
    if (!sub) return kDefaultAnger;
    for (const auto& c : sub->spellConds) {
        if (c.cond == kAngerCond) return static_cast<int>(c.value);
    }
    return kDefaultAnger;
}

void FabaoConfig::reload() { cached().reset(); }
