/*
 * Builds side menus in two ways: it wires click handlers onto buttons and lists the caller already
 * has, or it fills a new vertical list with rows and their children. In the second way, adding a
 * row gives it the next position, counted from 1, and a click first marks that position and then
 * hands the row's id to the caller's callback. The marking function is shared by the click
 * handlers and the returned struct, so the caller can move the mark without a click. State shared
 * between handlers refers to widgets weakly, which keeps a widget from owning itself through its
 * own handler.
 */
#include "gamecore/systems/common/component/ScrollMenu.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

// ---- the accordion ---------------------------------------------------------------

void ScrollMenu::create(engine::Size menuSize, std::vector<std::shared_ptr<engine::Button>> buttons,
                        std::vector<std::shared_ptr<engine::ListView>> listViews, std::vector<ItemBuilder> builders) {
    // The shortest of the three lists decides how many entries are wired; surplus ones are dropped
    // and get no handler. With n at least 1, the handlers can read index 0 without a check.
    const std::size_t n = std::min({buttons.size(), listViews.size(), builders.size()});
    if (n == 0) return;
    buttons.resize(n);
    listViews.resize(n);
    builders.resize(n);
    // The handlers hold the widgets weakly: the buttons own their handlers.
    std::vector<std::weak_ptr<engine::Button>> weakButtons(buttons.begin(), buttons.end());
    std::vector<std::weak_ptr<engine::ListView>> weakLists(listViews.begin(), listViews.end());
    for (std::size_t i = 0; i < n; ++i) {
        buttons[i]->addClickEventListenerEx([i, menuSize, weakButtons, weakLists, build = builders[i]](engine::Widget*) {
            auto first = weakButtons[0].lock();
            auto open = weakLists[i].lock();
            // Without the first button there is no height to measure by, so the click does
            // nothing, not even build.
            if (!first || !open) return;
            // Runs on each click, also when this list is already open, so a builder that only
            // appends would add its items again.
            if (build) build();
            open->setVisible(true);
            // With a menu height of 600 and three buttons of 60, the open list gets 600 - 3 * 60 =
            // 420.
            const float listHeight = menuSize.height - first->getContentSize().height * static_cast<float>(weakButtons.size());
            open->setContentSize({open->getContentSize().width, listHeight});
            float running = 0.0f;
            for (std::size_t k = 0; k < weakButtons.size(); ++k) {
                auto button = weakButtons[k].lock();
                if (!button) continue;
                // Continuing those numbers, a click on i = 1 gives running totals of 60, then 60 +
                // 60 + 420 = 540, then 600. The second button goes to 540 and the third to 600.
                running += button->getContentSize().height;
                if (k == i) running += listHeight;
                if (k != i) {
                    if (auto other = weakLists[k].lock()) other->setVisible(false);
                }
                // The first button is never moved; its height only counts towards the totals of
                // those after it.
                if (k > 0) button->setPositionY(running);
            }
        });
    }
}

// ---- the menu list ---------------------------------------------------------------

namespace {

constexpr const char* kNormalBg = "ui/common_/menu_normal.png";
constexpr const char* kSelectedBg = "ui/common_/menu_select.png";
constexpr engine::Color3B kNormalColour{0xd8, 0xc8, 0xa0};
constexpr engine::Color3B kSelectedColour{0xff, 0xf4, 0xcc};
constexpr float kFontSize = 22.0f;

}  // namespace

ScrollMenu::Item::Item(std::shared_ptr<engine::Widget> widget, std::shared_ptr<engine::Text> text, int id, bool child,
                       std::string normalBg, std::string selectedBg, engine::Color3B normalColour,
                       engine::Color3B selectedColour, std::optional<engine::Color4B> selectedOutline)
    : widget_(std::move(widget)),
      text_(std::move(text)),
      id_(id),
      child_(child),
      normalBg_(std::move(normalBg)),
      selectedBg_(std::move(selectedBg)),
      normalColour_(normalColour),
      selectedColour_(selectedColour),
      selectedOutline_(selectedOutline) {
    // Applies the unselected look at once, so an item is drawn correctly before any selection. The
    // members it reads are already initialised here.
    setSelect(false);
}

// The flag is stored even when the widgets are gone. Background and text are updated
// independently, and a widget that is not an ImageView keeps its background.
void ScrollMenu::Item::setSelect(bool on) {
    selected_ = on;
    if (auto bg = std::dynamic_pointer_cast<engine::ImageView>(widget_.lock())) {
        bg->loadTexture(on ? selectedBg_ : normalBg_);
    }
    auto text = text_.lock();
    if (!text) return;
    const auto c = on ? selectedColour_ : normalColour_;
    text->setTextColor({c.r, c.g, c.b, 255});
    if (on && selectedOutline_) {
        text->enableOutline(*selectedOutline_, 1);
    } else {
        // Also reached when the item is selected but no outline was given, so an outline from an
        // earlier state never lingers.
        text->disableEffect();
    }
}

namespace {

std::shared_ptr<engine::ListView> newList(float height) {
    auto list = engine::ListView::create();
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setContentSize({ScrollMenu::kItemWidth, height});
    return list;
}

}  // namespace

ScrollMenu::MenuList ScrollMenu::create(float height, const std::vector<Row>& rows, Click onClick, int selected,
                                        int childSelected, Looks looks) {
    MenuList out;
    out.list = newList(height);
    auto objects = std::make_shared<std::vector<std::shared_ptr<Item>>>();
    // Walks every item, so exactly one ends up selected for a valid position and none for 0 or one
    // past the end. It does not call the click callback.
    auto select = [objects](int position) {
        for (std::size_t i = 0; i < objects->size(); ++i) (*objects)[i]->setSelect(static_cast<int>(i) + 1 == position);
    };
    int selectedPosition = 0;
    // Captures locals by reference, which is fine because it is only called before create returns;
    // the click handler below outlives the call and therefore copies what it needs.
    const auto add = [&](const Row& row, bool child) {
        auto bg = engine::ImageView::create();
        // The row keeps the list's width whatever the size of its art, so
        // that neither the art nor the red dot at its corner hangs out of the
        // list (where the list's clipping would cut it).
        bg->setScale9Enabled(true);
        bg->setContentSize({kItemWidth, child ? kChildHeight : kItemHeight});
        bg->setTouchEnabled(true);
        auto text = engine::Text::create(row.text, "", kFontSize);
        // Centred on the item, whatever its length.
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(kItemWidth / 2, (child ? kChildHeight : kItemHeight) / 2);
        bg->addChild(text);
        // Each look falls back to its default separately, so a caller may override just one.
        auto item = std::make_shared<Item>(bg, text, row.id, child, looks.normalBg.value_or(kNormalBg),
                                           looks.selectedBg.value_or(kSelectedBg),
                                           looks.normalColour.value_or(kNormalColour),
                                           looks.selectedColour.value_or(kSelectedColour), looks.selectedOutline);
        objects->push_back(item);
        // Taken after the push, so it counts from 1. A row with two children followed by a second
        // row get positions 1, 2, 3 and 4.
        const int position = static_cast<int>(objects->size());
        bg->addClickEventListenerEx([onClick, select, position, id = row.id](engine::Widget*) {
            select(position);
            if (onClick) onClick(id);
        });
        out.list->pushBackCustomItem(bg);
        out.items.push_back(bg);
        return position;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int head = add(rows[r], false);
        const bool isSelected = static_cast<int>(r) + 1 == selected;
        // The head is marked only when no child is asked for. In the example above, selected 2
        // with child 0 gives position 4, and selected 1 with child 2 gives position 3. A child
        // number beyond the row's children marks nothing.
        if (isSelected && childSelected == 0) selectedPosition = head;
        for (std::size_t c = 0; c < rows[r].children.size(); ++c) {
            const int child = add(rows[r].children[c], true);
            if (isSelected && static_cast<int>(c) + 1 == childSelected) selectedPosition = child;
        }
    }
    if (selectedPosition > 0) select(selectedPosition);
    out.select = select;
    out.itemObjects = *objects;
    return out;
}

ScrollMenu::FactoryList ScrollMenu::createByMenuItem(float height, const std::vector<Row>& rows, Click onClick,
                                                     ItemFactory factory, engine::Size itemSize) {
    FactoryList out;
    out.list = newList(height);
    // Held weakly: the list owns the widgets, whose click handlers hold this.
    auto widgets = std::make_shared<std::vector<std::weak_ptr<engine::Widget>>>();
    auto select = [widgets](int position) {
        for (std::size_t i = 0; i < widgets->size(); ++i) {
            // The chosen widget is the one set not bright; the others are set bright.
            if (auto w = (*widgets)[i].lock()) w->setBright(static_cast<int>(i) + 1 != position);
        }
    };
    const auto add = [&](const Row& row) {
        auto widget = factory ? factory(row, itemSize) : nullptr;
        // A row for which the factory yields nothing takes no position, so later positions close
        // up and may differ from the row's place in the input.
        if (!widget) return std::shared_ptr<engine::Widget>();
        widget->setContentSize(itemSize);
        widget->setTouchEnabled(true);
        widgets->push_back(widget);
        const int position = static_cast<int>(widgets->size());
        widget->addClickEventListenerEx([onClick, select, position, id = row.id](engine::Widget*) {
            select(position);
            if (onClick) onClick(id);
        });
        out.list->pushBackCustomItem(widget);
        return widget;
    };
    for (const auto& row : rows) {
        add(row);
        std::vector<std::shared_ptr<engine::Widget>> children;
        for (const auto& child : row.children) {
            if (auto w = add(child)) children.push_back(w);
        }
        // Pushed even when empty or when the head itself was not built, which keeps the index
        // equal to the row's index.
        out.childLists.push_back(std::move(children));
    }
    // Nothing is marked at the start here; the caller can do so through this function.
    out.select = select;
    for (const auto& w : *widgets) {
        if (auto widget = w.lock()) out.items.push_back(widget);
    }
    return out;
}
