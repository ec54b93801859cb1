/*
 * Switches between card-group pages and leads to the neighbouring character windows. A tab tap
 * goes through the tab group to menuClick, which drops repeats, and on to onMenuClick, which hides
 * the old page and finds or makes the new one. layerList_ owns the pages and curLayer_ merely
 * points into it, so both must be reset together. The first page is drawn during construction from
 * what the model already holds, before the owned cards are requested.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/hunduncard/view/HundunCardWin.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/hunduncard/view/HundunCardLayer.h"
#include "gamecore/systems/hunduncard/view/HundunCardUpstepWin.h"
#include "gamecore/systems/hunduncard/view/SelectHundunCardWin.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/role/view/RoleWinView.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/GroupButton.h"
#include "outside/zhuanshengmodel.h"

namespace {

// The page classes a tab row may name, by class name.
using PageCreator = std::function<std::shared_ptr<HundunCardLayer>(std::string_view windowName)>;
// The key is compared with the layer name in the model's menu row, so a new page class needs an
// entry here under that same name. The map is built on the first call and lives until the program
// ends, which keeps the returned reference valid.
const std::unordered_map<std::string, PageCreator>& pageClasses() {
    static const std::unordered_map<std::string, PageCreator> classes{
        {"HundunCardLayer", [](std::string_view name) { return std::make_shared<HundunCardLayer>(name); }},
    };
    return classes;
}

}  // namespace

// Defined here, where GroupButton is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
HundunCardWin::~HundunCardWin() = default;

HundunCardWin::HundunCardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    content_ = requiredWidget<engine::Layout>("Panel_content");
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = requiredWidget<engine::Button>("Button_tab" + std::to_string(i + 1));
    }
    cardBtn_ = requiredWidget<engine::Button>("Button_hundun");
    shenBianBtn_ = requiredWidget<engine::Button>("Button_shenbian");
    auto role = requiredWidget<engine::Button>("Button_role");
    auto rebirth = requiredWidget<engine::Button>("Button_zhuansheng");
    auto marry = requiredWidget<engine::Button>("Button_marry");
    auto close = requiredWidget<engine::Button>("Button_close");

    // Needs content_ and the tabs, as it builds the first page at once.
    createMenu();

    role->addClickEventListener([this](engine::Widget*) { onRole(); });
    rebirth->addClickEventListener([this](engine::Widget*) { onRebirth(); });
    marry->addClickEventListener([this](engine::Widget*) { onMarry(); });
    const bool shenBian = GameSysModel::instance().isSysEnabled(SystemIDS::siShenBian);
    shenBianBtn_->setVisible(shenBian);
    shenBianBtn_->setNoticeVisibleState(ShenBianModel::instance().getRed());
    shenBianBtn_->addClickEventListener([this](engine::Widget*) { onShenBian(); });
    close->addClickEventListener([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });

    HundunCardModel::instance().requestCardData();
}

// Tab ids count from 1 while tabs_ counts from 0: id 1 is tabs_[0].
void HundunCardWin::createMenu() {
    std::vector<std::shared_ptr<engine::Widget>> buttons;
    for (const auto& t : tabs_) {
        t->loadTextureNormal(kTabNormal);
        buttons.push_back(t);
    }
    // One group: the chosen tab in the selected picture, the others plain.
    tabGroup_ = std::make_unique<GroupButton>(
        std::move(buttons),
        [this](int id) {
            menuClick(id);
            return false;
        },
        kTabSelect);
    tabGroup_->setRimmed(false);
    menuClick(1);
}

void HundunCardWin::menuClick(int id) {
    // curIndex_ starts at 0, which is no tab, so the first menuClick(1) gets through. Later taps
    // on the open tab end here and do not redraw it.
    if (id == curIndex_) return;
    // The pointer is still null while the group is being constructed, so a callback during that
    // time must not use it.
    if (tabGroup_) tabGroup_->setSelectIndex(id);
    curIndex_ = id;
    onMenuClick(id);
}

// The old page is hidden before the new one is looked up. When no row, no class or no usable
// layout is found, curLayer_ therefore stays null, and users of getCurrentLayer must test for
// that.
void HundunCardWin::onMenuClick(int id) {
    if (curLayer_) {
        curLayer_->onHide();
        curLayer_->view()->setVisible(false);
        curLayer_ = nullptr;
    }
    auto it = layerList_.find(id);
    if (it == layerList_.end()) {
        const HundunCardModel::MenuRow* row = nullptr;
        // The loop does not stop at a match, so of several rows with the same id the last one
        // counts.
        for (const auto& r : HundunCardModel::instance().menuList()) {
            if (r.id == id) row = &r;
        }
        if (!row) return;
        auto creator = pageClasses().find(row->layer);
        if (creator == pageClasses().end()) {
            Log::logError("HundunCardWin: no page class", row->layer);
            return;
        }
        std::shared_ptr<HundunCardLayer> page;
        // The page's constructor throws when its layout cannot be used. Catching it here costs
        // only this one page; the window and its other tabs go on working.
        try {
            page = creator->second(kWindowName);
        } catch (const std::exception& e) {
            Log::logError("HundunCardWin: the page of tab", id, "cannot be made:", e.what());
            return;
        }
        content_->addChild(page->view());
        // Stored only after the page was made and attached, so the map never holds a null page.
        it = layerList_.emplace(id, std::move(page)).first;
    }
    curLayer_ = it->second.get();
    curLayer_->view()->setVisible(true);
    // Runs for kept pages too, so a page made earlier is brought up to date whenever its tab is
    // chosen again.
    curLayer_->update(id);
}

void HundunCardWin::checkRed() {
    const auto red = HundunCardModel::instance().getAllRedState();
    bool any = false;
    // Bounded by both lists, since the model may give fewer states than there are tabs. States
    // {false, true, false, false} put a dot on the second tab and, through any, on the card
    // button.
    for (std::size_t i = 0; i < tabs_.size() && i < red.size(); ++i) {
        tabs_[i]->setNoticeVisibleState(red[i]);
        any = any || red[i];
    }
    cardBtn_->setNoticeVisibleState(any);
}

HundunCardPageView* HundunCardWin::getCurrentLayer() const { return curLayer_; }

HundunCardLayer* HundunCardWin::page(int id) const {
    auto it = layerList_.find(id);
    return it == layerList_.end() ? nullptr : it->second.get();
}

// The pages are told first, while they still exist. curLayer_ is cleared before the map lets go of
// them, so it never points at a released page, and the base class comes last.
void HundunCardWin::destroy() {
    for (auto& [id, page] : layerList_) page->destroy();
    curLayer_ = nullptr;
    layerList_.clear();
    GUIWindow::destroy();
}

// Hiding is the last step here, as in the other button actions, so no member is used once the
// window has been told to go.
void HundunCardWin::onRole() {
    UIManager::instance().showWindow(RoleWinView::kWindowName);
    UIManager::instance().hide_window(kWindowName);
}

// Opens no window itself; it only asks the rebirth model for the window's data.
void HundunCardWin::onRebirth() {
    zhuanshengmodel::instance().requestWinData();
    UIManager::instance().hide_window(kWindowName);
}

void HundunCardWin::onMarry() {
    UIManager::instance().showWindow(winnames::MarryRoleWin);
    UIManager::instance().hide_window(kWindowName);
}

// Tests the system again rather than relying on the button's visibility, which was set once during
// construction.
void HundunCardWin::onShenBian() {
    auto& sys = GameSysModel::instance();
    if (sys.isSysEnabled(SystemIDS::siShenBian)) {
        UIManager::instance().showWindow(winnames::ShenBianHall);
        UIManager::instance().hide_window(kWindowName);
        return;
    }
    const auto hero = EntityManager::instance().get_player_avatar();
    const auto open = sys.getSysOpenLevel(SystemIDS::siShenBian);
    // The notice needs a player and a known opening level. With an opening level of 80, a hero of
    // level 60 gets it; an unknown hero level counts as 0. In the remaining cases the tap does
    // nothing.
    if (hero && open && hero->getLevel().value_or(0) < *open) {
        CenterNotice::addNotice("神变在" + std::to_string(*open) + "级开放");
    }
}
