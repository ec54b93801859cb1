// The child model: adoption, growth, equipment and fighting. For now it holds the least: its registration (handlers
// that only note that a message arrived), its reset and the hero's child's skill request; the feature completes it.
// Game thread only.
#pragma once

#include <cstdint>

#include <map>
#include <memory>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/register/ArrivalHandlers.h"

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
        clearWorn();
    }

    // Asks the server to make the hero's child use the skill on the target at the map point:
    // (188, 25) u16 skill id, int64 target handle, u16 x, u16 y, u8 direction.
    void requestUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir);

    // The system menu's red dot: on while a child has something to do. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getBringUpRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    BringUpModel() = default;

public:
    // ---- grade and worn gear for the bag window ----
    // The child grade, nothing before its data arrives.
    std::optional<int> getChildGrade() const { return grade_; }
    void setGrade(std::optional<int> grade) { grade_ = grade; }
    // The worn child gear of the same item kind as the id, or none.
    std::shared_ptr<UserItem> getItemByItemId(int itemId) const {
        const auto type = ItemConfig::getItemTypeById(itemId);
        if (!type) return nullptr;
        auto it = worn_.find(*type);
        return it == worn_.end() ? nullptr : it->second;
    }
    void setWornItem(int type, std::shared_ptr<UserItem> item) {
        if (item) {
            worn_[type] = std::move(item);
        } else {
            worn_.erase(type);
        }
    }
    void clearWorn() {
        worn_.clear();
        grade_.reset();
    }

private:
    std::optional<int> grade_;
    std::map<int, std::shared_ptr<UserItem>> worn_;
};
