// The compose menu: the products of the compose menu table by group and
// subgroup, numbered by one counter over the whole tree depth first (a
// group, then each subgroup followed by its products), and the way from a
// product back to the material of its recipe.
// Game thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamecore/model/ModelSingleton.h"

class ComposeModel : public ModelSingleton<ComposeModel> {
public:
    struct Entry {
        int id = 0;
        std::string text;
        std::vector<Entry> children;
        std::optional<std::string> tips;
    };
    struct Menu {
        std::vector<Entry> list;
        // Menu id of a product entry -> the product's item id.
        std::map<int, int> idItemList;
    };

    Menu getCompoundMenuConf() const;
    // The material of the first recipe (in material order) whose product is
    // the id; nothing when none makes it.
    static std::optional<int> getCompoundItemDataById(int productId);
    void fini() {}

private:
    friend ModelSingleton;
    ComposeModel() = default;
};
