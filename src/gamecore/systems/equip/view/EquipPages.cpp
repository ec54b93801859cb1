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

void registerEquipPages() {
    EquipBaseWin::registerLayer("EquipStrongWin", [] { return std::make_unique<EquipStrongWin>(); });
    EquipBaseWin::registerLayer("EquipGemstoneWin", [] { return std::make_unique<EquipGemstoneWin>(); });
    EquipBaseWin::registerLayer("EquipUpQualityLayer", makeGrowthPage<EquipUpQualityLayer>);
    EquipBaseWin::registerLayer("EquipUpStageLayer", makeGrowthPage<EquipUpStageLayer>);
    EquipBaseWin::registerLayer("jinglianWin", [] { return jinglianWin::create(); });
    EquipBaseWin::registerLayer("EquipZhuLingLayer", [] { return EquipZhuLingLayer::create(); });
    EquipBaseWin::registerLayer("SwallowWin", [] { return std::make_unique<SwallowWin>(); });
}
