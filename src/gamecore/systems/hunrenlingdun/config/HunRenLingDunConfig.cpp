/*
 * Loads the two twin tables from JSON and hands out their rows. `table` and `row` go through
 * `cached`, which picks one of two lazy tables; each is filled by its own small function, which
 * passes on to `fillTable` and, for the step rows, `readRow`. Absent values become zeros or empty
 * lists, and list positions are kept, since callers find rows and stars by index.
 */
#include "gamecore/systems/hunrenlingdun/config/HunRenLingDunConfig.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kOwner = "HunRenLingDunConfig:";

int intOr(const nlohmann::json& j, std::string_view key) { return tablefile::int32(j, key).value_or(0); }

HunRenLingDunConfig::StepRow readRow(const nlohmann::json& j) {
    HunRenLingDunConfig::StepRow r;
    r.name = tablefile::text(j, "name").value_or("");
    r.attrs = tablefile::attributes(j, "attrs");
    r.needCount = intOr(j, "needCount");
    r.lingdanCount = intOr(j, "lingdanCount");
    if (auto stars = j.find("star"); stars != j.end() && stars->is_array()) {
        for (const auto& s : *stars) {
            if (!s.is_object()) {
                // An empty entry holds the place of a bad one, because stars are found by
                // position: dropping the entry for 2 stars would give a twin at 2 stars the values
                // meant for 3.
                r.star.emplace_back();
                continue;
            }
            r.star.push_back({tablefile::attributes(s, "attrs"), intOr(s, "progress"), intOr(s, "progressCount")});
        }
    }
    if (auto skills = j.find("skill"); skills != j.end() && skills->is_array() && !skills->empty()) {
        const auto& first = skills->front();
        if (first.is_object()) r.skill = HunRenLingDunConfig::SkillEntry{intOr(first, "skillId"), intOr(first, "level")};
    }
    return r;
}

void fillTable(const char* file, HunRenLingDunConfig::Table& t, const nlohmann::json& json) {
    if (auto steps = json.find("step"); steps != json.end() && steps->is_array()) {
        for (const auto& row : *steps) {
            if (row.is_object()) {
                t.step.push_back(readRow(row));
            } else {
                Log::logError(kOwner, file, "a step row is not an object");
                // A bad row keeps its index too: if row 2 is broken, row 3 must still sit at
                // step[2] to describe real grade 3.
                t.step.emplace_back();
            }
        }
    }
    if (auto active = json.find("activeItem");
        active != json.end() && active->is_array() && !active->empty() && active->front().is_object()) {
        t.activeItemId = intOr(active->front(), "id");
        t.activeItemCount = intOr(active->front(), "count");
    }
    t.progressItemId = intOr(json, "progressItemId");
    t.stepItemId = intOr(json, "stepItemId");
    t.lingdanId = intOr(json, "lingdanId");
    t.lingdanAttr = tablefile::attributes(json, "lingdanAttr");
}

// A filler receives only the table and the JSON, so each file has a wrapper that adds its path for
// the log.
void fillKnife(HunRenLingDunConfig::Table& t, const nlohmann::json& json) {
    fillTable(HunRenLingDunConfig::kKnifeFile, t, json);
}

void fillAegis(HunRenLingDunConfig::Table& t, const nlohmann::json& json) {
    fillTable(HunRenLingDunConfig::kAegisFile, t, json);
}

// Both caches are built on the first call. Returning a reference lets `reload` reset the same
// objects that `table` reads.
LazyTable<HunRenLingDunConfig::Table>& cached(int kind) {
    static auto knife =
        LazyTable<HunRenLingDunConfig::Table>::object(HunRenLingDunConfig::kKnifeFile, kOwner, fillKnife);
    static auto aegis =
        LazyTable<HunRenLingDunConfig::Table>::object(HunRenLingDunConfig::kAegisFile, kOwner, fillAegis);
    return kind == HunRenLingDunConfig::kLingDun ? aegis : knife;
}

}  // namespace

const HunRenLingDunConfig::Table& HunRenLingDunConfig::table(int kind) {
    return cached(kind).get();
}

const HunRenLingDunConfig::StepRow* HunRenLingDunConfig::row(int kind, int realGrade) {
    const auto& t = table(kind);
    // The check must come before the cast, which would turain real grade 0 into a huge index. With
    // an empty table it rejects every grade.
    if (realGrade < 1 || realGrade > static_cast<int>(t.step.size())) return nullptr;
    return &t.step[static_cast<std::size_t>(realGrade - 1)];
}

void HunRenLingDunConfig::reload() {
    cached(kHunRen).reset();
    cached(kLingDun).reset();
}
