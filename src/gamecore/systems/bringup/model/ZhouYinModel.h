// The curse seal model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/register/ArrivalHandlers.h"

class ZhouYinModel : public ModelSingleton<ZhouYinModel> {
public:
    // Registers the handlers of system 190, sub ids 1, 18, 19, 35, 36, 40, 41.
    void initZhouYinProtocol() { registerArrivals("ZhouYinModel", 190, {1, 18, 19, 35, 36, 40, 41}); }

    // Reset: forgets the curse-seal grade, equipment lists, pill counts and red dots. Nothing of it is held yet.
    void fini() {
        redPoint_ = false;
        clearWorn();
    }

    // The system menu's red dot: on while a curse seal can be raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getZhouYinRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }

private:
    bool redPoint_ = false;
    friend ModelSingleton;
    ZhouYinModel() = default;

public:
    // ---- grade and worn gear for the bag window ----
    // The curse-seal grade, nothing before its data arrives.
    std::optional<int> getCurZhouYinGrade() const { return grade_; }
    void setGrade(std::optional<int> grade) { grade_ = grade; }
    // The worn curse-seal gear of the same item kind as the id, or none.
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
