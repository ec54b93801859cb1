/*
 * Maps each page's class name to a function that makes that page, so the equipment window can
 * create a page from a name alone.
 */
#include "gamecore/systems/equip/view/EquipPages.h"

#include <memory>

#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipGemstoneWin.h"
#include "gamecore/systems/equip/view/EquipStrongWin.h"
#include "gamecore/systems/equip/view/EquipUpQualityLayer.h"
#include "gamecore/systems/equip/view/EquipUpStageLayer.h"
#include "gamecore/systems/equip/view/EquipZhuLingLayer.h"
#include "gamecore/systems/jinglian/view/jinglianWin.h"
#include "gamecore/systems/swallow/view/SwallowWin.h"

// No page is made here; one comes into being only when its function is called. A new page needs an
// entry whose key matches the class name in the tab row exactly, since std::map compares strings
// with case.
std::map<std::string, EquipBaseWin::LayerFactory> equipPages() {
    return {
        {"EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); }},
        {"EquipGemstoneWin", [] { return std::make_unique<EquipGemstoneWin>(); }},
        {"EquipUpQualityLayer", makeGrowthPage<EquipUpQualityLayer>},
        {"EquipUpStageLayer", makeGrowthPage<EquipUpStageLayer>},
        {"jinglianWin", [] { return jinglianWin::create(); }},
        {"EquipZhuLingLayer", [] { return EquipZhuLingLayer::create(); }},
        {"SwallowWin", [] { return std::make_unique<SwallowWin>(); }},
    };
}
