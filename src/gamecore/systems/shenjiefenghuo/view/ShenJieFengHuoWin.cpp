/*
 * Runs a hall window whose tabs and pages follow the model's list of open tabs. The constructor
 * makes one button per tab, then SetSelectTab hides the current page, builds or shows the chosen
 * one and updates it. Buttons are addressed by 1-based position, pages by tab id, so the current
 * choice is kept in both forms. The window owns its pages in layer_list_ until destroy.
 */
#include "gamecore/systems/shenjiefenghuo/view/ShenJieFengHuoWin.h"

#include <fmt/format.h>

#include "common/Log.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "gamecore/systems/crossServerJJC/view/crossServerJJCWin.h"
#include "gamecore/systems/shenjiefenghuo/model/ShenJieFengHuoModel.h"
#include "gamecore/systems/shenjiefenghuo/view/KuaFuLeiTaiLayer.h"

namespace {

const engine::Color3B kTabText{0, 0, 0};

}  // namespace

std::shared_ptr<ShenJieFengHuoWin> ShenJieFengHuoWin::find() {
    return std::dynamic_pointer_cast<ShenJieFengHuoWin>(UIManager::instance().find_window(kWindowName));
}

std::unique_ptr<HallPage> ShenJieFengHuoWin::createPage(const std::string& layer) {
    // Names are matched exactly, so a new page class needs its own branch here before a tab row
    // can name it.
    if (layer == "crossServerJJCWin") return std::make_unique<crossServerJJCWin>();
    if (layer == "KuaFuLeiTaiLayer") return std::make_unique<KuaFuLeiTaiLayer>();
    return nullptr;
}

ShenJieFengHuoWin::ShenJieFengHuoWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                                     engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    panel_content_ = requiredWidget<engine::Widget>("panel_content");
    panel_tab_ = requiredWidget<engine::Widget>("panel_tab");
    requiredWidget<engine::Widget>("btn_close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    setUITextureAsync(requiredWidget<engine::Widget>("bg"), kBg);

    int selected = 1;
    // The pointer form of any_cast gives null for an empty or differently typed value, so tab 1
    // stays selected. The member is read through this because the constructor's own param has
    // already been moved into the base.
    if (const int* at = std::any_cast<int>(&this->param)) selected = *at;
    const auto& tabs = ShenJieFengHuoModel::instance().GetOpenList();
    const int n = tabs ? static_cast<int>(tabs->size()) : 0;
    // Neighbours share 15 units, so three tabs need 166 * 3 - 15 * 2 = 468. The inner condition
    // keeps the overlap at 0 when there are no tabs, where n - 1 would be negative.
    panel_tab_->setContentSize(engine::Size(kTabWidth * n - kTabOverlap * (n - 1 > 0 ? n - 1 : 0), kTabHeight));
    for (int i = 1; i <= n; ++i) {
        auto btn = engine::Button::create(kTabNormal);
        btn->setTitleText((*tabs)[static_cast<std::size_t>(i - 1)].name);
        btn->setTitleFontSize(22);
        btn->setTitleColor(kTabText);
        btn->setName(fmt::format("tab_{}", i));
        btn->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        // The anchor is the top left corner, so y is the panel's full height. Each step is 166 -
        // 15 = 151, placing the tabs at x 0, 151 and 302.
        btn->setPosition(engine::Vec2((kTabWidth - kTabOverlap) * static_cast<float>(i - 1), kTabHeight));
        // Each tab is drawn as wide as its step, so that no tab covers the
        // caption of the next.
        btn->setScale9Enabled(true);
        btn->setContentSize(engine::Size(kTabWidth - kTabOverlap, kTabHeight));
        btn->setTouchEnabled(true);
        btn->addClickEventListener([i](engine::Widget*) {
            if (auto win = find()) win->SetSelectTab(i);
        });
        panel_tab_->addChild(btn, i);
        tab_btns_.push_back(std::move(btn));
    }
    // Needs the finished tab_btns_, as selectButton silently skips positions that have no button.
    SetSelectTab(selected);
    UpdateRedPoint();
}

void ShenJieFengHuoWin::selectButton(int index, bool on) {
    if (index < 1 || index > static_cast<int>(tab_btns_.size())) return;
    tab_btns_[static_cast<std::size_t>(index - 1)]->loadTextureNormal(on ? kTabSelected : kTabNormal);
}

void ShenJieFengHuoWin::SetSelectTab(int index) {
    // On the first call the position is 0 and the id is -1, so normally there is no button to
    // reset and no page to hide.
    selectButton(cur_select_index_, false);
    if (auto* old = pageOf(cur_select_id_)) {
        old->onHide();
        if (auto view = old->getView()) view->setVisible(false);
    }
    const auto& tabs = ShenJieFengHuoModel::instance().GetOpenList();
    if (!tabs || index < 1 || index > static_cast<int>(tabs->size())) return;
    const auto& tab = (*tabs)[static_cast<std::size_t>(index - 1)];
    auto it = layer_list_.find(tab.id);
    if (it == layer_list_.end()) {
        auto page = createPage(tab.layer);
        // A page is stored only once it is known to have a view, which lets the branch for built
        // pages use getView() unchecked.
        if (!page || !page->getView()) {
            Log::logError("ShenJieFengHuoWin: no page of class", tab.layer);
            return;
        }
        panel_content_->addChild(page->getView());
        // The content panel holds the view, while the map takes ownership of the page object.
        // Later visits to this tab find it here and keep its state.
        it = layer_list_.emplace(tab.id, std::move(page)).first;
    } else {
        it->second->getView()->setVisible(true);
    }
    // The current id must be set before update(), which finds its page through it.
    cur_select_id_ = tab.id;
    cur_select_index_ = index;
    selectButton(index, true);
    update();
}

// The pointer is borrowed from layer_list_ and must not be kept beyond destroy.
HallPage* ShenJieFengHuoWin::pageOf(int id) const {
    const auto it = layer_list_.find(id);
    return it == layer_list_.end() ? nullptr : it->second.get();
}

HallPage* ShenJieFengHuoWin::GetCurSelectLayer() const {
    return pageOf(cur_select_id_);
}

void ShenJieFengHuoWin::update() {
    if (auto* page = GetCurSelectLayer()) page->update();
}

void ShenJieFengHuoWin::UpdateRedPoint() {
    const auto& dots = ShenJieFengHuoModel::instance().GetTabRedPoints();
    // Dot 0 belongs to tab 1. The loop stops at the shorter of the two lists, so a differing count
    // cannot run past either.
    for (std::size_t i = 0; i < dots.size() && i < tab_btns_.size(); ++i) tab_btns_[i]->setNoticeVisibleState(dots[i]);
}

void ShenJieFengHuoWin::destroy() {
    // Pages are destroyed while the window still stands, before the base class tears it down.
    // Clearing the map means a repeated call finds no page to destroy twice.
    for (auto& [id, page] : layer_list_) page->destroy();
    layer_list_.clear();
    GUIWindow::destroy();
}
