// The strengthen page of the equipment window (tab "强化"): the list of worn
// pieces (every piece but the guardian gear, the preselected slot first),
// and for the selected piece its current and next strengthen level with
// attributes, success rate, failure bonus, material and money, the
// strengthen button (with an optional charge animation before the request)
// and, at a bottleneck, the breakthrough button. Results show a success
// effect or a fading failure picture.
//
// The page keeps no game state: pieces, levels and strengthen states belong
// to EquipModel, which calls back into the page when its replies arrive.
// Material counts shown are the bag's stacks that have not expired.
// Game thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Timer.h"
#include "gamecore/systems/equip/config/EquipConfig.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"

namespace engine {
class CheckBox;
class ImageView;
class Layout;
class ListView;
class ProgressTimer;
class Sprite;
class Text;
}  // namespace engine

class BagSlot;

class EquipStrongWin : public EquipBaseLayer,
                       public EquipLayerEquipList,
                       public EquipLayerCurItem,
                       public EquipLayerResult,
                       public EquipLayerUpdateUI,
                       public EquipLayerItemCount {
public:
    static constexpr const char* kClassName = "EquipStrongWin";
    static constexpr const char* kLayout = "csd/equip/equip_strong";
    static constexpr const char* kFailBg = "ui/equip/faile_bg.png";
    static constexpr const char* kFailWord = "ui/equip/result_defeat.png";
    static constexpr const char* kChargePicture = "ui/equip/progress_bar.png";
    static constexpr float kFailX = 740.0f;
    static constexpr float kFailY = 350.0f;
    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeHold = 1.5f;
    static constexpr float kFadeOut = 0.5f;
    // The charge: +2 % every 0.02 s up to 100 %, then the charge effect for 0.5 s.
    static constexpr float kChargeTick = 0.02f;
    static constexpr float kChargeStep = 2.0f;
    static constexpr float kChargeWait = 0.5f;
    static constexpr int kChargeEffect = 8;
    static constexpr int kChargeFrames = 5;
    static constexpr float kChargeFrameTime = 0.2f;
    static constexpr int kSuccessEffect = 32;
    static constexpr int kSuccessFrames = 10;
    static constexpr float kSuccessFrameTime = 0.1f;
    static constexpr float kSuccessTime = 0.9f;
    static constexpr int kAttrRows = 3;
    static constexpr float kAutoBuyAreaWidth = 100.0f;
    static constexpr float kAutoBuyAreaHeight = 50.0f;
    // The money the page shows as owned: 仙币.
    static constexpr int kOwnedMoneyType = 0;

    static constexpr const char* kLevelPrefix = "强化+";
    static constexpr const char* kBottleneckText = "装备已达到强化的瓶颈，需要进行突破，\n才可继续强化";
    static constexpr const char* kStageMaxText = "当前阶数装备不能继续强化，\n需要更换到下一阶装备才能继续强化";
    static constexpr const char* kAddRate = "2%";
    static constexpr const char* kMoneyShort = "仙币不足";
    static constexpr const char* kShortSuffix = "不足";
    static constexpr const char* kBothShortSuffix = "和仙币不足";

    enum class View { None, Strengthen, Breakthrough, Maximum };

    EquipStrongWin();
    ~EquipStrongWin() override;

    // ---- what the window calls ----
    engine::NodePtr getView() const override;
    void setBeginType(std::optional<int> slotType) override { beginType_ = slotType; }
    void destroy() override;
    void update() override {}
    engine::WidgetPtr seekWidgetByName(std::string_view name) const override;

    // ---- what the models call ----
    void createEquipList() override;
    std::shared_ptr<UserItem> getCurItem() const override;
    void runResultAction(bool success) override;
    void updateUI() override;
    void updateItemCount() override;

    // ---- the page's own operations ----
    void setSelectEquip(int index);
    void updateEquipList();
    void onStrongClick();
    void onTopoClick();

    // ---- state, for the window's neighbours ----
    std::optional<int> beginType() const { return beginType_; }
    std::optional<int> selectedIndex() const { return selected_; }
    const std::vector<EquipListEntry>& workingList() const { return list_; }
    const EquipListColumn& column() const { return column_; }
    View shownView() const { return shown_; }
    std::optional<int> materialId() const { return materialId_; }
    int materialCount() const { return materialCount_; }
    // Whether a charge or its wait is running (strengthen clicks send nothing then).
    bool charging() const { return charging_; }
    float chargePercent() const;
    const std::shared_ptr<engine::ProgressTimer>& chargeIndicator() const { return charge_; }
    const std::shared_ptr<engine::Sprite>& chargeEffect() const { return chargeEffect_; }
    const std::shared_ptr<engine::Sprite>& successEffect() const { return successEffect_; }
    // How many success effects are on the right panel now.
    int successEffectsShown() const;

    // The widget of that name in the view; none when the layout lacks it.
    template <typename T = engine::Widget>
    std::shared_ptr<T> find(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(seekWidgetByName(name));
    }

private:
    void setEqupListData();
    void showMaximumView();
    void showCostSide(const UserItem& piece, int level);
    void drawAttributes(const UserItem& piece, const ItemRow& tmpl, const EquipConfig::StrongRow* now,
                        const EquipConfig::StrongRow* next);
    void sendStrong(std::int64_t series, int flag, bool showCharge);
    void stopCharge();
    void removeSuccessEffect();
    std::string materialName() const;

    std::shared_ptr<engine::Widget> view_;
    std::optional<int> beginType_;
    std::vector<EquipListEntry> list_;
    EquipListColumn column_;
    std::optional<int> selected_;
    View shown_ = View::None;
    std::optional<int> materialId_;
    int materialCount_ = 0;
    std::map<std::string, std::string> formats_;

    std::shared_ptr<engine::ListView> listView_;
    std::shared_ptr<engine::Widget> right_;
    std::shared_ptr<engine::ImageView> result_;
    std::shared_ptr<engine::CheckBox> showCheck_;
    std::shared_ptr<engine::CheckBox> autoBuyCheck_;
    std::shared_ptr<engine::Layout> autoBuyArea_;
    std::shared_ptr<engine::Widget> strongButton_;
    std::shared_ptr<engine::Widget> topoButton_;
    std::shared_ptr<BagSlot> pieceSlot_;
    std::shared_ptr<BagSlot> materialSlot_;

    std::shared_ptr<engine::ProgressTimer> charge_;
    std::shared_ptr<engine::Sprite> chargeEffect_;
    Timer chargeTimer_;
    bool charging_ = false;
    float percent_ = 0.0f;

    std::shared_ptr<engine::Sprite> successEffect_;
    Timer successTimer_;
};
