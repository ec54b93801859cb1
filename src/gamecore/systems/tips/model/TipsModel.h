// The item tooltips and item use: the one entry through which the client
// shows an item's tooltip, the button sets of each tooltip kind with their
// conditions and actions, and the use of an item by its template link.
//
// Routing: the kind of an item (guardian gear, equipment, upgrade gear,
// curse-seal gear, child gear, special item, material) picks the tooltip
// window, opened by name through the window manager. An owned piece whose
// slot holds a worn piece opens as a comparison overlay: a full-screen mask
// on the UI root (z-order 100) holding two untracked windows built from the
// same layouts, the touched item's ("t1", right) and the worn piece's ("t2",
// left). A release on the mask removes the overlay; the windows live exactly
// as long as their mask. Each overlay kind has one slot: opening into a
// slot that holds one removes the shown one first.
//
// Buttons: a button table maps the open context (TipsStatus) to an ordered
// set of rows; createTipsBtn turns the rows whose condition holds into
// buttons through the window's add-button operation. A window without that
// operation gets no buttons.
//
// Game thread only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/WindowNames.h"
#include "common/utils/AwardRecord.h"
#include "engine/scene/Node.h"
#include "gamecore/model/ModelSingleton.h"
#include "gamecore/struct/UserItem.h"
#include "gamecore/systems/tips/view/TipsWindow.h"

class Callback;
class GUIWindow;
struct AncientStoneRecord;
struct AncientStoneState;
struct GossipCardRecord;

class TipsModel;

// One row of a button set.
struct TipsBtnRow {
    // The widget name the button takes (the guide finds buttons by it); empty for none.
    std::string name;
    std::string text;
    std::function<bool(TipsModel&, const TipsClickArgs&)> click;
    // The row becomes a button only when this holds (none: always).
    std::function<bool(TipsModel&, const UserItem*)> condition;
    // True shows a red dot on the button (none: no dot).
    std::function<bool(TipsModel&, const UserItem*)> isShowPoint;
};
using TipsBtnSet = std::vector<TipsBtnRow>;
// A status without a set gives no buttons, like an empty set.
using TipsBtnTable = std::map<TipsStatus, TipsBtnSet>;

// The rows of the soul-stone and gossip-card tooltips, whose windows pass
// their own records.
template <typename Record>
struct TipsRecordBtnRow {
    std::string name;
    std::string text;
    std::function<void(TipsModel&, const Record&)> click;
    std::function<bool(TipsModel&, const Record&)> condition;
};
template <typename Record>
using TipsRecordBtnTable = std::map<TipsStatus, std::vector<TipsRecordBtnRow<Record>>>;

class TipsModel : public ModelSingleton<TipsModel> {
public:
    // The tooltip windows by name.

    // The overlay's geometry.
    static constexpr int kMaskZOrder = 100;
    static constexpr const char* kMaskImage = "ui/common_/mask_bg.png";
    static constexpr float kTouchedX = 550;
    static constexpr float kMarketTouchedX = 570;
    static constexpr float kWornX = 190;
    static constexpr float kTipsHeight = 580;
    static constexpr const char* kTouchedName = "t1";
    static constexpr const char* kWornName = "t2";

    // The VIP cards, which open the VIP card window after their use.
    static constexpr int kVipCardMin = 50004;
    static constexpr int kVipCardMax = 50006;
    static constexpr int kStrongMaterialType = 87;
    static constexpr float kFashionReopenDelay = 0.2f;

    // A comparison overlay: the mask and its two windows.
    struct Overlay {
        std::shared_ptr<engine::Node> mask;
        std::shared_ptr<GUIWindow> touched;
        std::shared_ptr<GUIWindow> worn;
    };

    // ---- routing ----

    // The tooltip of an item record in the open context (NoButton when none);
    // the slot index is the record's bag position (the identify request names
    // it). A null record opens nothing.
    void openTips(const std::shared_ptr<UserItem>& item, std::optional<TipsStatus> status = std::nullopt,
                  int slotIndex = 0);
    // A copy of the record is shown (callers that hold the record by value).
    void openTips(const UserItem& item, std::optional<TipsStatus> status = std::nullopt, int slotIndex = 0);
    // The tooltip of an item known only by id, owned or not; never with
    // buttons. The two flags reach only the equipment template view.
    void openTipsByItemId(int itemId, bool isLegend = false, bool isWash = false);

    void showLingqiWin(const std::shared_ptr<UserItem>& item, std::optional<TipsStatus> status, int itemId);
    void showComparisonEquipTip(int itemId, bool isLegend = false, bool isWash = false);
    void showComparisonUpstepEquipTip(int itemId);
    void showComparisonChildEquipTip(int itemId);
    void showComparisonZhouYinEquipTip(int itemId);

    // ---- soul stones and gossip cards ----

    // The stone of the artifact window: compared (from the bag) with the
    // stone inlaid in its hole.
    void showArtifactTips(const AncientStoneRecord& stone, TipsStatus status);
    // A bag stone beside the level-up window's main stone.
    void showArtifactSwallowTips(const AncientStoneRecord& mainStone, const AncientStoneRecord& stone,
                                 TipsStatus status);
    void openArtifactsTips(const AncientStoneRecord& stone, TipsStatus status,
                           const std::optional<AncientStoneState>& compared,
                           std::optional<TipsStatus> comparedStatus);
    void closeEquipArtifactsTips();
    void openGossipCardItemTips(const GossipCardRecord& card, TipsStatus status,
                                const std::vector<GossipCardRecord>& wear);
    void closeGossipCardItemTips();
    const std::optional<Overlay>& currentArtifactsTip() const { return curEquipArtifactsTip_; }
    const std::optional<Overlay>& currentGossipCardTip() const { return curGossipCardItemTips_; }

    static const TipsRecordBtnTable<AncientStoneRecord>& AncientTipBtns();
    static const TipsRecordBtnTable<GossipCardRecord>& GossipCardItemTipBtns();
    bool isShowArtifactLv(const AncientStoneRecord& stone);
    bool isShowArtifactEquip(const AncientStoneRecord& stone);
    void onLvUp(const AncientStoneRecord& stone);
    void onLayIn(const AncientStoneRecord& stone);
    void onLayOut(const AncientStoneRecord& stone);
    void onGossipCardWear(const GossipCardRecord& card);
    void onGossipCardDisboard(const GossipCardRecord& card);
    void onGossipCardDelect(const GossipCardRecord& card);

    // Removes the equipment overlay (equipment, upgrade, child and curse-seal
    // gear share it) and forgets the guide's windows.
    void coloseEquipTips();
    void closeEquipLingqiTips();
    // Closes every comparison overlay that is open (they lie over the
    // windows); false when none was.
    bool closeOpenOverlays();
    const std::optional<Overlay>& currentEquipTip() const { return curEquipTip_; }
    const std::optional<Overlay>& currentLingqiTip() const { return curEquipLingqiTip_; }

    // The guide's hooks: press the identify button of the unidentified
    // window opened last, or the "装备" button of the equipment window
    // remembered last. Nothing when there is none.
    void clickInstructionJianDingButton();
    void clickInstructionZhuangBeiButton();
    std::shared_ptr<GUIWindow> jianDingWin() const { return jianDingWin_.lock(); }
    std::shared_ptr<GUIWindow> zhuangBeiWin() const { return zhuangBeiWin_.lock(); }

    // ---- buttons ----

    static const TipsBtnTable& MaterialTipsBtns();
    static const TipsBtnTable& EquipTipsBtns();
    static const TipsBtnTable& UpstepEquipTipsBtns();
    static const TipsBtnTable& ChildEquipTipsBtns();
    static const TipsBtnTable& ZhouYinEquipTipsBtns();
    static const TipsBtnTable& LingqiTipBtns();
    // The set of the status in the table, or nothing.
    static const TipsBtnSet* buttonSet(const TipsBtnTable& table, TipsStatus status);

    // Gives the window the buttons of the set whose condition holds on the
    // record; nothing for a record of the no-operation kind or a window
    // without the add-button operation.
    void createTipsBtn(const TipsBtnSet* set, const UserItem* item, GUIWindow* window);

    // ---- conditions and red dots ----

    bool isShowSell(const UserItem* item);
    bool isShowLayIn(const UserItem* item);
    bool isShowStrong(const UserItem* item);
    bool isShowCompound(const UserItem* item);
    bool isShowJinglian(const UserItem* item);
    bool isShowWashBtn(const UserItem* item);
    bool isShowRonglian(const UserItem* item);
    bool isroleShowJinglian(const UserItem* item);
    bool isCanStrong(const UserItem* item);
    bool isCanLayIn(const UserItem* item);
    bool isShowUse(const UserItem* item);
    bool isShowOneKeyUse(const UserItem* item);

    // ---- actions (what the window passes; true keeps "equipTips" open) ----

    bool onPutIn(const TipsClickArgs& args);
    bool onPutOff(const TipsClickArgs& args);
    bool onPay(const TipsClickArgs& args);
    bool onStrong(const TipsClickArgs& args);
    bool onGemStone(const TipsClickArgs& args);
    bool onJinglian(const TipsClickArgs& args);
    bool onWash(const TipsClickArgs& args);
    bool clickRonglian(const TipsClickArgs& args);
    bool onSell(const TipsClickArgs& args);
    bool onSellMaterial(const TipsClickArgs& args);
    bool onCompoundClick(const TipsClickArgs& args);
    bool ItemGet(const TipsClickArgs& args);
    bool onUpstepPutIn(const TipsClickArgs& args);
    bool onUpstepPutOff(const TipsClickArgs& args);
    bool onChildEquipPutIn(const TipsClickArgs& args);
    bool onChildEquipPutOff(const TipsClickArgs& args);
    bool onZhouYinEquipPutIn(const TipsClickArgs& args);
    bool onZhouYinEquipPutOff(const TipsClickArgs& args);

    // ---- use ----

    // Uses the item of that bind flag by its template link; a missing count
    // is 0 (the server then uses the stack as one use).
    void onUse(int itemId, std::optional<int> bindFlag = std::nullopt, std::optional<int> count = std::nullopt);
    // Every stack of the item with exactly that bind flag, whole, one use
    // request per stack; only for directly used items.
    void onOneKeyUse(int itemId, int bindFlag);

    // The soul-stone tooltip of an award slot's stone in that context.
    void showArtifactTips(const AwardRecord& record, TipsStatus context);

    // Reset: the overlays removed, the guide's windows forgotten.
    void fini();

private:
    friend ModelSingleton;
    TipsModel() = default;

    // The window of that name's class built from its layout, untracked by
    // the window manager; nothing when the name is not registered.
    static std::shared_ptr<GUIWindow> createUntracked(const char* name);
    // Opens the tip window of that name above the dialogs: a tip opens from
    // a slot of whatever window shows it (a draw's result, a reward
    // preview), and must not open beneath that window.
    static std::shared_ptr<GUIWindow> showTipWindow(const char* name, std::any param = {});
    template <typename T>
    static std::shared_ptr<T> showTip(const char* name, std::any param = {}) {
        return std::dynamic_pointer_cast<T>(showTipWindow(name, std::move(param)));
    }
    // Replaces the slot's overlay by a new one over the two windows.
    void openOverlay(std::optional<Overlay>& slot, std::shared_ptr<GUIWindow> touched, float touchedX,
                     std::shared_ptr<GUIWindow> worn, bool lowerLeft, void (TipsModel::*close)());
    static void setWearAttrs(GUIWindow* window, const UserItem& worn);
    static void setData(GUIWindow* window, const std::shared_ptr<UserItem>& item, int slotIndex,
                        std::optional<int> itemId, std::optional<TipsStatus> status);
    void openEquip(const std::shared_ptr<UserItem>& item, TipsStatus status, int slotIndex);
    // Upgrade, child and curse-seal gear: the worn piece of the kind's slot.
    struct GearKind {
        const char* window;
        const TipsBtnTable* table;
    };
    std::shared_ptr<UserItem> wornGear(int itemId, GearKind& kind) const;
    void openGear(const std::shared_ptr<UserItem>& item, TipsStatus status);
    void openGearById(int itemId);
    static void hideMaterialTips();
    void useStack(int itemId, std::optional<int> bindFlag, int count);

    std::optional<Overlay> curEquipTip_;
    std::optional<Overlay> curEquipLingqiTip_;
    std::optional<Overlay> curEquipArtifactsTip_;
    std::optional<Overlay> curGossipCardItemTips_;
    // Not owned: a window closed otherwise is simply gone for the hooks.
    std::weak_ptr<GUIWindow> jianDingWin_;
    std::weak_ptr<GUIWindow> zhuangBeiWin_;
    std::shared_ptr<Callback> callback_delay_show;
};
