// The three gear slots that the rearing and curse-seal pages share: a tap
// on a slot opens its worn piece's tip (or says none is owned), a tap on
// its arrow wears the better piece, and the arrows show where a better
// piece waits. `types` are the model's gear types by slot (1 to 3).
//
// A slot draws nothing while no piece of its type is worn (the page's
// background shows through), but it still takes taps, so a tap on an empty
// slot says that no piece is owned.
// Game thread only.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/tips/model/TipsModel.h"

class BagSlot;
class MarryPage;

namespace childgear {

using Slots = std::array<std::shared_ptr<BagSlot>, 3>;

// Builds the page's three slots: background "equipBg_" i loads
// `texturePrefix` i ".png", an empty item slot inside it calls onSlot(i), and
// the wear arrow "equip_btn_" i, hidden until a better piece waits, bobs
// 8 units above the arrows' base height and calls onArrow(i).
Slots buildSlots(const MarryPage& page, const char* texturePrefix, const std::function<void(int)>& onSlot,
                 const std::function<void(int)>& onArrow);
// Shows the worn piece's icon, or empties the slot (drawn as nothing,
// still tappable) when none is worn.
void showWorn(BagSlot& slot, const std::shared_ptr<UserItem>& piece);

template <typename Model, std::size_t N>
void openWornTip(const Model& model, const int (&types)[N], int slot) {
    const auto piece = model.getItemByType(types[slot - 1]);
    if (!piece) {
        ChatModel::instance().showText("暂未获得该装备");
        return;
    }
    TipsModel::instance().openTips(piece, TipsStatus::BringUp);
}

template <typename Model, std::size_t N>
void wearBetter(Model& model, const int (&types)[N], int slot) {
    const auto& better = model.getHeightEquipList();
    const auto it = better.find(types[slot - 1]);
    if (it != better.end() && it->second) model.requestTakeOnEquip(it->second->series);
}

// show(slot, visible) for each slot.
template <typename Model, std::size_t N, typename Show>
void showArrows(const Model& model, const int (&types)[N], Show&& show) {
    const auto& better = model.getHeightEquipList();
    for (std::size_t i = 0; i < N; ++i) show(static_cast<int>(i) + 1, better.count(types[i]) > 0);
}

}  // namespace childgear
