/*
 * Fills one cached SealTables from two JSON files on first use and answers lookups by grade,
 * counted from one. The stage file supplies the item ids, names and per-grade rows, and the bless
 * file the blessing needs. Both lists are addressed by place, so unusable entries are kept as
 * defaults instead of being dropped. Out-of-range grades give null or 0, and results given as
 * pointers or references lead into the cache.
 */
#include "gamecore/systems/bringup/config/ZhouYinConf.h"

#include "common/Log.h"
#include "config/LazyTable.h"
#include "config/TableFile.h"

namespace {

constexpr const char* kSealOwner = "ZhouYinConf:";

// Holds the content of both files. stages and needBless come from different files and may differ
// in length, so each is bounds-checked against its own size.
struct SealTables {
    int lingDanItemId = 0;
    int xianDanItemId = 0;
    AttributeList lingDanBase;
    double xianDanBase = 0;
    std::vector<std::string> names;
    std::vector<ZhouYinConf::StageRow> stages;
    std::vector<int> needBless;
    int noClearStage = 0;
};

void fillSealCached(SealTables& t) {
    // Each file is handled in its own block, so failing to read one does not stop the other from
    // loading.
    if (const auto doc = tablefile::readObject(ZhouYinConf::kStageFile, kSealOwner)) {
        t.lingDanItemId = tablefile::int32(*doc, "lingDanItemId").value_or(0);
        t.xianDanItemId = tablefile::int32(*doc, "xiandanItemId").value_or(0);
        t.lingDanBase = tablefile::attributes(*doc, "LingDanBaseAttr");
        t.xianDanBase = tablefile::number(*doc, "XianDanBaseProp").value_or(0);
        if (doc->contains("zhouYinName") && (*doc)["zhouYinName"].is_array()) {
            // An entry that is not text becomes an empty name, which keeps the later names at
            // their places.
            for (const auto& n : (*doc)["zhouYinName"]) t.names.push_back(n.is_string() ? n.get<std::string>() : "");
        }
        if (doc->contains("stages") && (*doc)["stages"].is_array()) {
            for (const auto& row : (*doc)["stages"]) {
                // Starts from defaults and is added even when the entry is no object, so row i
                // always belongs to grade i + 1.
                ZhouYinConf::StageRow r;
                if (row.is_object()) {
                    r.attrs = tablefile::attributes(row, "attrs");
                    if (row.contains("item") && row["item"].is_object()) {
                        r.itemCount = tablefile::int32(row["item"], "count").value_or(0);
                        if (row["item"].contains("ids") && row["item"]["ids"].is_array()) {
                            for (const auto& id : row["item"]["ids"]) {
                                if (id.is_number_integer()) r.itemIds.push_back(id.get<int>());
                            }
                        }
                    }
                    r.lingDanUseTimeLimit = tablefile::int32(row, "LingDanUseTimeLimit").value_or(0);
                    r.xianDanUseTimeLimit = tablefile::int32(row, "XianDanUseTimeLimit").value_or(0);
                    // Left unset when the key is missing; getSpecialAttr later treats unset and
                    // empty alike.
                    if (row.contains("specialAttr")) r.specialAttr = tablefile::attributes(row, "specialAttr");
                }
                t.stages.push_back(std::move(r));
            }
        }
    }
    if (const auto doc = tablefile::readObject(ZhouYinConf::kBlessFile, kSealOwner)) {
        t.noClearStage = tablefile::int32(*doc, "noClearStage").value_or(0);
        if (doc->contains("stages") && (*doc)["stages"].is_array()) {
            for (const auto& row : (*doc)["stages"]) {
                // A bad row counts as 0 and keeps its place for the same reason as in the stage
                // list.
                t.needBless.push_back(row.is_object() ? tablefile::int32(row, "needBless").value_or(0) : 0);
            }
        }
    }
}

LazyTable<SealTables>& sealCached() {
    static LazyTable<SealTables> t(fillSealCached);
    return t;
}

// Returns a mutable reference because getJinjieDanData hands out a non-const pointer to a row's
// ids.
SealTables& sealTables() { return sealCached().get(); }

// Finds the first grade whose chosen limit is not zero, or 0 when there is none. The pointer to
// member lets one search serve both limits: values 0, 0, 5 stop at i = 2 and give grade 3.
int sealOpenLevel(int ZhouYinConf::StageRow::*limit) {
    const auto& stages = sealTables().stages;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].*limit != 0) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

int ZhouYinConf::getLingDanItemId() { return sealTables().lingDanItemId; }
int ZhouYinConf::getXianDanItemId() { return sealTables().xianDanItemId; }
const std::vector<std::string>& ZhouYinConf::getZhouYinNames() { return sealTables().names; }
const AttributeList& ZhouYinConf::getLingDanBaseProp() { return sealTables().lingDanBase; }
double ZhouYinConf::getXianDanBaseAttr() { return sealTables().xianDanBase; }
int ZhouYinConf::getMaxGrade() { return static_cast<int>(sealTables().stages.size()); }

const ZhouYinConf::StageRow* ZhouYinConf::getGradeConf(std::optional<int> grade) {
    auto& stages = sealTables().stages;
    // The grade is tested for presence before it is dereferenced, and for range before it is used
    // as an offset; grade 1 reads stages[0].
    if (!grade || *grade < 1 || *grade > static_cast<int>(stages.size())) return nullptr;
    return &stages[static_cast<std::size_t>(*grade - 1)];
}

const AttributeList* ZhouYinConf::getGradeAttr(std::optional<int> grade) {
    const auto* row = getGradeConf(grade);
    return row ? &row->attrs : nullptr;
}

const AttributeList* ZhouYinConf::getSpecialAttr(std::optional<int> grade) {
    const auto* row = getGradeConf(grade);
    // Callers get null instead of an empty list, so a non-null result has at least one attribute.
    return row && row->specialAttr && !row->specialAttr->empty() ? &*row->specialAttr : nullptr;
}

int ZhouYinConf::getLingDanUseTimeLimit(std::optional<int> grade) {
    const auto* row = getGradeConf(grade);
    return row ? row->lingDanUseTimeLimit : 0;
}

int ZhouYinConf::getXianDanUseTimeLimit(std::optional<int> grade) {
    const auto* row = getGradeConf(grade);
    return row ? row->xianDanUseTimeLimit : 0;
}

int ZhouYinConf::getLingDanOpenLevel() { return sealOpenLevel(&StageRow::lingDanUseTimeLimit); }
int ZhouYinConf::getXianDanOpenLevel() { return sealOpenLevel(&StageRow::xianDanUseTimeLimit); }

// Gives the item count and a pointer to the row's own id list, not a copy. Writing through it
// changes the cached table for later callers until reload(). A grade outside the table gives {0,
// nullptr}, so the pointer needs a check before use.
std::pair<int, std::vector<int>*> ZhouYinConf::getJinjieDanData(std::optional<int> grade) {
    auto& stages = sealTables().stages;
    if (!grade || *grade < 1 || *grade > static_cast<int>(stages.size())) return {0, nullptr};
    auto& row = stages[static_cast<std::size_t>(*grade - 1)];
    return {row.itemCount, &row.itemIds};
}

int ZhouYinConf::getNeedBless(std::optional<int> grade) {
    const auto& need = sealTables().needBless;
    if (!grade || *grade < 1 || *grade > static_cast<int>(need.size())) {
        // A missing grade quietly gives 0, while a grade that was given but has no row is also
        // logged.
        if (grade) Log::logError(kSealOwner, "no blessing row for grade", *grade);
        return 0;
    }
    return need[static_cast<std::size_t>(*grade - 1)];
}

int ZhouYinConf::getNoClearStage() { return sealTables().noClearStage; }

// Drops both files' data together; pointers obtained earlier from the getters should be fetched
// again afterwards.
void ZhouYinConf::reload() { sealCached().reset(); }
