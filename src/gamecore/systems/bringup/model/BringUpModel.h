// The child model: the client's view of the hero's child over message
// system 188 — adoption and sex, grade, worn look, the three worn pieces of
// child equipment (item types 70, 71, 72), the go-fight flag, the activated
// special looks and the children red dots. It sends one request per player
// action, stores what the replies say, and refreshes the open children
// windows by name ("BringUpWin" and its rearing page, "BringUpClothesWin",
// the child offer "ChildTeHuiBaseWin"). From its first use it follows the
// bag's item changes for its red dots. It also carries the child AI's skill
// casts (188, 25). Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/helpers/CustomEventHelper.h"
#include "common/ui/WindowNames.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/bringup/model/WornGear.h"

namespace native {
class NetPacket;
}

class BringUpModel : public ModelSingleton<BringUpModel> {
public:
    static constexpr int kSys = 188;
    static constexpr int kUseSkill = 25;
    static constexpr const char* kWindowName = winnames::BringUpWin;
    // The child offer: its operational activity and feature.
    static constexpr int kOfferActId = 90;
    // The look id that means the plain child.
    static constexpr int kPlainModel = 1000;

    // The pages of the children window, in tab order.
    struct MenuRow {
        int id = 0;
        const char* layer = "";
    };
    static constexpr MenuRow kMenuList[] = {{1, "BringUpLayer"}, {2, "BringUpShiLianLayer"}, {3, "ZhouYinLayer"}};
    // The child equipment's item types, in slot order.
    static constexpr int kChildEquipType[] = {70, 71, 72};

    struct Activated {
        int modelId = 0;
        int leftTime = 0;
    };
    using EquipList = WornGear::EquipList;

    // Registers the handlers of system 188: 1, 2, 31, 33, 34, 61, 62, 69, 70.
    void initBringUpProtocol();
    // Reset on leaving the scene: every field goes.
    void fini();

    // ---- requests: one message each, nothing checked ----
    void requestBringUpWinData();
    void requestGoFight(int flag);
    // (188, 25) u16 skill id, int64 target handle, u16 x, u16 y, u8 direction.
    void requestUseSkill(int skillId, std::int64_t targetHandle, int mapX, int mapY, int dir);
    void requestTransform(int modelId);
    // Put on / take off a piece: (188, 33) / (188, 34) with the series.
    void requestTakeOnEquip(std::int64_t series) { gear_.requestTakeOn(series); }
    void requestTakeOffEquip(std::int64_t series) { gear_.requestTakeOff(series); }
    void requestBlessData();
    void requestAdvanced(int autoBuy);
    void requestChildClothesData();
    void requestChildClothesActivate(int modelId);
    void requestAdoptChild(int sex);

    // ---- state (absent until the server says) ----
    std::optional<int> getAdoptFlag() const { return s_.adoptFlag; }
    void setAdoptFlag(std::optional<int> v) { s_.adoptFlag = v; }
    std::optional<int> getChildGrade() const { return s_.childGrade; }
    void setChildGrade(std::optional<int> grade) { s_.childGrade = grade; }
    std::optional<int> getCurModelId() const { return s_.curModelId; }
    void setCurModelId(std::optional<int> v) { s_.curModelId = v; }
    // The worn gear keyed by template type; nothing before (188, 1).
    const std::optional<EquipList>& getEquipItemList() const { return gear_.list(); }
    std::optional<EquipList>& equipItemList() { return gear_.list(); }
    std::optional<int> getChildGoFightFlag() const { return s_.goFight; }
    void setChildGoFightFlag(std::optional<int> v) { s_.goFight = v; }
    const EquipList& getHeightEquipList() const { return s_.heightEquip; }
    // The bag piece of the last put-on request.
    std::shared_ptr<UserItem> getCurWearEquip() const { return gear_.lastTakeOn(); }
    std::optional<std::int64_t> takeOnSeries() const { return gear_.takeOnSeries(); }
    // The activated looks by look id; empty before (188, 69).
    const std::map<int, Activated>& getClothesActivate() const { return s_.activateList; }
    std::optional<bool> getEuqipRedPoint() const { return s_.equipRed; }
    std::optional<bool> getAdvancedRedPoint() const { return s_.advancedRed; }
    std::optional<bool> getClothesRedPoint() const { return s_.clothesRed; }
    // The children red dot: any of the three flags.
    bool getBringUpRedPoint() const { return s_.redPointFlag.value_or(false); }
    void setRedPoint(bool on) { s_.redPointFlag = on; }
    void setBringUpRedPoint(bool on) { s_.redPointFlag = on; }

    // ---- queries and checks ----
    // The worn piece of the same item kind as the id, or none.
    std::shared_ptr<UserItem> getItemByItemId(int itemId) const { return gear_.byItemId(itemId); }
    // The worn piece of a slot type, or none.
    std::shared_ptr<UserItem> getItemByType(int type) const { return gear_.byType(type); }
    // (owned, needed) of the current grade's growth material; (0, 0) without a stage row.
    std::pair<int, int> getHaveItemAndNeedItem() const;
    // The better bag piece per slot type (stored as the better list).
    const EquipList& searchEquip();
    bool checkEquipRedPoint();
    bool checkAdvancedRedPoint();
    bool checkClothesRedPoint();
    void flushWinRedPoint();
    // The bag changed: the red dots again (only with the feature open and a child adopted).
    void checkItemChange();

private:
    friend ModelSingleton;
    BringUpModel();

    void onChildData(native::NetPacket& p);
    void onGoFight(native::NetPacket& p);
    void onTransform(native::NetPacket& p);
    void onTakeOn(native::NetPacket& p);
    void onTakeOff(native::NetPacket& p);
    void onBlessData(native::NetPacket& p);
    void onAdvanced(native::NetPacket& p);
    void onClothesList(native::NetPacket& p);
    void onClothesActivated(native::NetPacket& p);
    void afterGearChange();
    void flushOffer() const;

    struct State {
        std::optional<int> adoptFlag;
        std::optional<int> childGrade;
        std::optional<int> curModelId;
        std::optional<int> goFight;
        EquipList heightEquip;
        std::map<int, Activated> activateList;
        std::optional<bool> equipRed;
        std::optional<bool> advancedRed;
        std::optional<bool> clothesRed;
        std::optional<bool> redPointFlag;
    };
    State s_;
    WornGear gear_{kSys, 33, 34};
    EventListenerHandle itemListener_;
};
