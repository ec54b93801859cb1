/*
 * Builds the reward slots and button hooks that the boss windows share: awardSlot() looks the
 * award up in the item table and treats it as legendary by its type, and hook() turns a named
 * widget into a button.
 */
#include "gamecore/systems/shoulingjingdi/view/ShoulingjingdiSlots.h"

#include "common/ui/GUIWindow.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "gamecore/config/MonsterConfig.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace shoulingjingdi {

std::shared_ptr<BagSlot> awardSlot(const AwardRecord& award, float scale) {
    const auto* item = ItemConfig::getItemById(award.id);
    const auto& legend = MonsterConfig::getEntitySizeConfig().legendAttr;
    const bool legendary = item && legend.count(item->type) > 0;
    auto slot = BagSlot::create();
    slot->setAwardData(award, legendary);
    auto view = slot->view;
    view->setAnchorPoint({0.5f, 0.5f});
    view->setScale(scale);
    // item is non-null here, because legendary is false without one. The marks sit at 0.25, 0.5
    // and 0.75 of the slot's width and, as children of the view, scale with it.
    if (legendary && item->color >= 4) {
        for (int i = 0; i < 3; ++i) {
            auto mark = engine::ImageView::create(kLegendMark);
            mark->setPosition({BagSlot::kSlotSize * (0.25f + 0.25f * static_cast<float>(i)), 8.0f});
            view->addChild(mark);
        }
    }
    return slot;
}

void hook(GUIWindow& win, std::string_view name, std::function<void()> fn) {
    auto w = win.seekWidgetByName(name);
    if (!w) return;
    w->setTouchEnabled(true);
    w->addClickEventListener([fn = std::move(fn)](engine::Widget*) { fn(); });
}

}  // namespace shoulingjingdi
