/*
 * Builds a test's own card table: it filters the shipped rows, overrides three fields and makes
 * the model reload the result.
 */
#include "tests/hundun/HundunViewTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace hunduntest {

void HundunViewTest::useCards(const std::vector<CardLook>& cards) {
    std::ifstream in(HundunCardModel::kConfigFile);
    nlohmann::json all = nlohmann::json::parse(in);
    nlohmann::json kept = nlohmann::json::array();
    // Walking the shipped rows outside keeps their order; an id without a row adds nothing.
    for (auto& row : all) {
        for (const CardLook& c : cards) {
            if (row.value("cardId", 0) != c.id) continue;
            row["color"] = c.color;
            row["groupIndex"] = c.group;
            row["EquipAttrNeedEquipStage"] = c.gate;
            kept.push_back(row);
        }
    }
    useTestTables(HundunCardModel::kConfigFile, kept.dump());
    model().reloadTable();
}

}  // namespace hunduntest
