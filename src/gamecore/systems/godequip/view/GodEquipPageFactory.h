// The hall's pages by class name: the hall's tab rows name the class of
// their page, and the hall makes the page from that name, with no
// arguments, the first time the tab opens. Every page class of the hall has
// a line in the table; a name without a line (or whose line has no creator
// yet) makes no page.
// Game thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "gamecore/systems/godequip/view/GodEquipHallPages.h"

class GodEquipPageFactory {
public:
    GodEquipPageFactory() = delete;

    // A new page of the class, or none (logged) for a name the table lacks.
    static std::unique_ptr<GodEquipPage> create(std::string_view className);
    // The class has a line with a creator.
    static bool canCreate(std::string_view className);
    // The names of the table, in table order.
    static std::vector<std::string_view> names();
};
