// The material quick-use prompt: an item of the quick-use material list that
// the hero has just got, with a count selector and a use button. Not a window
// of the window manager: each prompt's view hangs on the UI root at z order 1
// under the name "item<item id>", and a registry keeps one prompt per item
// id (a second show of the id refreshes the open prompt). The use goes
// through the item-use rules (TipsModel::onUse) with a count from 1 to the
// stack's count.
// Game thread only.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "gamecore/struct/UserItem.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class BagSlot;

class MaterialDialog {
public:
    static constexpr const char* kLayout = "csd/main/MaterialTipsWin.csb";
    static constexpr int kZOrder = 1;
    static constexpr const char* kTooFew = "数量不能再少了";
    static constexpr const char* kTooMany = "数量已达上限";

    MaterialDialog(const MaterialDialog&) = delete;
    MaterialDialog& operator=(const MaterialDialog&) = delete;

    // Shows the prompt of the record's item id, or refreshes the open one.
    static void show(const UserItem& userItem);
    // Removes every prompt and empties the registry.
    static void destroy();
    // The open prompt of the item id, or none.
    static std::shared_ptr<MaterialDialog> find(int itemId);
    static std::size_t openCount() { return registry().size(); }

    // The view's name on the UI root.
    static std::string viewName(int itemId) { return "item" + std::to_string(itemId); }

    // The buttons' actions.
    void add();
    void down();
    void use();
    void close();

    int chosenCount() const { return count_; }
    int maxCount() const { return max_; }
    const std::shared_ptr<engine::Widget>& view() const { return view_; }
    const std::shared_ptr<engine::Text>& nameText() const { return name_; }
    const std::shared_ptr<engine::Text>& countText() const { return input_; }
    const std::shared_ptr<engine::Widget>& panel5() const { return panel_; }
    const std::shared_ptr<BagSlot>& slot() const { return slot_; }
    const std::shared_ptr<engine::Button>& addButton() const { return add_; }
    const std::shared_ptr<engine::Button>& downButton() const { return down_; }
    const std::shared_ptr<engine::Button>& useButton() const { return equip_; }

private:
    MaterialDialog() = default;
    static std::map<int, std::shared_ptr<MaterialDialog>>& registry();
    // Loads the layout; false (logged) when it cannot.
    bool build();
    void fill(const UserItem& userItem);
    void take(const UserItem& userItem);
    // Sets the chosen count from the number shown plus the step, within 1..max.
    void step(int delta);
    void remove();

    UserItem item_;
    int max_ = 1;
    int count_ = 1;
    std::shared_ptr<engine::Widget> view_;
    std::shared_ptr<engine::Button> close_;
    std::shared_ptr<engine::Button> equip_;
    std::shared_ptr<engine::Text> name_;
    std::shared_ptr<engine::Text> input_;
    std::shared_ptr<engine::Button> add_;
    std::shared_ptr<engine::Button> down_;
    std::shared_ptr<engine::Widget> panel_;
    std::shared_ptr<BagSlot> slot_;
};
