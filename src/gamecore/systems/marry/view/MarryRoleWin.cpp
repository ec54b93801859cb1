/*
 * Hosts the marriage pages and switches between them. The constructor wires the page buttons,
 * opens page 1 and then sets up the side buttons and red dots. A click passes through onMenuClick
 * to menuClick, which hides the old page, makes or reuses the new one and updates it. Pages stay
 * in `layerList_` until destroy, and `curLayer_` is a plain pointer into that map, so the two must
 * change together.
 */
#include "common/ui/WindowNames.h"
#include "gamecore/systems/marry/view/MarryRoleWin.h"

#include <functional>
#include <string>
#include <utility>

#include "common/Log.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/protocol/PacketDispatcher.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/hunduncard/model/HundunCardModel.h"
#include "gamecore/systems/main/model/GameSysModel.h"
#include "gamecore/systems/marry/model/MarryModel.h"
#include "gamecore/systems/marry/view/MarryLayers.h"
#include "gamecore/systems/marry/view/MarryWins.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "gamecore/systems/shenbian/model/ShenBianModel.h"
#include "outside/zhuanshengmodel.h"

namespace {

using PageMaker = std::function<std::unique_ptr<MarryPage>(const std::string&)>;

// The page classes by the names of the model's page list.
const PageMaker* pageClass(std::string_view name) {
    // Built once and not changed afterwards, so the pointer handed out stays valid. `std::less<>`
    // lets a string_view be looked up without making a string.
    static const std::map<std::string, PageMaker, std::less<>> classes{
        {"PartnerLayer", [](const std::string& w) { return std::make_unique<PartnerLayer>(w); }},
        {"QingYuanLayer", [](const std::string& w) { return std::make_unique<QingYuanLayer>(w); }},
        {"MarryShiLianLayer", [](const std::string& w) { return std::make_unique<MarryShiLianLayer>(w); }},
        {"JieZhiLayer", [](const std::string& w) { return std::make_unique<JieZhiLayer>(w); }},
    };
    const auto it = classes.find(name);
    return it == classes.end() ? nullptr : &it->second;
}

bool enabled(int sysId) {
    return GameSysModel::instance().isSysEnabled(sysId);
}

// Counts as 0 while there is no hero or the hero has no level yet.
int heroLevel() {
    auto hero = EntityManager::instance().get_player_avatar();
    return hero ? hero->getLevel().value_or(0) : 0;
}

// The open-level notice of a closed feature, when the hero is below that level.
void closedNotice(int sysId, const char* name) {
    const int level = GameSysModel::instance().getSysOpenLevel(sysId).value_or(0);
    // With an open level of 50, a hero at 30 gets the notice and a hero at 50 gets none. A feature
    // without an open level counts as 0, so it gives no notice either.
    if (heroLevel() < level) CenterNotice::addNotice(std::string(name) + "在" + std::to_string(level) + "级开放");
}

}  // namespace

// Gives nullptr when no such window is found or it is of another class.
std::shared_ptr<MarryRoleWin> MarryRoleWin::find() {
    return std::dynamic_pointer_cast<MarryRoleWin>(UIManager::instance().find_window(kWindowName));
}

MarryRoleWin::MarryRoleWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    _windowName = kWindowName;
    host_ = requiredWidget<engine::Widget>("panel_main");
    for (std::size_t i = 0; i < kPageButtons.size(); ++i) {
        buttons_[i] = requiredWidget<engine::Button>(kPageButtons[i]);
        // Page indexes start at 1 and the array at 0, so `buttons_[3]` opens page 4. The listener
        // copies the index because `i` moves on.
        const int index = static_cast<int>(i) + 1;
        buttons_[i]->addClickEventListenerEx([this, index](engine::Widget*) { onMenuClick(index); });
    }
    // Needs `host_` and all four buttons, so it comes after the loop. `curIndex_` is still 0 here,
    // so page 1 is not taken for the page already open.
    menuClick(1);

    const auto closeSelf = [] { UIManager::instance().hide_window(kWindowName); };
    auto hero = EntityManager::instance().get_player_avatar();
    requiredWidget<engine::Button>("Button_role")->addClickEventListenerEx([closeSelf](engine::Widget*) {
        closeSelf();
        UIManager::instance().showWindow(winnames::roleWin);
    });
    requiredWidget<engine::Button>("Button_zhuansheng")->addClickEventListenerEx(
        [](engine::Widget*) { zhuanshengmodel::instance().requestWinData(); });
    auto shenbian = requiredWidget<engine::Button>("Button_shenbian");
    // Visibility is set once, here, while the click asks again, so a feature that closes in the
    // meantime leads to the notice instead of its window.
    shenbian->setVisible(enabled(SystemIDS::siShenBian));
    shenbian->setNoticeVisibleState(ShenBianModel::instance().getRed());
    shenbian->addClickEventListenerEx([closeSelf](engine::Widget*) {
        if (enabled(SystemIDS::siShenBian)) {
            UIManager::instance().showWindow(winnames::ShenBianHall);
            closeSelf();
        } else {
            closedNotice(SystemIDS::siShenBian, "神变");
        }
    });
    auto hundun = requiredWidget<engine::Button>("Button_hundun");
    hundun->setVisible(enabled(SystemIDS::siHundunCard));
    hundun->setNoticeVisibleState(HundunCardModel::instance().getTotalRed());
    hundun->addClickEventListenerEx([closeSelf](engine::Widget*) {
        if (enabled(SystemIDS::siHundunCard)) {
            closeSelf();
            UIManager::instance().showWindow(winnames::HundunCardWin);
        } else {
            closedNotice(SystemIDS::siHundunCard, "混沌");
        }
    });
    auto close = requiredWidget<engine::Button>("Button_break");
    close->addClickEventListenerEx([closeSelf](engine::Widget*) { closeSelf(); });
    engineUIHelper::addAreaToWidget(view.get(), close.get(), [closeSelf](engine::Widget*) { closeSelf(); });

    PacketDispatcher::send_protocol(25, 1);
    MarryModel::instance().requestRedPoint();
    // Paints the dots from what the model holds at this moment.
    updateMarryRedPoint();
}

void MarryRoleWin::onMenuClick(int index) {
    // Only the button click makes this check; a direct menuClick(2) opens the bond page whatever
    // the partner flag.
    if (index == 2 && MarryModel::instance().getPartnerFlag() != 1) {
        ChatModel::instance().showText(kNoBond);
        return;
    }
    menuClick(index);
}

void MarryRoleWin::menuClick(int index) {
    // Choosing the open page again does nothing, not even an update.
    if (index == curIndex_) return;
    const auto* row = [index]() -> const MarryModel::MenuRow* {
        for (const auto& r : MarryModel::_menuList) {
            if (r.id == index) return &r;
        }
        return nullptr;
    }();
    // A page the list does not name is refused before anything changes.
    if (!row || !pageClass(row->layer)) {
        Log::logError("MarryRoleWin:", "no page", index);
        return;
    }
    // The range check skips the first call, when `curIndex_` is 0. Going from page 1 to page 4
    // resets `buttons_[0]` and highlights `buttons_[3]`.
    if (curIndex_ >= 1 && curIndex_ <= 4) buttons_[static_cast<std::size_t>(curIndex_ - 1)]->loadTextureNormal(kNormalImage);
    if (index >= 1 && index <= 4) buttons_[static_cast<std::size_t>(index - 1)]->loadTextureNormal(kSelectImage);
    curIndex_ = index;
    if (curLayer_) {
        curLayer_->view->setVisible(false);
        // Runs while `curLayer_` still points to the page being left.
        curLayer_->onHide();
    }
    // A page visited before is shown again as the same object, with its state kept; only a first
    // visit builds one and adds its view to the host.
    auto it = layerList_.find(index);
    if (it == layerList_.end()) {
        auto page = (*pageClass(row->layer))(_windowName);
        host_->addChild(page->view);
        it = layerList_.emplace(index, std::move(page)).first;
    }
    it->second->view->setVisible(true);
    // Set before update(), which works on `curLayer_` and would otherwise refresh the page just
    // hidden.
    curLayer_ = it->second.get();
    update();
}

void MarryRoleWin::update() {
    // Hidden pages are left alone and catch up when menuClick next shows them.
    if (curLayer_) curLayer_->update();
}

void MarryRoleWin::updateMarryRedPoint() {
    // One flag drives both marks. The image is optional in the layout, while the ring page's
    // button must already be bound.
    const bool red = MarryModel::instance().getIsNeedRed();
    if (auto mark = seekWidgetByName("Image_marry_red")) mark->setVisible(red);
    buttons_[3]->setNoticeVisibleState(red);
}

void MarryRoleWin::destroy() {
    // Every page built gets its destroy call while all of them still exist. `curLayer_` is cleared
    // before the map frees the pages, so it does not dangle, and the base window is torn down
    // last.
    for (auto& [index, page] : layerList_) page->destroy();
    curLayer_ = nullptr;
    layerList_.clear();
    GUIWindow::destroy();
}
