// Fixture of the quality-up and stage-up page tests: the equipment fixture
// with the real growth pages behind their tabs and a hero high enough for
// both tabs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "gamecore/model/GameModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/equip/view/EquipUpQualityLayer.h"
#include "gamecore/systems/equip/view/EquipUpStageLayer.h"
#include "gamecore/systems/equip/view/GetMaterialPathWin.h"
#include "tests/equip/EquipTest.h"
#include "tests/support/Tap.h"

namespace equipqualitytest {

using namespace equiptest;

// Templates of the shipped tables: 100 (slot 1) has a quality-up row to 110
// for five 39100; the red sword 110 (stage 1) has a stage-up row to 120
// (stage 2) for one 520, and 120 one to 121 (stage 3, the top) for one 521;
// 130, 131 and 135 (slots 2, 3, 7) have neither.
inline constexpr int kRowWeapon = 100;
inline constexpr int kRedWeapon = 110;
inline constexpr int kStageResult = 120;
inline constexpr int kTopStage = 121;
inline constexpr int kQualityStuff = 39100;
inline constexpr int kStageStuff = 520;
inline constexpr int kSecondStageStuff = 521;
inline constexpr int kHeroLevel = 120;

class GrowthTest : public EquipTest {
protected:
    void SetUp() override {
        EquipTest::SetUp();
        EquipBaseWin::registerLayer(EquipUpQualityLayer::kClassName, makeGrowthPage<EquipUpQualityLayer>);
        EquipBaseWin::registerLayer(EquipUpStageLayer::kClassName, makeGrowthPage<EquipUpStageLayer>);
        GameModel::instance().setServerTime(100000.0);
    }

    // Opens a new window on the tab (by id) with a preselected slot type.
    template <class Page>
    Page* open(int tabId, std::optional<int> slotType = std::nullopt) {
        UIManager::instance().hide_window(EquipBaseWin::kWindowName);
        auto win = std::dynamic_pointer_cast<EquipBaseWin>(UIManager::instance().showWindow(EquipBaseWin::kWindowName));
        if (!win) return nullptr;
        win->openTab(tabId, slotType);
        return dynamic_cast<Page*>(win->getCurrentLayer());
    }
    EquipUpQualityLayer* quality(std::optional<int> slotType = std::nullopt) {
        return open<EquipUpQualityLayer>(2, slotType);
    }
    EquipUpStageLayer* stage(std::optional<int> slotType = std::nullopt) {
        return open<EquipUpStageLayer>(3, slotType);
    }

    // The list as slot types, a placeholder as its negative slot type.
    static std::vector<int> types(const EquipGrowthPage& page) {
        std::vector<int> out;
        for (const auto& e : page.entries()) out.push_back(e.placeholder() ? -e.slotType : e.slotType);
        return out;
    }
    static std::string text(const EquipGrowthPage& page, const std::string& name) {
        auto t = page.find<engine::Text>(name);
        return t ? t->getString() : "<missing " + name + ">";
    }
    static engine::Color3B colour(const EquipGrowthPage& page, const std::string& name) {
        return page.find<engine::Text>(name)->getTextColor().rgb();
    }
    static bool shown(const EquipGrowthPage& page, const std::string& name) { return page.find(name)->isVisible(); }
    static std::string title(const EquipGrowthPage& page) {
        return page.find<engine::Button>("btn_uplevel")->getTitleText();
    }
    // The item id an item slot shows, 0 for none or an empty slot.
    static int itemOf(const std::shared_ptr<BagSlot>& slot) {
        return slot && slot->view->getParent() ? slot->getItemId().value_or(0) : 0;
    }
    static void press(const EquipGrowthPage& page, const std::string& name) { testsupport::tap(*page.find(name)); }
    // A stack of a material that expired before the server's time.
    static std::shared_ptr<UserItem> expiredStack(std::int64_t series, int itemId, int count) {
        auto s = piece(series, itemId);
        s->count = static_cast<std::uint16_t>(count);
        s->deadline = 50000;
        return inBag(s);
    }
    static std::shared_ptr<UserItem> stack(std::int64_t series, int itemId, int count = 1) {
        auto s = piece(series, itemId);
        s->count = static_cast<std::uint16_t>(count);
        return inBag(s);
    }
};

}  // namespace equipqualitytest
