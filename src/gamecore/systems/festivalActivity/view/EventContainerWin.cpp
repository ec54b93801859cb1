/*
 * Runs the window that shows event pages behind a tab menu. The constructor takes the open rows
 * from the model, prepares a maker for each row of the model's table and builds the menu, but
 * makes no page yet. Selections by tap, by place or by id go through onMenuClick, which sets the
 * day and row id, has the tab core show the page and then refreshes it. The shown page is held as
 * a raw pointer into the pages the tab core keeps, so destroy() clears it when those pages go.
 */
#include "gamecore/systems/festivalActivity/view/EventContainerWin.h"

#include <map>
#include <string>
#include <utility>

#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

EventContainerWin::EventContainerWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param, EventContainerModel& model)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)), model_(model) {
    const auto& p = model_.params();
    // Runs before the open rows are read, so whatever the model changes here is already counted in
    // the menu.
    model_.beforeWindowBuilt();
    menuList_ = model_.checkOpenMenu();
    if (!menuList_.empty()) day_ = model_.pageDay(menuList_.front().id);

    // The page of a row is made with the container's arguments of the moment
    // of its first selection.
    std::map<std::string, TabPageFactory::Maker> makers;
    std::vector<TabPages::Row> tabRows;
    for (const auto& r : menuList_) tabRows.push_back({r.id, r.text, std::to_string(r.id)});
    // Every row of the table can be made, so a rebuilt menu finds its pages.
    for (const auto& r : model_.rows()) {
        // The id is copied because the maker runs long after this loop, when the reference r is
        // gone; the row itself is looked up again at that time.
        const int id = r.id;
        makers[std::to_string(id)] = [this, id]() -> std::unique_ptr<TabPage> {
            const EventMenuRow* full = model_.row(id);
            if (!full) return nullptr;
            const auto& params = model_.params();
            // day_ is read when the page is made. onMenuClick sets it before showing the tab, so
            // the page gets the day of its own row and not that of the first one. A row without a
            // configuration id passes 1.
            EventPageArgs args{params.pageGetsWindowName ? params.windowName : params.windowClass, day_,
                               params.pageGetsConf ? full->confId.value_or(1) : full->settingId};
            return EventPageRegistry::create(full->layer, args);
        };
    }
    // tabs_ is built on a reference to this factory. The members are declared in that order, so
    // the tabs are destroyed first.
    factory_ = std::make_unique<TabPageFactory>(std::move(makers));
    tabs_ = std::make_unique<TabPages>(std::move(tabRows), *factory_);
    auto menuArea = requiredWidget<engine::Widget>("Panel_menu");
    auto pageArea = requiredWidget<engine::Widget>("Panel_right");
    tabs_->build(*menuArea, *pageArea, p.menuHeight, [this](int id) { onMenuClick(id); }, p.looks);
    if (p.itemsMargin) tabs_->setItemsMargin(*p.itemsMargin);

    auto closeButton = requiredWidget<engine::Widget>("Button_break");
    if (p.raiseCloseButton) closeButton->setLocalZOrder(10);
    closeButton->addClickEventListenerEx([this](engine::Widget*) { close(); });
    engineUIHelper::addAreaToWidget(view.get(), closeButton.get(), [this](engine::Widget*) { close(); });
    if (p.hideQuestionButton) {
        if (auto question = seekWidgetByName("Button_quiestion")) question->setVisible(false);
    }
    createCallback().start(0.0f, [this](float) {
        // Each flag rules out one case: an opener that asked for a tab, even one not found; a tap
        // on the menu that came first; a window already destroyed.
        if (!tabAsked_ && !currentId_ && !destroyed_) openDefaultTag();
    });
}

void EventContainerWin::rebuildMenu() {
    menuList_ = model_.checkOpenMenu();
    std::vector<TabPages::Row> tabRows;
    // The key is the row id as text, the same key the makers use, so a row that opens later still
    // finds its maker.
    for (const auto& r : menuList_) tabRows.push_back({r.id, r.text, std::to_string(r.id)});
    tabs_->rebuild(std::move(tabRows));
}

void EventContainerWin::setMenuCaption(std::size_t place, const std::string& text) {
    // Places count from 1: place 3 changes menuList_[2]. Place 0 must be turned away here, as
    // place - 1 would wrap around to a huge unsigned index.
    if (place < 1 || place > menuList_.size()) return;
    menuList_[place - 1].text = text;
    const auto& objects = tabs_->itemObjects();
    if (place <= objects.size() && objects[place - 1]) {
        if (auto node = objects[place - 1]->getTextNode()) node->setString(text);
    }
}

void EventContainerWin::close() { UIManager::instance().hide_window(model_.params().windowName); }

void EventContainerWin::onMenuClick(int id) {
    // The day and id must be set before show(), which may make the page and read day_ on the way.
    day_ = model_.pageDay(id);
    currentId_ = id;
    // Null when the page could not be made; update() then refreshes only the red dots.
    current_ = dynamic_cast<EventPage*>(tabs_->show(id));
    update();
}

void EventContainerWin::openDefaultTag() {
    tabAsked_ = true;
    if (!menuList_.empty()) onMenuClick(menuList_.front().id);
}

void EventContainerWin::openTab(int index) {
    // Set before the range check, so a failed request also keeps the default tab from opening on
    // the next frame.
    tabAsked_ = true;
    if (index < 1 || index > static_cast<int>(menuList_.size())) return;
    onMenuClick(menuList_[static_cast<std::size_t>(index - 1)].id);
    tabs_->select(index);
}

void EventContainerWin::openTabById(int id) {
    tabAsked_ = true;
    const int place = tabs_->placeOf(id);
    if (place == 0) return;
    onMenuClick(id);
    tabs_->select(place);
}

void EventContainerWin::update() {
    model_.checkShowRedPoint();
    if (current_ && currentId_) current_->update(*currentId_);
}

void EventContainerWin::showRedPoint(const std::vector<bool>& isShowTab) {
    const auto& items = tabs_->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Flags may be fewer than items: with {true} and three items, the first shows its dot and
        // the other two hide theirs.
        items[i]->setNoticeVisibleState(i < isShowTab.size() && isShowTab[i]);
        items[i]->setNoticePos(EventContainerModel::kTabDotPos.x, EventContainerModel::kTabDotPos.y);
    }
}

void EventContainerWin::onNewDay() {
    for (const auto& r : menuList_) {
        auto* page = dynamic_cast<EventPage*>(tabs_->page(r.id));
        // Each page gets the day of its own row. A row whose page is not made yet is skipped, and
        // takes its day when first selected.
        if (page) page->onNewDay(model_.pageDay(r.id));
    }
    day_ = model_.pageDay(currentId_.value_or(0));
}

void EventContainerWin::destroy() {
    if (!destroyed_) {
        destroyed_ = true;
        tabs_->destroyPages();
        // Cleared before the model is told, so a lookup through getCurrentLayer() from there finds
        // no page instead of a destroyed one. The flag lets this block run once, however often
        // destroy() is called.
        current_ = nullptr;
        model_.onWindowDestroyed();
    }
    GUIWindow::destroy();
}
