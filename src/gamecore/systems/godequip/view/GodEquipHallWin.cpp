/*
 * Switches one content area between pages chosen by tab. A click passes through onTabClick, which
 * tests the tab's feature, and then changeMode; a direct call to changeMode skips that test.
 * changeMode marks the tab, hides the outgoing page, fetches or makes the new one, then shows and
 * updates it. The page map owns the pages while the current-page pointer only borrows from it, so
 * that pointer must be cleared before the map is.
 */
#include "gamecore/systems/godequip/view/GodEquipHallWin.h"

#include <string>
#include <utility>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/godequip/view/GodEquipPageFactory.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/notice/CenterNotice.h"

namespace {

constexpr const char* kTabOn = "ui/godequip/tab_on.png";
constexpr const char* kTabOff = "ui/godequip/tab_off.png";
// Dark ink on the chosen tab's gold, a muted cream on the others' brown.
const engine::Color3B kTabOnColour{58, 36, 8};
const engine::Color3B kTabOffColour{170, 150, 120};

std::string tabName(int index) {
    return "Button_tab" + std::to_string(index);
}

}  // namespace

// The indexes must run 1, 2, 3 and so on in row order, because showSelected finds the button of
// tab n at tabs_[n - 1]. The rows are static, so pointers returned by row() stay valid.
const std::vector<GodEquipHallWin::Tab>& GodEquipHallWin::menuList() {
    static const std::vector<Tab> rows{
        {1, "融魂", "RongHunLayer", SystemIDS::siRongHun},
        {2, "附魔", "FumoLayer", std::nullopt},
        {3, "幻彩", "HuancaiLayer", std::nullopt},
        {4, "玄晶", "XuanJingLayer", SystemIDS::siXuanJing},
        {5, "混沌牌", "EquipHundunCardLayer", SystemIDS::siHundunCard},
    };
    return rows;
}

const GodEquipHallWin::Tab* GodEquipHallWin::row(int index) {
    for (const Tab& tab : menuList()) {
        if (tab.index == index) return &tab;
    }
    return nullptr;
}

GodEquipHallWin::GodEquipHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                 engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    content_ = requiredWidget<engine::Widget>("Panel_content");
    for (const Tab& tab : menuList()) {
        auto button = requiredWidget<engine::Button>(tabName(tab.index));
        button->setTitleText(std::string(tab.text));
        const int index = tab.index;
        button->addClickEventListenerEx([this, index](engine::Widget*) { onTabClick(index); });
        tabs_.push_back(std::move(button));
    }
    requiredWidget<engine::Widget>("Button_close")->addClickEventListenerEx([](engine::Widget*) {
        UIManager::instance().hide_window(kWindowName);
    });
    const auto& gating = GameSysModel::instance();
    for (const Tab& tab : menuList()) {
        // Row 2 has no feature id and so always counts as open: the loop ends at tab 1 when its
        // feature is enabled, otherwise at tab 2.
        if (!tab.sysId || gating.isSysEnabled(*tab.sysId)) {
            changeMode(tab.index);
            break;
        }
    }
}

void GodEquipHallWin::onTabClick(int index) {
    const Tab* tab = row(index);
    if (tab && tab->sysId && !GameSysModel::instance().isSysEnabled(*tab->sysId)) {
        CenterNotice::addNotice(kClosed);
        return;
    }
    changeMode(index);
}

void GodEquipHallWin::showSelected(int index) {
    // Cleared first so that an index without a row leaves every tab drawn as off and no tab
    // selected, although changeMode still records the number.
    selectedTab_.reset();
    for (const Tab& tab : menuList()) {
        auto& button = tabs_[static_cast<std::size_t>(tab.index - 1)];
        const bool on = tab.index == index;
        button->loadTextureNormal(on ? kTabOn : kTabOff);
        button->setTitleColor(on ? kTabOnColour : kTabOffColour);
        if (on) selectedTab_ = index;
    }
}

void GodEquipHallWin::changeMode(int index) {
    showSelected(index);
    currentIndex_ = index;
    // The old page is let go before the new one is looked up, so each early return below leaves no
    // page current. Choosing the tab already shown hides its page and shows it again, running both
    // onHide and update.
    if (currentLayer_) {
        if (auto view = currentLayer_->getView()) view->setVisible(false);
        currentLayer_->onHide();
        currentLayer_ = nullptr;
    }
    auto it = layerList_.find(index);
    if (it == layerList_.end()) {
        const Tab* tab = row(index);
        if (!tab || tab->layer.empty()) return;
        auto page = GodEquipPageFactory::create(tab->layer);
        // A page that could not be made is not stored, so the next opening of the tab tries again.
        if (!page) return;
        auto view = page->getView();
        if (!view) {
            Log::logError("GodEquipHallWin: the page has no view", std::string(tab->layer));
            return;
        }
        content_->addChild(view);
        // Only pages that returned a view get into the map, which is why getView() is used
        // unchecked below.
        it = layerList_.emplace(index, std::move(page)).first;
    }
    GodEquipPage* page = it->second.get();
    page->getView()->setVisible(true);
    currentLayer_ = page;
    page->update();
}

GodEquipPage* GodEquipHallWin::getLayerByIndex(int index) const {
    auto it = layerList_.find(index);
    return it == layerList_.end() ? nullptr : it->second.get();
}

void GodEquipHallWin::destroy() {
    // Cleared first so that getCurrentLayer never hands out a page that is being destroyed. The
    // pages are destroyed and freed before the base window is.
    currentLayer_ = nullptr;
    for (auto& [index, page] : layerList_) page->destroy();
    layerList_.clear();
    GUIWindow::destroy();
}
