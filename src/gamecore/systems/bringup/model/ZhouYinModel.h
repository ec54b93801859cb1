// The curse seal model over message system 190: the seal's grade, the worn
// seal equipment (item types 177, 178, 179), the lingdan and xiandan use
// counts, the four red flags (lingdan, xiandan, equipment, advance) and their
// combined dot, and the better-equipment search. From its first use it
// follows the bag's item changes. The replies refresh the tab "BringUpWin"
// shows when that is the curse-seal page (or, for equipment, the rearing
// page) and the rune offer "ChildTeHuiBaseWin". Game thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/helpers/CustomEventHelper.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bringup/model/WornGear.h"

namespace native {
class NetPacket;
}

class ZhouYinModel : public ModelSingleton<ZhouYinModel> {
public:
    static constexpr int kSys = 190;
    static constexpr int kFeature = 47;
    // The rune offer's operational activity.
    static constexpr int kOfferActId = 91;
    static constexpr int kEquipType[] = {177, 178, 179};
    using EquipList = WornGear::EquipList;

    // Registers the handlers of system 190, sub ids 1, 18, 19, 35, 36, 40, 41.
    void initZhouYinProtocol();
    // Reset on leaving the scene: grade, gear, pill counts and flags go.
    void fini();

    // ---- requests ----
    void requestZhouYinWinData();
    // Put on / take off a piece: (190, 18) / (190, 19) with the series.
    void requestTakeOnEquip(std::int64_t series) { gear_.requestTakeOn(series); }
    void requestTakeOffEquip(std::int64_t series) { gear_.requestTakeOff(series); }
    void requestBlessData();
    void requestAdvanced(int autoBuy);

    // ---- state ----
    std::optional<int> getCurZhouYinGrade() const { return s_.grade; }
    void setCurZhouYinGrade(std::optional<int> grade) { s_.grade = grade; }
    const std::optional<EquipList>& getEquipItemList() const { return gear_.list(); }
    std::optional<EquipList>& equipItemList() { return gear_.list(); }
    const EquipList& getHeightEquipList() const { return s_.heightEquip; }
    std::shared_ptr<UserItem> getCurWearEquip() const { return gear_.lastTakeOn(); }
    std::optional<std::int64_t> takeOnSeries() const { return gear_.takeOnSeries(); }
    int getLingDanUseCount() const { return s_.lingDanUseCount.value_or(0); }
    void setLingDanUseCount(int n) { s_.lingDanUseCount = n; }
    int getXianDanUseCount() const { return s_.xianDanUseCount.value_or(0); }
    void setXianDanUseCount(int n) { s_.xianDanUseCount = n; }
    std::optional<bool> getLingDanRedFlag() const { return s_.lingDanRed; }
    std::optional<bool> getXianDanRedFlag() const { return s_.xianDanRed; }
    std::optional<bool> getEquipRedFlag() const { return s_.equipRed; }
    std::optional<bool> getJinJieRedFlag() const { return s_.jinJieRed; }
    // The combined flag.
    bool getZhouYinRedPoint() const { return s_.redPointFlag.value_or(false); }
    void setZhouYinRedPoint(bool on) { s_.redPointFlag = on; }
    void setRedPoint(bool on) { s_.redPointFlag = on; }

    // The worn piece of the same item kind as the id, or none.
    std::shared_ptr<UserItem> getItemByItemId(int itemId) const { return gear_.byItemId(itemId); }
    // The worn piece of a slot type, or none.
    std::shared_ptr<UserItem> getItemByType(int type) const { return gear_.byType(type); }

    // ---- computations ----
    const EquipList& searchEquip();
    bool checkLingDanRedPoint();
    bool checkXianDanRedPoint();
    bool checkEquipRedPoint();
    bool checkJinJieRedPoint();
    void checkItemChange();
    void flushWinRedPoint();

private:
    friend ModelSingleton;
    ZhouYinModel();

    void onWinData(native::NetPacket& p);
    void onTakeOn(native::NetPacket& p);
    void onTakeOff(native::NetPacket& p);
    void onBlessData(native::NetPacket& p);
    void onAdvanced(native::NetPacket& p);
    void onLingDan(native::NetPacket& p);
    void onXianDan(native::NetPacket& p);
    void afterGearChange();

    struct State {
        std::optional<int> grade;
        EquipList heightEquip;
        std::optional<int> lingDanUseCount;
        std::optional<int> xianDanUseCount;
        std::optional<bool> lingDanRed;
        std::optional<bool> xianDanRed;
        std::optional<bool> equipRed;
        std::optional<bool> jinJieRed;
        std::optional<bool> redPointFlag;
    };
    State s_;
    WornGear gear_{kSys, 18, 19};
    EventListenerHandle itemListener_;
};
