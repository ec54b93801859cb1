// The spirit-casting page (铸灵) of the equipment window "equipBaseWin". The
// ten slot types on the left (the worn orange-or-better pieces first, the
// preselected one in front, then one placeholder "未获得橙装" per other slot
// type), and for the selected slot its current and next casting level: two
// item slots with the level's glow, the level names, four attribute rows
// paired by place with the gain of the next level, the fight values, the
// item the next attempt costs and its success rate, and the cast button.
// The levels, the rate bonuses and the level table are the spirit-casting
// model's; the server answers every cast.
//
// A success plays the UI effect 64 over the detail side for 0.9 s; a
// failure fades the failure picture in (0.5 s), keeps it (1.5 s) and fades
// it out (0.5 s), a new failure starting the fade again. Both stop when the
// page is destroyed.
//
// The page is made by the window with create(); a layout that cannot be
// loaded, or lacks a widget the page needs, is logged and makes no page.
// Game thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/Callback.h"
#include "config/AttributeType.h"
#include "gamecore/systems/equip/view/EquipBaseWin.h"
#include "gamecore/systems/equip/view/EquipListColumn.h"

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
}  // namespace engine
class BagSlot;
class CsbFileEffect;

class EquipZhuLingLayer : public EquipBaseLayer,
                          public EquipLayerEquipList,
                          public EquipLayerUpdateUI,
                          public EquipLayerResult,
                          public EquipLayerCurItem {
public:
    static constexpr const char* kClassName = "EquipZhuLingLayer";
    static constexpr const char* kLayout = "csd/equip/equip_zhuling";
    static constexpr const char* kList = "ListView_equip";
    static constexpr const char* kPlaceholderText = "未获得橙装";
    static constexpr int Count_attr = 4;
    static constexpr int kSuccessEffect = 64;
    static constexpr float kSuccessSeconds = 0.9f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFailStaySeconds = 1.5f;
    static constexpr float kSlotScale = 1.1f;
    // The fade of the failure picture runs under this action tag.
    static constexpr int kFailFadeTag = 0x2b1;

    EquipZhuLingLayer();
    ~EquipZhuLingLayer() override;
    // The page, or none (logged) when its layout cannot be used.
    static std::unique_ptr<EquipBaseLayer> create();

    engine::NodePtr getView() const override { return view_; }
    engine::WidgetPtr seekWidgetByName(std::string_view name) const override;
    // Stores the slot type to put first and builds the list (once).
    void setBeginType(std::optional<int> slotType) override;
    void update() override {}
    void destroy() override;

    void createEquipList() override;
    void updateUI() override;
    void runResultAction(bool success) override;
    // The piece of the current entry; none on a placeholder.
    std::shared_ptr<UserItem> getCurItem() const override;

    // The current entry (none before the list is built).
    const EquipListEntry* getCurEntry() const;
    void setSelectEquip(int position);
    void OnClickBtnZhuLing();

    const EquipListColumn& column() const { return column_; }
    std::optional<int> currentPosition() const { return position_; }
    const std::shared_ptr<CsbFileEffect>& successEffect() const { return successEffect_; }
    bool successTimerRunning() const { return !successTimer_.isIdle(); }
    const std::shared_ptr<BagSlot>& curSlot() const { return curSlot_; }
    const std::shared_ptr<BagSlot>& nextSlot() const { return nextSlot_; }

private:
    template <typename T = engine::Widget>
    std::shared_ptr<T> widget(std::string_view name) const;
    // The ten-slot order with the preselected slot in front.
    std::vector<EquipListEntry> setEqupListData() const;
    void refreshRows();
    void refreshDetail();
    void clearDetail();
    void showAttrRows(const AttributeList* cur, const AttributeList* next);
    void showFight(const AttributeList* cur, const AttributeList* next);
    void stopSuccess();
    void stopFailFade();

    std::shared_ptr<engine::Widget> view_;
    EquipListColumn column_;
    std::optional<int> beginType_;
    bool listBuilt_ = false;
    std::optional<int> position_;
    std::shared_ptr<BagSlot> curSlot_;
    std::shared_ptr<BagSlot> nextSlot_;
    std::shared_ptr<engine::ImageView> failImage_;
    std::shared_ptr<engine::Widget> effectHolder_;
    std::shared_ptr<CsbFileEffect> successEffect_;
    Callback successTimer_;
};
