// One gem hole of the gem page: the widget "item_panel" (attack, defence and
// life holes) or "item_panel_new" (the prism hole) of the layout
// "csd/equip/gemstone_slot", with the icon area "Panel_icon" and its
// selection frame "Image_rect", the lock "Image_lock", the texts "Text_attr"
// and "Text_name", the add sign "Image_add", and the upgrade arrow
// "Image_uplevel" with its bobbing "Image_up_arrow".
//
// A completed touch on the hole, or on its arrow, calls the owner's function
// with the hole's gem type and the gem it shows; a locked hole answers no
// touch. Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIBase.h"

namespace engine {
class ImageView;
class Layout;
class Text;
}  // namespace engine
class BagSlot;

class GemSlot : public GUITouchBase {
public:
    static constexpr const char* kLayout = "csd/equip/gemstone_slot";
    static constexpr const char* kRedPoint = "ui/common_/new_notice.png";
    static constexpr float kArrowRise = 8.0f;
    static constexpr float kArrowTime = 0.8f;
    using Click = std::function<void(int gemType, std::optional<int> gemItemId)>;

    // The hole of a gem type (Gemstone_type), empty; nothing (logged) when
    // the layout cannot be loaded or lacks the hole's panel.
    static std::shared_ptr<GemSlot> create(int gemType);

    GemSlot(engine::NodePtr view, int gemType);

    // The type texts of an empty hole and the texts of a locked one.
    static std::string typeText(int gemType);
    static std::string lockText(int gemType);

    void setLock(bool flag);
    bool isLock() const { return lock_; }
    // Unlocked, no gem, the add sign shown, not selected, no arrow, no red dot.
    void setEmpty();
    bool isEmpty() const { return !itemId_.has_value(); }
    // Shows the gem: its item slot, its base attributes and its name.
    void setIconByItemId(int itemId);
    void setSelect(bool flag);
    bool isSelected() const { return selected_; }
    void setUpTips(bool flag);
    bool upTipsShown() const;
    void setRedPoint(bool flag);
    bool redPointShown() const;
    int getType() const { return type_; }
    std::optional<int> getItemId() const { return itemId_; }

    void setClickEvent(Click fn) { onClick_ = std::move(fn); }
    void setUpArrowClickEvent(Click fn) { onArrow_ = std::move(fn); }
    // What a completed touch on the hole, or on its arrow, does.
    void tap();
    void tapArrow();

    const std::shared_ptr<engine::Text>& attrText() const { return attr_; }
    const std::shared_ptr<engine::Text>& nameText() const { return name_; }
    const std::shared_ptr<engine::ImageView>& lockImage() const { return lockImage_; }
    const std::shared_ptr<engine::ImageView>& addImage() const { return add_; }
    const std::shared_ptr<engine::ImageView>& frameImage() const { return frame_; }
    const std::shared_ptr<BagSlot>& gemSlot() const { return gem_; }

protected:
    void onTouchEnded() override { tap(); }

private:
    bool prism() const;
    void writeTexts();
    void drawFrame();

    int type_ = 0;
    bool lock_ = false;
    bool selected_ = false;
    std::optional<int> itemId_;
    Click onClick_;
    Click onArrow_;

    std::shared_ptr<engine::Layout> icon_;
    std::shared_ptr<engine::ImageView> frame_;
    std::shared_ptr<engine::ImageView> lockImage_;
    std::shared_ptr<engine::Text> attr_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::ImageView> add_;
    std::shared_ptr<engine::Widget> uplevel_;
    std::shared_ptr<engine::ImageView> arrow_;
    std::shared_ptr<engine::ImageView> redPoint_;
    std::shared_ptr<BagSlot> gem_;
};
