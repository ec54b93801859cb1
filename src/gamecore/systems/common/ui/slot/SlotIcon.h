// The slot icon: an image slot with a background, a check mark and an icon
// with three looks (normal, selected, disabled). Its view is an empty widget
// holding, bottom to top, the background, the check mark (hidden at first)
// and the icon, each at the view's centre. A look whose image path is empty
// is never loaded. Touches show the selected look while held and reach the
// caller's listener, every phase, whatever the look.
// Game thread only.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "common/ui/GUIBase.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/Widget.h"

namespace engine {
class ImageView;
}

class SlotIcon : public GUIBase {
public:
    using TouchListener = std::function<void(engine::Widget* sender, engine::Widget::TouchEventType type)>;

    // An image setting: a path (empty when never set) and its texture kind.
    struct Image {
        std::string path;
        engine::TextureResType type = engine::TextureResType::File;
    };

    explicit SlotIcon(engine::NodePtr viewNode);
    // A new slot icon on a new empty widget.
    static std::shared_ptr<SlotIcon> create();

    void loadBgIconImage(std::string path = {}, engine::TextureResType type = engine::TextureResType::File);
    void loadCheckedIconImage(std::string path = {}, engine::TextureResType type = engine::TextureResType::File);
    void loadIconImage(std::string path = {}, engine::TextureResType type = engine::TextureResType::File);
    void loadSelectedIconImage(std::string path = {}, engine::TextureResType type = engine::TextureResType::File);
    void loadDisableIconImage(std::string path = {}, engine::TextureResType type = engine::TextureResType::File);

    const std::shared_ptr<engine::ImageView>& getSlotBgIcon() const { return bg_; }
    const std::shared_ptr<engine::ImageView>& getSlotCheckedIcon() const { return checked_; }
    const std::shared_ptr<engine::ImageView>& getSlotIcon() const { return icon_; }

    void setSlotChecked(bool checked);
    void setSlotEnable(bool slotEnable);
    void setSlotSelected(bool selected);
    bool isSlotChecked() const { return checked_flag_; }
    bool isSlotEnabled() const { return enabled_; }

    void setContentSize(engine::Size size);
    void setUserData(std::any data) { userData_ = std::move(data); }
    const std::any& getUserData() const { return userData_; }
    void setTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }

    // The image settings as remembered.
    const Image& normalImage() const { return normal_; }
    const Image& selectedImage() const { return selected_; }
    const Image& disabledImage() const { return disabled_; }

    // Takes the slot out of its parent.
    void destroy() { removeFromParent(); }

private:
    void onTouch(engine::Widget* sender, engine::Widget::TouchEventType type);
    void showIcon(const Image& image);

    engine::Widget* widget_ = nullptr;
    std::shared_ptr<engine::ImageView> bg_;
    std::shared_ptr<engine::ImageView> checked_;
    std::shared_ptr<engine::ImageView> icon_;
    Image bgImage_;
    Image checkedImage_;
    Image normal_;
    Image selected_;
    Image disabled_;
    bool enabled_ = true;
    bool checked_flag_ = false;
    std::any userData_;
    TouchListener listener_;
};
