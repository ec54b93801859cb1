/*
 * Builds one button per row up front and keeps them all for the menu's life; the list view only
 * ever holds those currently shown. A tap changes either the set of open parents or the selection,
 * then refills the list from that state and finally tells the caller. Rows and buttons are matched
 * by index, so both vectors must keep the same order.
 */
#include "outside/TreeMenu.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kRowHeight = 44;
constexpr float kIndent = 16;
const engine::Color3B kCaption(58, 42, 20);
// A deep red that reads on the rows' gold and cream faces (5:1 and more).
const engine::Color3B kSelected(140, 16, 16);

}  // namespace

TreeMenu::TreeMenu(std::vector<Row> rows, float width, float height, Choice choice)
    : rows_(std::move(rows)), list_(engine::ListView::create()), choice_(std::move(choice)), width_(width) {
    list_->setName("treeMenu");
    list_->setDirection(engine::ScrollView::Direction::Vertical);
    list_->setContentSize({width, height});
    list_->setItemsMargin(4);
    list_->setBounceEnabled(true);
    // Walks the member rows_, because the parameter was moved from in the initializer list.
    for (const auto& row : rows_) {
        auto b = engine::Button::create(row.parent ? "ui/common_/btn_white.png" : "ui/common_/btn_yellow2.png");
        b->setScale9Enabled(true);
        b->setContentSize({row.parent ? width - kIndent : width, kRowHeight});
        b->setName("menuRow_" + std::to_string(row.id));
        b->setTitleText(row.caption);
        b->setTitleFontSize(20);
        const int id = row.id;
        b->addClickEventListener([this, id](engine::Widget*) { tap(id); });
        buttons_.push_back(b);
    }
    if (!rows_.empty()) selected_ = rows_.front().id;
    rebuild();
}

TreeMenu::~TreeMenu() {
    // The buttons may outlive the menu in the list: their taps no longer reach it.
    for (auto& b : buttons_) b->addClickEventListener(nullptr);
}

// A top-level row has an empty parent, which equals no id, so it never counts as a child.
bool TreeMenu::hasChildren(int id) const {
    return std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) { return r.parent == id; });
}

bool TreeMenu::isOpen(int id) const { return std::find(open_.begin(), open_.end(), id) != open_.end(); }

bool TreeMenu::isShown(int id) const {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == id; });
    return it != rows_.end() && (!it->parent || isOpen(*it->parent));
}

engine::Button* TreeMenu::button(int id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id) return buttons_[i].get();
    }
    return nullptr;
}

// An unknown id is dropped before any state changes or the callback runs. With row 1 the parent of
// row 2, tap(1) opens row 1 and keeps the selection; tap(2) then selects row 2.
void TreeMenu::tap(int id) {
    if (!button(id)) return;
    if (hasChildren(id)) {
        if (isOpen(id)) {
            open_.erase(std::find(open_.begin(), open_.end(), id));
        } else {
            open_.push_back(id);
        }
    } else {
        selected_ = id;
    }
    rebuild();
    if (choice_) choice_(id);
}

void TreeMenu::rebuild() {
    list_->removeAllItems();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& row = rows_[i];
        auto& b = buttons_[i];
        // Coloured before the visibility test, so a hidden row already has the right colour when
        // its parent opens.
        b->setTitleColor(row.id == selected_ ? kSelected : kCaption);
        if (!isShown(row.id)) continue;
        list_->pushBackCustomItem(b);
    }
    list_->refreshView();
}
