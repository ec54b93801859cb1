// The widget helpers of the activity windows and of the event panels built
// on them: lookups in item layouts, texts, visibility and the item slots of a
// reward row.
// Game thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/EngineUIHelper.h"
#include "common/helpers/ItemLayout.h"
#include "common/utils/AwardRecord.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/bag/view/BagSlot.h"

namespace activityview {


template <typename T = engine::Widget>
std::shared_ptr<T> childOf(const engine::Node* root, std::string_view name) {
    return std::dynamic_pointer_cast<T>(engineUIHelper::seekWidgetByName(root, name));
}

// The panel of that name taken out of an item layout file; throws naming
// what is missing.
inline engine::WidgetPtr takePanel(std::string_view layout, std::string_view panel) {
    return engineUIHelper::takePanel(layout, panel);
}

inline void setText(const engine::Node* root, std::string_view name, const std::string& value) {
    if (auto t = childOf<engine::Text>(root, name)) t->setString(value);
}

inline void showWidget(const engine::Node* root, std::string_view name, bool on) {
    if (auto w = childOf(root, name)) w->setVisible(on);
}

// One item slot per award at `scale`, left to right one slot width apart
// from `left`, vertically centred in `panel`; counts of 0 or less shown
// without a number.
inline std::vector<std::shared_ptr<BagSlot>> fillAwards(engine::Widget& panel, const std::vector<AwardRecord>& awards,
                                                        float scale, float left, bool hideEveryCount) {
    panel.removeAllChildren();
    std::vector<std::shared_ptr<BagSlot>> slots;
    const float size = BagSlot::kSlotSize * scale;
    float x = left;
    for (const auto& award : awards) {
        auto slot = BagSlot::create();
        slot->setAwardData(award);
        if (hideEveryCount || award.count <= 0) slot->setCountTextVisible(false);
        slot->view->setScale(scale);
        slot->view->setAnchorPoint({0.0f, 0.0f});
        slot->view->setPosition({x, (panel.getContentSize().height - size) / 2.0f});
        panel.addChild(slot->view);
        slots.push_back(std::move(slot));
        x += size;
    }
    return slots;
}

}  // namespace activityview
