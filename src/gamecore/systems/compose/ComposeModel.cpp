/*
 * Builds the menu tree afresh from the compose type table on each call, and leaves item names and
 * recipe lookups to ItemConfig.
 */
#include "gamecore/systems/compose/ComposeModel.h"

#include "gamecore/systems/bag/config/ItemConfig.h"
#include "outside/compoundTypeConf.h"

ComposeModel::Menu ComposeModel::getCompoundMenuConf() const {
    Menu menu;
    int next = 0;
    for (const auto& first : compoundTypeConf::rows()) {
        Entry top{++next, first.firstMenuName, {}, std::nullopt};
        for (const auto& second : first.refSecondMenu) {
            Entry sub{++next, second.secondMenuName, {}, std::nullopt};
            for (const auto& third : second.refThirdMenu) {
                // One group with one subgroup of two products takes ids 1, 2, 3 and 4, so the next
                // group is 5; idItemList then holds just 3 and 4.
                const int id = ++next;
                sub.children.push_back({id, ItemConfig::getItemNameByItemId(third.itemId).value_or(""), {}, std::nullopt});
                menu.idItemList[id] = third.itemId;
            }
            top.children.push_back(std::move(sub));
        }
        menu.list.push_back(std::move(top));
    }
    return menu;
}

std::optional<int> ComposeModel::getCompoundItemDataById(int productId) {
    return ItemConfig::getCompoundMaterialOf(productId);
}
