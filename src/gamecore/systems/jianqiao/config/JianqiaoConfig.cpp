/*
 * Loads three JSON tables into one static Tables value on first use and answers each lookup from
 * it. Levels count from 1 and are positions in the stage list, so the order of the file's rows is
 * the order of the levels. Most lookups go through row() or at(), which turn a level out of range
 * into null, and the caller then supplies its own fallback. Nothing here changes the tables except
 * reload(), which replaces them as a whole.
 */
#include "gamecore/systems/jianqiao/config/JianqiaoConfig.h"

#include <algorithm>

#include "config/TableFile.h"

namespace {

struct Tables {
    std::vector<JianqiaoConfig::Row> rows;
    std::vector<int> bless;
    std::vector<AttributeList> times;
    AttributeList lingDanBase;
    double xianDanShare = 0;
    int lingDanItem = 0;
    int xianDanItem = 0;
    std::size_t looks = 0;
};

// Each file is read on its own: one that yields no object leaves its part of Tables at the
// defaults, and the others still load. Missing fields take the value_or fallbacks, which match the
// defaults in Row.
Tables load() {
    Tables t;
    if (auto doc = tablefile::readObject(JianqiaoConfig::kStageFile, "JianqiaoConfig:")) {
        t.lingDanBase = tablefile::attributes(*doc, "LingDanBaseAttr");
        t.xianDanShare = tablefile::number(*doc, "XianDanBaseProp").value_or(0);
        t.lingDanItem = tablefile::int32(*doc, "lingDanItemId").value_or(0);
        t.xianDanItem = tablefile::int32(*doc, "xiandanItemId").value_or(0);
        if (auto it = doc->find("stages"); it != doc->end() && it->is_array()) {
            for (const auto& r : *it) {
                // An entry that is not an object adds no row, so the entries after it take levels
                // one lower than their place in the file.
                if (!r.is_object()) continue;
                JianqiaoConfig::Row row;
                row.stateLv = tablefile::int32(r, "stateLv").value_or(1);
                row.isJinjieState = tablefile::flag(r, "isJinjieState").value_or(false);
                row.modelId = tablefile::int32(r, "modelId").value_or(1000);
                row.modelX = static_cast<float>(tablefile::number(r, "modelX").value_or(0));
                row.modelY = static_cast<float>(tablefile::number(r, "modelY").value_or(0));
                // The scale is a percentage: the window divides it by 100, so the fallback of 100
                // draws the model at its own size.
                row.modelScal = static_cast<float>(tablefile::number(r, "modelScal").value_or(100));
                row.name = tablefile::text(r, "name").value_or("");
                if (auto item = r.find("item"); item != r.end() && item->is_object()) {
                    if (auto ids = item->find("ids"); ids != item->end() && ids->is_array()) {
                        for (const auto& id : *ids) {
                            if (id.is_number_integer()) row.itemIds.push_back(id.get<int>());
                        }
                    }
                    row.itemCount = tablefile::int32(*item, "count").value_or(0);
                }
                if (auto money = r.find("money"); money != r.end() && money->is_object()) {
                    row.moneyType = tablefile::int32(*money, "type").value_or(0);
                    row.moneyCount = tablefile::int32(*money, "count").value_or(0);
                }
                row.attrs = tablefile::attributes(r, "attrs");
                row.LingDanUseTimeLimit = tablefile::int32(r, "LingDanUseTimeLimit").value_or(0);
                row.XianDanUseTimeLimit = tablefile::int32(r, "XianDanUseTimeLimit").value_or(0);
                row.needBless = tablefile::int32(r, "needBless").value_or(0);
                t.rows.push_back(std::move(row));
            }
        }
        if (auto it = doc->find("timesAttr"); it != doc->end() && it->is_array()) {
            // Here an entry that is not an object becomes an empty list instead of being dropped,
            // so entry n keeps answering for level n. The bless list below does the same with 0.
            for (const auto& r : *it) t.times.push_back(r.is_object() ? tablefile::attributes(r, "attrs") : AttributeList{});
        }
    }
    if (auto doc = tablefile::readObject(JianqiaoConfig::kBlessFile, "JianqiaoConfig:")) {
        if (auto it = doc->find("stages"); it != doc->end() && it->is_array()) {
            for (const auto& r : *it) t.bless.push_back(r.is_object() ? tablefile::int32(r, "needBless").value_or(0) : 0);
        }
    }
    if (auto doc = tablefile::readObject(JianqiaoConfig::kLookFile, "JianqiaoConfig:")) {
        if (auto it = doc->find("models"); it != doc->end() && it->is_array()) t.looks = it->size();
    }
    return t;
}

// The function-local static makes the first lookup pay for the load. Everything after it, reload()
// included, works on this same object.
Tables& tables() {
    static Tables t = load();
    return t;
}

// Turns a 1-based index into a pointer into v. With three entries, 3 gives v[2], while 0 and 4
// give null. The pointer holds only until the vector is replaced.
template <typename T>
const T* at(const std::vector<T>& v, int index1) {
    if (index1 < 1 || index1 > static_cast<int>(v.size())) return nullptr;
    return &v[static_cast<std::size_t>(index1 - 1)];
}

}  // namespace

const std::vector<int>& JianqiaoConfig::attrOrder() {
    static const std::vector<int> order = {AttributeType::aAttack, AttributeType::aMaxHpAdd, AttributeType::aDefence,
                                           AttributeType::aCritiCal};
    return order;
}

const JianqiaoConfig::Row* JianqiaoConfig::row(int lv) { return at(tables().rows, lv); }

int JianqiaoConfig::getModelIdByLv(int lv) {
    const Row* r = row(lv);
    return r ? r->modelId : 1000;
}

// Several levels can share a model, and the first row in level order decides its placement. An
// unknown model gets the Position defaults: the origin at scale 100.
JianqiaoConfig::Position JianqiaoConfig::getPositionByModelId(int modelId) {
    for (const auto& r : tables().rows) {
        if (r.modelId == modelId) return {r.modelX, r.modelY, r.modelScal};
    }
    return {};
}

int JianqiaoConfig::changeToshowLv(int lv) {
    const Row* r = row(lv);
    return r ? r->stateLv : 1;
}

bool JianqiaoConfig::getJinjieStateByLv(int lv) {
    const Row* r = row(lv);
    return r ? r->isJinjieState : false;
}

// Lists the models of the rows that are not isJinjieState, up to one stage beyond the current one.
// At displayed stage 2 that covers stages 1, 2 and 3, so the window can preview the next look.
// Duplicates are kept. The window reads position + 1 as the stage, which needs exactly one such
// row per stage, in stage order.
std::vector<int> JianqiaoConfig::getShowModelsByLv(int lv) {
    const int s = changeToshowLv(lv);
    std::vector<int> out;
    for (const auto& r : tables().rows) {
        if (!r.isJinjieState && (r.stateLv <= s || r.stateLv == s + 1)) out.push_back(r.modelId);
    }
    return out;
}

int JianqiaoConfig::getStateUpMaxLv() { return static_cast<int>(tables().rows.size()); }

std::pair<std::vector<int>, int> JianqiaoConfig::getStateUpNeed(int lv) {
    const Row* r = row(lv);
    if (!r) return {};
    return {r->itemIds, r->itemCount};
}

// The need comes from the separate bless table, not from the needBless that load() also stores in
// each row.
int JianqiaoConfig::getStateNeedBless(int lv) {
    const int* b = at(tables().bless, lv);
    return b ? *b : 0;
}

AttributeList JianqiaoConfig::getBlessAddAtt(int lv) {
    const AttributeList* a = at(tables().times, lv);
    return a ? *a : AttributeList{};
}

// Gives the gain from lv to lv + 1 as the difference of two rows, so lv 3 compares row 4 with row
// 3. The last level has no next row and gives an empty list. When lv itself has no row, as with 0,
// nullopt stands in for the current attributes.
AttributeList JianqiaoConfig::getNextStateAddAtt(int lv) {
    const Row* next = row(lv + 1);
    if (!next || next->attrs.empty()) return {};
    const Row* cur = row(lv);
    return SubTwoAttibute(next->attrs, cur ? std::optional(cur->attrs) : std::nullopt, attrOrder());
}

// Searches by displayed stage, not by level: the first row of that stage supplies the name, and an
// unknown stage gives an empty string.
std::string JianqiaoConfig::getShowNameByLv(int stage) {
    for (const auto& r : tables().rows) {
        if (r.stateLv == stage) return r.name;
    }
    return {};
}

std::pair<int, int> JianqiaoConfig::getNeedMoney(int lv) {
    const Row* r = row(lv);
    return r ? std::pair(r->moneyType, r->moneyCount) : std::pair(0, 0);
}

const AttributeList& JianqiaoConfig::getLingDanBaseProp() { return tables().lingDanBase; }
double JianqiaoConfig::getXianDanBaseAttr() { return tables().xianDanShare; }
int JianqiaoConfig::getLingDanItemId() { return tables().lingDanItem; }
int JianqiaoConfig::getXiandanItemId() { return tables().xianDanItem; }

int JianqiaoConfig::getLingDanUseTimeLimit(int lv) {
    const Row* r = row(lv);
    return r ? r->LingDanUseTimeLimit : 0;
}

int JianqiaoConfig::getXianDanUseTimeLimit(int lv) {
    const Row* r = row(lv);
    return r ? r->XianDanUseTimeLimit : 0;
}

// Finds the first level whose limit is not 0: limits of 0, 0, 5 give level 3. With no such row it
// returns 0, which a caller testing lv >= openLv takes as open from the start.
int JianqiaoConfig::getLingDanUseOpenLv() {
    const auto& rows = tables().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].LingDanUseTimeLimit != 0) return static_cast<int>(i + 1);
    }
    return 0;
}

int JianqiaoConfig::getXianDanUseOpenLv() {
    const auto& rows = tables().rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].XianDanUseTimeLimit != 0) return static_cast<int>(i + 1);
    }
    return 0;
}

// Returning nullopt keeps a level without a row apart from a row whose attribute list is empty.
std::optional<AttributeList> JianqiaoConfig::getLvAttrs(int lv) {
    const Row* r = row(lv);
    if (!r) return std::nullopt;
    return r->attrs;
}

std::size_t JianqiaoConfig::lookCount() { return tables().looks; }

// Reads the files at once and assigns over the shared object. Row pointers obtained earlier dangle
// after this, so callers must look rows up again.
void JianqiaoConfig::reload() { tables() = load(); }
