/*
 * Hosts three tab pages, creating a page when its tab is first chosen and keeping it for later
 * visits. menuClick is the single path for switching: it restyles the tab buttons, hides the old
 * page, then finds or builds the new one, shows it and updates it. The map owns the pages, while
 * shown_ merely points into it and is null when no page is displayed.
 */
#include "gamecore/systems/gossipcard/view/GossipCardWin.h"

#include <cstring>

#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/struct/SystemIDS.h"
#include "gamecore/systems/gossipcard/model/GossipCardModel.h"
#include "gamecore/systems/gossipcard/view/DivinationLayer.h"
#include "gamecore/systems/gossipcard/view/GossipCardLayer.h"
#include "gamecore/systems/gossipcard/view/GossipCardTips.h"
#include "gamecore/systems/gossipcard/view/PreviewLayer.h"
#include "gamecore/systems/gossipcard/view/ResolveGossipWin.h"
#include "gamecore/systems/rule/model/rulemodel.h"

namespace {

// Indexed by tab id minus one, so the order must follow the ids 1 to 3.
constexpr const char* kGcTabButtons[] = {"btn_baguapai", "btn_preview", "btn_divination"};
constexpr engine::Color4B kGcTitleNormal{0xFF, 0xF1, 0xC4, 255};
constexpr engine::Color4B kGcTitleSelect{0x81, 0x38, 0x0D, 255};

}  // namespace

GossipCardWin::GossipCardWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_ = requiredWidget<engine::Widget>("panel_main");
    for (int id = 1; id <= 3; ++id) {
        auto btn = requiredWidget<engine::Button>(kGcTabButtons[id - 1]);
        btn->addClickEventListener([this, id](engine::Widget*) { menuClick(id); });
    }
    requiredWidget<engine::Button>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    requiredWidget<engine::Button>("btn_quiestion")->addClickEventListener(
        [](engine::Widget*) { rulemodel::instance().showRuleWin(SystemIDS::siGossipCard); });
    // Comes last because it adds the first page to panel_, which must be set by then.
    menuClick(1);
}

GossipCardWin::~GossipCardWin() = default;

// The tab list gives the layer name for an id, and strcmp compares the text, not the pointers. An
// unknown id or layer name gives null.
std::unique_ptr<GossipCardPage> GossipCardWin::makePage(int id) {
    for (const auto& entry : GossipCardModel::_menuList) {
        if (entry.id != id) continue;
        if (std::strcmp(entry.layer, "GossipCardLayer") == 0) return std::make_unique<GossipCardLayer>(kWindowName);
        if (std::strcmp(entry.layer, "PreviewLayer") == 0) return std::make_unique<PreviewLayer>(kWindowName);
        if (std::strcmp(entry.layer, "DivinationLayer") == 0) return std::make_unique<DivinationLayer>(kWindowName);
    }
    return nullptr;
}

GossipCardPage* GossipCardWin::page(int id) const {
    const auto it = pages_.find(id);
    return it == pages_.end() ? nullptr : it->second.get();
}

void GossipCardWin::menuClick(int id) {
    // Choosing the current tab again does nothing, not even an update. selected_ starts at 0, so
    // the constructor's call passes.
    if (id == selected_ || id < 1 || id > 3) return;
    if (selected_ != 0) {
        auto old = requiredWidget<engine::Button>(kGcTabButtons[selected_ - 1]);
        old->loadTextureNormal(kTabNormal);
        if (auto t = engine::seekWidgetByName<engine::Text>(old.get(), "text_title")) t->setTextColor(kGcTitleNormal);
    }
    auto now = requiredWidget<engine::Button>(kGcTabButtons[id - 1]);
    now->loadTextureNormal(kTabSelect);
    if (auto t = engine::seekWidgetByName<engine::Text>(now.get(), "text_title")) t->setTextColor(kGcTitleSelect);
    selected_ = id;
    if (shown_) {
        if (shown_->view) shown_->view->setVisible(false);
        shown_->onHide();
    }
    // Cleared before the lookup, so that if makePage gives nothing, shown_ does not keep pointing
    // at the page just hidden. The new tab then stays selected with no page, and update() does
    // nothing.
    shown_ = nullptr;
    auto it = pages_.find(id);
    if (it == pages_.end()) {
        auto made = makePage(id);
        if (!made) return;
        if (made->view) panel_->addChild(made->view);
        it = pages_.emplace(id, std::move(made)).first;
    }
    shown_ = it->second.get();
    if (shown_->view) shown_->view->setVisible(true);
    shown_->update();
}

void GossipCardWin::update() {
    if (shown_) shown_->update();
}

void GossipCardWin::destroy() {
    for (auto& [id, page] : pages_) page->destroy();
    // Pages get their destroy call while still alive. The borrowed pointer is cleared before the
    // map frees them, and the base class goes last.
    shown_ = nullptr;
    pages_.clear();
    GUIWindow::destroy();
}
