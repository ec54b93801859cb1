/*
 * Runs the window with its row of tabs and the page below them. A tap goes to menuClick(), which
 * checks that the tab may open and repaints the buttons, and then to onMenuClick(), which swaps
 * the pages. A page is built the first time its tab opens and is then kept in layerList_, hidden
 * while another one shows. curLayer_ points into that map without owning the page, so it has to be
 * cleared before the map is. Tab ids count from 1, the button array from 0.
 */
#include "gamecore/systems/bringup/view/BringUpWin.h"

#include <functional>
#include <string>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/bringup/model/BringUpModel.h"
#include "gamecore/systems/bringup/model/ZhouYinModel.h"
#include "gamecore/systems/bringup/view/BringUpLayer.h"
#include "gamecore/systems/bringup/view/BringUpShiLianLayer.h"
#include "gamecore/systems/bringup/view/ZhouYinLayer.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"

namespace {

using ChildPageMaker = std::function<std::unique_ptr<BringUpPage>(const std::string&)>;

// The page classes by the names of the model's page list.
const ChildPageMaker* childPageClass(std::string_view name) {
    // Built once, on the first call, and not changed afterwards, so the returned pointers stay
    // valid. std::less<> lets find() take the string_view without first making a string of it.
    static const std::map<std::string, ChildPageMaker, std::less<>> classes{
        {"BringUpLayer", [](const std::string& w) { return std::make_unique<BringUpLayer>(w); }},
        {"BringUpShiLianLayer", [](const std::string& w) { return std::make_unique<BringUpShiLianLayer>(w); }},
        {"ZhouYinLayer", [](const std::string& w) { return std::make_unique<ZhouYinLayer>(w); }},
    };
    const auto it = classes.find(name);
    return it == classes.end() ? nullptr : &it->second;
}

// Paints a tab for either state; the title is recoloured only if the button has one.
void childPaintTab(engine::Button& button, bool selected) {
    button.loadTextureNormal(selected ? BringUpWin::kTabSelected : BringUpWin::kTabNormal,
                             engine::TextureResType::Frame);
    if (auto title = engine::seekWidgetByName<engine::Text>(&button, "text_title")) {
        title->setTextColor(selected ? engine::Color4B{0x81, 0x38, 0x0D, 255} : engine::Color4B{0xFF, 0xF1, 0xC4, 255});
    }
}

}  // namespace

BringUpWin::BringUpWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline, engine::NodePtr frame,
                       std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    _windowName = kWindowName;
    host_ = requiredWidget<engine::Widget>("panel_main");
    for (std::size_t i = 0; i < kTabButtons.size(); ++i) {
        buttons_[i] = requiredWidget<engine::Button>(kTabButtons[i]);
        const int id = static_cast<int>(i) + 1;
        // The id is captured by value, as the loop variable is gone by the time of a tap.
        buttons_[i]->addClickEventListener([this, id](engine::Widget*) { menuClick(id); });
    }
    // Opens the first page right away. It needs host_ and all the buttons, so it comes after both
    // have been set.
    menuClick(1);
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    updateBringUpRedPoint();
    updateZhouYinRedPoint();
}

BringUpWin::~BringUpWin() = default;

void BringUpWin::menuClick(int id) {
    // The checks for tabs 2 and 3 come before anything changes, so a closed system leaves the
    // present tab and page in place and shows a message instead.
    if (id == 2 && !GameSysModel::instance().isSysEnabled(SystemIDS::siBringUp)) {
        ChatModel::instance().showText(kClosedTrial);
        return;
    }
    if (id == 3 && !GameSysModel::instance().isSysEnabled(SystemIDS::siZhouYin)) {
        ChatModel::instance().showText(kClosedSeal);
        return;
    }
    if (id == curIndex_ || id < 1 || id > static_cast<int>(buttons_.size())) return;
    // The former tab is unpainted only if there was one; an index below 1 has no button.
    if (curIndex_ >= 1) childPaintTab(*buttons_[static_cast<std::size_t>(curIndex_ - 1)], false);
    childPaintTab(*buttons_[static_cast<std::size_t>(id - 1)], true);
    curIndex_ = id;
    onMenuClick(id);
}

void BringUpWin::onMenuClick(int id) {
    // The old page is hidden first and told so through onHide(), which for the rearing page stops
    // its automatic advance.
    if (curLayer_) {
        curLayer_->view->setVisible(false);
        curLayer_->onHide();
    }
    auto it = layerList_.find(id);
    // First opening of this tab: the model's list gives the class name for the id, and
    // childPageClass() gives the maker for that name. If either is missing, the error is logged
    // and no page is added.
    if (it == layerList_.end()) {
        const BringUpModel::MenuRow* row = nullptr;
        for (const auto& r : BringUpModel::kMenuList) {
            if (r.id == id) row = &r;
        }
        const auto* make = row ? childPageClass(row->layer) : nullptr;
        if (!make) {
            Log::logError("BringUpWin: no page", id);
            return;
        }
        auto page = (*make)(_windowName);
        host_->addChild(page->view);
        it = layerList_.emplace(id, std::move(page)).first;
    }
    it->second->view->setVisible(true);
    curLayer_ = it->second.get();
    // Every opening refreshes the page, whether new or kept; for the trial page this sends a new
    // request for its data.
    curLayer_->update();
}

void BringUpWin::update() {
    if (curLayer_) curLayer_->update();
}

void BringUpWin::updateBringUpRedPoint() {
    // Index 0 is the button of tab 1. The constructor calls this once, so the dot is right before
    // any later change.
    buttons_[0]->setNoticeVisibleState(BringUpModel::instance().getBringUpRedPoint());
}

void BringUpWin::updateZhouYinRedPoint() {
    // Index 2 is the button of tab 3.
    buttons_[2]->setNoticeVisibleState(ZhouYinModel::instance().getZhouYinRedPoint());
}

// Gives null for a tab that has not been opened yet. The window keeps ownership, and the pointer
// is valid until destroy() clears the pages.
BringUpPage* BringUpWin::layer(int id) const {
    const auto it = layerList_.find(id);
    return it == layerList_.end() ? nullptr : it->second.get();
}

bool BringUpWin::tabRed(int id) const {
    // Ids count from 1, so 0 and anything above the number of tabs are refused before the array is
    // read.
    if (id < 1 || id > static_cast<int>(buttons_.size())) return false;
    return buttons_[static_cast<std::size_t>(id - 1)]->getNoticeVisibleState();
}

void BringUpWin::destroy() {
    // Each page ends its own work first, such as a running timer. Then curLayer_ is cleared, so
    // that an update() after this does nothing, then the pages are freed, and the base class
    // closes down last.
    for (auto& [id, page] : layerList_) page->destroy();
    curLayer_ = nullptr;
    layerList_.clear();
    GUIWindow::destroy();
}
