// The child model: adoption, growth, equipment and fighting. For now it holds the least: its registration (handlers
// that only note that a message arrived), its reset and the hero's child's skill request; the feature completes it.
// Game thread only.
// stand-in: 30
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/ArrivalHandlers.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bringup/model/WornGear.h"

class BringUpModel : public ModelSingleton<BringUpModel> {
public:
    static constexpr int kSys = 188;
    static constexpr int kUseSkill = 25;

    // Registers the handlers of system 188, sub ids 1, 2, 31, 33, 34, 61, 62, 69, 70.
    void initBringUpProtocol() { registerArrivals("BringUpModel", kSys, {1, 2, 31, 33, 34, 61, 62, 69, 70}); }

    // Reset: forgets the adoption, grade, model, equipment, fight and activation data of the child and its red dots.
    // Nothing of it is held yet.
    void fini() {
        redPoint_ = false;
        childGrade_.reset();
        gear_.reset();
    }

    // Asks the server to make the hero's child use the skill on the target at the map point:
    // (188, 25) u16 skill id, int64 target handle, u16 x, u16 y, u8 direction.
    void requestUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir);

    // The system menu's red dot: on while a child has something to do. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getBringUpRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }


    // ---- gear tooltips: the child's grade ----
    // The child's current grade; none before the child's data has arrived
    // (the feature sets it).
    std::optional<int> getChildGrade() const { return childGrade_; }
    void setChildGrade(std::optional<int> grade) { childGrade_ = grade; }
    // ---- worn gear (tooltips) ----
    // The worn gear keyed by template type; nothing before the data arrived
    // (the feature fills it).
    using EquipList = WornGear::EquipList;
    std::optional<EquipList>& equipItemList() { return gear_.list(); }
    const std::optional<EquipList>& getEquipItemList() const { return gear_.list(); }
    // Put on / take off a piece: (188, 33) / (188, 34) with the series.
    void requestTakeOnEquip(std::int64_t series) { gear_.requestTakeOn(series); }
    void requestTakeOffEquip(std::int64_t series) { gear_.requestTakeOff(series); }
    // The bag piece of the last put-on request.
    std::optional<std::int64_t> takeOnSeries() const { return gear_.takeOnSeries(); }

private:
    bool redPoint_ = false;
    WornGear gear_{kSys, 33, 34};
    friend ModelSingleton;
    BringUpModel() = default;
    std::optional<int> childGrade_;

public:
    // The worn piece of the same item kind as the id, or none.
    std::shared_ptr<UserItem> getItemByItemId(int itemId) const { return gear_.byItemId(itemId); }

private:
};
