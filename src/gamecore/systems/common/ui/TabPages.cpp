/*
 * Couples a tab menu with pages made on demand. Building the menu keeps its widgets, its select
 * function and the build arguments, so a rebuild can repeat the work with new rows. Showing an id
 * hides the current page, then finds or makes the new one and refreshes it; the caller's click
 * callback has to link a menu click to that step. Pages are keyed by id, while the menu is
 * addressed by places from 1.
 */
#include "gamecore/systems/common/ui/TabPages.h"

#include <utility>

#include "common/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/common/component/ScrollMenu.h"

std::unique_ptr<TabPage> TabPageFactory::create(std::string_view className) const {
    const auto it = makers_.find(std::string(className));
    // An empty maker counts as missing, since calling an empty std::function throws.
    if (it == makers_.end() || !it->second) {
        Log::logError("TabPageFactory: no page class", std::string(className));
        return nullptr;
    }
    return it->second();
}

// The factory is held by reference and used whenever a page is first shown, so it must outlive
// this object.
TabPages::TabPages(std::vector<Row> rows, const TabPageFactory& factory) : rows_(std::move(rows)), factory_(factory) {}

TabPages::~TabPages() = default;

void TabPages::build(engine::Widget& menuArea, engine::Widget& pageArea, float height,
                     std::function<void(int id)> onClick, const ScrollMenu::Looks& looks) {
    pageArea_ = &pageArea;
    menuArea_ = &menuArea;
    height_ = height;
    // Copied before the parameter is moved into the menu, because rebuild passes it again.
    onClick_ = onClick;
    looks_ = looks;
    std::vector<ScrollMenu::Row> menuRows;
    menuRows.reserve(rows_.size());
    for (const Row& r : rows_) menuRows.push_back(ScrollMenu::Row{r.id, r.text, {}});
    auto menu = ScrollMenu::create(height, menuRows, std::move(onClick), 1, 0, looks);
    items_ = menu.items;
    itemObjects_ = menu.itemObjects;
    select_ = menu.select;
    menuList_ = menu.list;
    if (menu.list) menuArea.addChild(menu.list);
    // Applies a margin that was set before the list existed or kept from the list that rebuild
    // dropped.
    if (margin_ && menuList_) {
        menuList_->setItemsMargin(*margin_);
        menuList_->refreshView();
    }
}

void TabPages::setItemsMargin(float margin) {
    margin_ = margin;
    if (!menuList_) return;
    menuList_->setItemsMargin(margin);
    menuList_->refreshView();
}

void TabPages::rebuild(std::vector<Row> rows) {
    rows_ = std::move(rows);
    if (!menuArea_ || !pageArea_) return;
    // The old list leaves the area first; otherwise it would stay there beside the new one.
    if (menuList_) menuList_->removeFromParent();
    menuList_.reset();
    build(*menuArea_, *pageArea_, height_, onClick_, looks_);
}

TabPage* TabPages::show(int id) {
    // An id without a row changes nothing.
    if (placeOf(id) == 0) return nullptr;
    if (TabPage* shown = current_) {
        if (auto v = shown->getView()) v->setVisible(false);
        // Cleared before onHide, so a page that asks for the current page from there gets none.
        current_ = nullptr;
        shown->onHide();
    }
    current_ = nullptr;
    currentId_ = 0;
    auto it = pages_.find(id);
    if (it == pages_.end()) {
        const Row* row = nullptr;
        for (const Row& r : rows_) {
            if (r.id == id) row = &r;
        }
        if (!row) return nullptr;
        auto made = factory_.create(row->layer);
        // On failure the previous page stays hidden, the current id is 0 and nothing is stored, so
        // the next show tries again.
        if (!made) return nullptr;
        auto view = made->getView();
        if (!view) {
            Log::logError("TabPages: the page has no view", row->layer);
            return nullptr;
        }
        if (pageArea_) pageArea_->addChild(view);
        it = pages_.emplace(id, std::move(made)).first;
    }
    TabPage* p = it->second.get();
    p->getView()->setVisible(true);
    current_ = p;
    currentId_ = id;
    p->update(true);
    return p;
}

void TabPages::select(int place) {
    if (select_ && place >= 1 && place <= static_cast<int>(items_.size())) select_(place);
}

void TabPages::setRedPoint(int place, bool on) {
    if (place < 1 || place > static_cast<int>(items_.size())) return;
    items_[static_cast<std::size_t>(place - 1)]->setNoticeVisibleState(on);
}

bool TabPages::redPoint(int place) const {
    if (place < 1 || place > static_cast<int>(items_.size())) return false;
    return items_[static_cast<std::size_t>(place - 1)]->getNoticeVisibleState();
}

int TabPages::selectedPlace() const {
    for (std::size_t i = 0; i < itemObjects_.size(); ++i) {
        if (itemObjects_[i] && itemObjects_[i]->isSelected()) return static_cast<int>(i) + 1;
    }
    return 0;
}

// With ids 7 and 9, id 9 gives 2 and id 4 gives 0, which show takes as unknown.
int TabPages::placeOf(int id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].id == id) return static_cast<int>(i) + 1;
    }
    return 0;
}

TabPage* TabPages::page(int id) const {
    const auto it = pages_.find(id);
    return it == pages_.end() ? nullptr : it->second.get();
}

void TabPages::forEachPage(const std::function<void(TabPage&)>& fn) const {
    // Runs in ascending id, the map's order, whatever the order of the rows.
    for (const auto& [id, p] : pages_) fn(*p);
}

void TabPages::destroyPages() {
    for (const auto& [id, p] : pages_) p->destroy();
}
