// The curse seal model. For now it holds the least: its registration (handlers that only note that a message arrived)
// and its reset; the feature completes it.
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

class ZhouYinModel : public ModelSingleton<ZhouYinModel> {
public:
    // Registers the handlers of system 190, sub ids 1, 18, 19, 35, 36, 40, 41.
    void initZhouYinProtocol() { registerArrivals("ZhouYinModel", 190, {1, 18, 19, 35, 36, 40, 41}); }

    // Reset: forgets the curse-seal grade, equipment lists, pill counts and red dots. Nothing of it is held yet.
    void fini() {
        redPoint_ = false;
        grade_.reset();
        gear_.reset();
    }

    // The system menu's red dot: on while a curse seal can be raised. Off until the feature
    // reports it (setRedPoint), and after the reset.
    bool getZhouYinRedPoint() const { return redPoint_; }
    void setRedPoint(bool on) { redPoint_ = on; }


    // ---- gear tooltips: the curse-seal grade ----
    // The current curse-seal grade; none before its data has arrived (the
    // feature sets it).
    std::optional<int> getCurZhouYinGrade() const { return grade_; }
    void setCurZhouYinGrade(std::optional<int> grade) { grade_ = grade; }
    // ---- worn gear (tooltips) ----
    // The worn gear keyed by template type; empty before the data arrived
    // (the feature fills it).
    using EquipList = WornGear::EquipList;
    std::optional<EquipList>& equipItemList() { return gear_.list(); }
    const std::optional<EquipList>& getEquipItemList() const { return gear_.list(); }
    // Put on / take off a piece: (190, 18) / (190, 19) with the series.
    void requestTakeOnEquip(std::int64_t series) { gear_.requestTakeOn(series); }
    void requestTakeOffEquip(std::int64_t series) { gear_.requestTakeOff(series); }
    // The bag piece of the last put-on request.
    std::optional<std::int64_t> takeOnSeries() const { return gear_.takeOnSeries(); }

private:
    bool redPoint_ = false;
    WornGear gear_{190, 18, 19};
    friend ModelSingleton;
    ZhouYinModel() = default;
    std::optional<int> grade_;

public:
    // The worn piece of the same item kind as the id, or none.
    std::shared_ptr<UserItem> getItemByItemId(int itemId) const { return gear_.byItemId(itemId); }

private:
};
