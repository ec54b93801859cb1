// The quick-use prompts of a newly got item, windows of the window manager:
//
// - "equipDialog" (EquipDialog): a piece of equipment better than the worn
//   one, or a VIP card that can be activated. "Button_equip" puts it on (or
//   uses it once); left alone, the prompt does so by itself when its 5 s
//   countdown, started when the window is created, runs out. The button reads
//   "装备(n)" for equipment and "使用(n)" for anything else.
// - "clothesDialog" (ClothesDialog): a fashion that can now be activated; its
//   button opens the fashion window on it.
//
// Each is one window: a later show fills the open one again. Both close
// (rather than hide) when done, so the next prompt is a fresh window whose
// countdown starts anew; a hidden equip prompt would come back with its
// countdown spent.
// Game thread only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "common/ui/GUIWindow.h"
#include "common/ui/WindowNames.h"
#include "gamecore/struct/UserItem.h"
#include "outside/ItemCategory.h"

namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class EquipDialog : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::equipDialog;
    static constexpr const char* kLayout = "csd/main/EquipDialog";
    static constexpr int kCountdown = 5;

    EquipDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                std::any param);

    // Opens "equipDialog" and fills it; nothing when no window comes.
    static void show(const UserItem& userItem, const std::string& name, ItemCategory itemCategory);

    void fill(const UserItem& userItem, const std::string& name, ItemCategory itemCategory);
    // Stops the countdown and uses the item (only the window closes without one).
    void useItem();
    // Stops the countdown and closes the window.
    void closeSelf();

    int countdown() const { return count_; }
    const std::shared_ptr<engine::Button>& equipButton() const { return equip_; }
    const std::shared_ptr<engine::Button>& closeButton() const { return close_; }
    const std::shared_ptr<engine::Text>& nameText() const { return name_; }
    // Where the HUD starts its equipment-collection effect.
    const std::shared_ptr<engine::Widget>& panel5() const { return panel_; }
    const std::shared_ptr<BagSlot>& slot() const { return slot_; }

private:
    void tick();
    std::string title(int count) const;

    std::shared_ptr<engine::Button> close_;
    std::shared_ptr<engine::Button> equip_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<BagSlot> slot_;
    Timer* timer_ = nullptr;
    int count_ = kCountdown;
    std::optional<UserItem> item_;
    ItemCategory category_ = ItemCategory::Item;
};

class ClothesDialog : public GUIWindow {
public:
    static constexpr const char* kWindowName = winnames::clothesDialog;
    static constexpr const char* kLayout = "csd/main/ClothesDialog";

    ClothesDialog(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                  std::any param);

    // Opens "clothesDialog" and fills it; nothing when no window comes.
    static void show(int clothesId);

    void fill(int clothesId);
    // Opens the fashion window on the fashion and closes the prompt.
    void use();

    int clothesId() const { return clothesId_; }
    const std::shared_ptr<engine::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<engine::Button>& equipButton() const { return equip_; }

private:
    std::shared_ptr<engine::Button> close_;
    std::shared_ptr<engine::Button> equip_;
    std::shared_ptr<engine::ImageView> icon_;
    int clothesId_ = 0;
};
