// The worn equipment model: strengthen, quality, stage, gems and the other growth steps. For now it holds the least:
// its registration (handlers that only note that a message arrived), its reset and the operations the client core
// calls; the feature completes it.
// Game thread only.
#pragma once

#include <optional>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamecore/struct/UserItem.h"

#include "gamecore/model/ModelSingleton.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/register/ArrivalHandlers.h"
#include <optional>
#include "gamecore/systems/common/ui/StandInWin.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/main/model/SystemIDS.h"

class EquipModel : public ModelSingleton<EquipModel> {
public:
    // Registers the handlers of system 7, sub ids 1 to 3, 8 to 15, 30, 34, 38; system 26, sub id 200.
    void init_equip_cc() {
        registerArrivals("EquipModel", 7, {1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 30, 34, 38});
        registerArrivals("EquipModel", 26, {200});
    }

    // Asks for the worn equipment (7, 4), then the strengthen data (7, 8).
    void initEquip() {
        PacketDispatcher::send_protocol(7, 4);
        PacketDispatcher::send_protocol(7, 8);
    }

    // Recomputes the equipment red dot (no equipment is held yet: only the
    // calls are counted).
    void checkShowRedPoint() { ++redPointChecks_; }
    int redPointCheckCount() const { return redPointChecks_; }

    // Puts on the item of that series: the request (7, 1) comes with the
    // equipment messages; the series asked for are kept, oldest first.
    template <typename Item>
    void requestPutOnEquit(std::int64_t series, const Item& /*item*/) {
        putOnRequests_.push_back(series);
    }
    const std::vector<std::int64_t>& putOnRequests() const { return putOnRequests_; }

    // Reset: cancels the model's pending callback. Nothing of it is held yet.
    void fini() {
        redPointChecks_ = 0;
        putOnRequests_.clear();
        wornCount_ = 0;
        strongPages_.clear();
        strongCountUpdates_ = 0;
        lingqiChecks_.clear();
    }

    // The number of equipment pieces the hero wears (the worn list is the
    // feature's; until it is built the count is what was set).
    int getWornCount() const { return wornCount_; }
    void setWornCount(int count) { wornCount_ = count; }
    // Opens "equipBaseWin" on its strengthen page (page 1; with an item id,
    // on that item's type): nothing with "强化系统未开启" while the feature is
    // closed, false with "请先穿上装备" while nothing is worn, else true.
    std::optional<bool> openStrongWin(std::optional<int> itemId = std::nullopt);
    // The item ids the strengthen page was opened on (none for the first piece).
    const std::vector<std::optional<int>>& strongPages() const { return strongPages_; }

    // The pages of the equipment window "equipBaseWin" that the go buttons
    // open. A page that needs worn equipment refuses with "请先穿上装备" and
    // false while nothing is worn.
    static constexpr const char* kBaseWindow = "equipBaseWin";
    static constexpr int kStrongPage = 1;
    static constexpr int kUpQualityPage = 2;
    static constexpr int kGemPage = 4;
    static constexpr int kJinglianPage = 6;
    static constexpr int kZhuLingPage = 7;
    bool hasWornEquipment() const { return wornCount_ > 0; }
    bool openGemStoneWin(std::optional<int> /*itemId*/ = std::nullopt) { return openPage(kGemPage); }
    bool openJinglianWin(std::optional<int> /*itemId*/ = std::nullopt) { return openPage(kJinglianPage); }
    bool openZhuLingWin(std::optional<int> /*itemId*/ = std::nullopt) { return openPage(kZhuLingPage); }
    // A closed quality-up feature answers false without a notice.
    bool openUpQualityWin() {
        if (!GameSysModel::instance().isSysEnabled(SystemIDS::siUpQuality)) return false;
        return openPage(kUpQualityPage);
    }
    bool openPage(int page) {
        if (!hasWornEquipment()) {
            ChatModel::instance().showText("请先穿上装备");
            return false;
        }
        return StandInWin::show(kBaseWindow, page) != nullptr;
    }

    // ---- worn list for the bag ----
    // The worn pieces, shared with whoever holds the same records; empty
    // until the worn equipment arrives.
    std::vector<std::shared_ptr<UserItem>>& getEquiInfo() { return worn_; }
    // Refreshes the material counts of the open equipment window (counted).
    void updateStrongItemCount() { ++strongCountUpdates_; }
    int strongCountUpdateCount() const { return strongCountUpdates_; }
    // Offers the renewal of an expired guardian-gear piece; the renewal
    // window comes with the guardian gear: the stacks offered are kept.
    void checkLingqiPopup(const std::shared_ptr<UserItem>& item) { lingqiChecks_.push_back(item); }
    const std::vector<std::shared_ptr<UserItem>>& lingqiChecks() const { return lingqiChecks_; }
    // The worn piece whose template is of the slot type (1 to 10, also the
    // guardian gear's type), or none when that slot is empty.
    std::shared_ptr<UserItem> getEquipByType(int type) const;

    // ---- for the new-player guide ----
    // Whether the worn weapon can be strengthened now: a weapon is worn (the
    // strengthen rules come with the equipment growth; until then a worn
    // weapon counts as strengthenable).
    bool isWeaponCanStrong() const { return getEquipByType(kWeaponType) != nullptr; }
    static constexpr int kWeaponType = 1;

private:
    friend ModelSingleton;
    EquipModel() = default;
    std::vector<std::shared_ptr<UserItem>> worn_;
    int strongCountUpdates_ = 0;
    std::vector<std::shared_ptr<UserItem>> lingqiChecks_;
    int redPointChecks_ = 0;
    int wornCount_ = 0;
    std::vector<std::optional<int>> strongPages_;
    std::vector<std::int64_t> putOnRequests_;
};
