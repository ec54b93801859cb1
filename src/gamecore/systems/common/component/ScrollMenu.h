// ScrollMenu, in two forms that share the name and differ in arguments:
//
// - The accordion: buttons, each over a list view that its item builder
//   fills. A click on button i fills and shows list i at the height left by
//   the buttons (menu height minus the first button's height times the
//   button count), hides the others and stacks the buttons after the first
//   by their running height (the open list counted under its button).
//
// - The menu list (the tabbed windows' side menus): a vertical list of
//   rows, each with an id, a text and optional children shown under it. One
//   row (and child) is marked selected; choosing any item calls the click
//   callback with the row's id (callers open their first page themselves).
//   The list node, the items by position (each a widget with the red-dot
//   extension), a select function and the item objects come back.
// Game thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Button;
class ListView;
class Text;
class Widget;
}  // namespace engine

class ScrollMenu {
public:
    ScrollMenu() = delete;

    // ---- the accordion ----

    using ItemBuilder = std::function<void()>;
    // Binds a click handler on every button; the lists stay as they are
    // until a click. The three lists run in parallel.
    static void create(engine::Size menuSize, std::vector<std::shared_ptr<engine::Button>> buttons,
                       std::vector<std::shared_ptr<engine::ListView>> listViews, std::vector<ItemBuilder> builders);

    // ---- the menu list ----

    struct Row {
        int id = 0;
        std::string text;
        std::vector<Row> children;
    };

    // One menu item: a head row or a child.
    class Item {
    public:
        Item(std::shared_ptr<engine::Widget> widget, std::shared_ptr<engine::Text> text, int id, bool child,
             std::string normalBg, std::string selectedBg, engine::Color3B normalColour,
             engine::Color3B selectedColour, std::optional<engine::Color4B> selectedOutline);
        void setSelect(bool on);
        bool isSelected() const { return selected_; }
        // The item's text and widget while the list holds them.
        std::shared_ptr<engine::Text> getTextNode() const { return text_.lock(); }
        std::shared_ptr<engine::Widget> widget() const { return widget_.lock(); }
        int id() const { return id_; }
        bool isChild() const { return child_; }

    private:
        // The list owns the widgets, whose click handlers reach the items.
        std::weak_ptr<engine::Widget> widget_;
        std::weak_ptr<engine::Text> text_;
        int id_;
        bool child_;
        std::string normalBg_;
        std::string selectedBg_;
        engine::Color3B normalColour_;
        engine::Color3B selectedColour_;
        std::optional<engine::Color4B> selectedOutline_;
        bool selected_ = false;
    };

    struct Looks {
        std::optional<std::string> normalBg;
        std::optional<std::string> selectedBg;
        std::optional<engine::Color3B> normalColour;
        std::optional<engine::Color3B> selectedColour;
        std::optional<engine::Color4B> selectedOutline;
    };

    struct MenuList {
        std::shared_ptr<engine::ListView> list;
        // The items' widgets by position (head rows and children in list order).
        std::vector<std::shared_ptr<engine::Widget>> items;
        // Marks the item at a position (from 1) as selected, the others not.
        std::function<void(int position)> select;
        std::vector<std::shared_ptr<Item>> itemObjects;
    };

    using Click = std::function<void(int id)>;
    // The list for the rows; `selected` and `childSelected` are positions
    // from 1 among the rows and among the selected row's children (0: none).
    static MenuList create(float height, const std::vector<Row>& rows, Click onClick, int selected,
                           int childSelected = 0, Looks looks = {});

    // The items built by the caller's item factory at the item size.
    using ItemFactory = std::function<std::shared_ptr<engine::Widget>(const Row& row, engine::Size size)>;
    struct FactoryList {
        std::shared_ptr<engine::ListView> list;
        // The children's widgets of each head row, by the row's position.
        std::vector<std::vector<std::shared_ptr<engine::Widget>>> childLists;
        std::function<void(int position)> select;
        std::vector<std::shared_ptr<engine::Widget>> items;
    };
    static FactoryList createByMenuItem(float height, const std::vector<Row>& rows, Click onClick,
                                        ItemFactory factory, engine::Size itemSize);

    static constexpr float kItemWidth = 200.0f;
    static constexpr float kItemHeight = 60.0f;
    static constexpr float kChildHeight = 50.0f;
};
