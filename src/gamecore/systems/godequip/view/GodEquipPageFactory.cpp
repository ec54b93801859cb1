/*
 * Turns a class name into a new page by way of a constant table of names and creator functions.
 * Lookup, the availability test and the name list all read that one table, so a new page class
 * needs only its include and its line.
 */
#include "gamecore/systems/godequip/view/GodEquipPageFactory.h"

#include <exception>
#include <string>
#include <utility>

#include "common/Log.h"
#include "gamecore/systems/godequip/view/FumoLayer.h"
#include "gamecore/systems/godequip/view/HuancaiLayer.h"
#include "gamecore/systems/godequip/view/RongHunLayer.h"
#include "gamecore/systems/godequip/view/XuanJingLayer.h"
#include "gamecore/systems/hunduncard/view/EquipHundunCardLayer.h"

namespace {

using Creator = std::unique_ptr<GodEquipPage> (*)();

// Gives every page class a function of the same signature, so plain pointers fit in the table. The
// class must derive from GodEquipPage and be constructible without arguments.
template <class Page>
std::unique_ptr<GodEquipPage> make() {
    return std::make_unique<Page>();
}

struct Line {
    std::string_view name;
    Creator create;
};

// One line per page class of the hall.
constexpr Line kPages[] = {
    {"RongHunLayer", &make<RongHunLayer>},
    {"FumoLayer", &make<FumoLayer>},
    {"HuancaiLayer", &make<HuancaiLayer>},
    {"XuanJingLayer", &make<XuanJingLayer>},
    {"EquipHundunCardLayer", &make<EquipHundunCardLayer>},
};

const Line* find(std::string_view name) {
    for (const Line& line : kPages) {
        if (line.name == name) return &line;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<GodEquipPage> GodEquipPageFactory::create(std::string_view className) {
    const Line* line = find(className);
    if (!line || !line->create) {
        Log::logError("GodEquipPageFactory: no page class", std::string(className));
        return nullptr;
    }
    // Page constructors throw when their layout is unusable; catching that here turns it into a
    // logged null, which the hall treats as having no page.
    try {
        return line->create();
    } catch (const std::exception& e) {
        Log::logError("GodEquipPageFactory: the page", std::string(className), "cannot be made:", e.what());
    }
    return nullptr;
}

// Constructs nothing, so true does not promise that create succeeds: the page's constructor may
// still throw.
bool GodEquipPageFactory::canCreate(std::string_view className) {
    const Line* line = find(className);
    return line && line->create;
}

std::vector<std::string_view> GodEquipPageFactory::names() {
    std::vector<std::string_view> out;
    for (const Line& line : kPages) out.push_back(line.name);
    return out;
}
