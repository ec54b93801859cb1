/*
 * Maps six tabs to lazily built pages and keeps one of them current. A touch goes through
 * GroupButton to onTabTouch, which may refuse it, and then to changeMode, which hides the old
 * page, finds or builds the new one and updates it. The map pages_ owns the pages, while current_
 * merely points into it, so both must be cleared together. The constructor ends by calling
 * changeMode itself, which needs the labels, content panel and tab group already in place.
 */
#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"

#include <fmt/format.h>

#include <vector>

#include "common/ui/UIManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/campvocation/view/CampWindows.h"
#include "gamecore/systems/kfbossfuben/view/kfBossFubenLayer.h"
#include "gamecore/systems/notice/CenterNotice.h"
#include "outside/GroupButton.h"
#include "outside/RelicHallPages.h"
#include "outside/XianMoRelicModel.h"

namespace {

const engine::Color4B kSelectedText{123, 38, 0, 255};
const engine::Color4B kTabText{247, 240, 221, 255};

// A relic page (outside the client) as a hall page.
template <typename Page>
class RelicPage final : public HallPage {
public:
    // Only the view is forwarded to the wrapped page; update, onHide and destroy stay as HallPage
    // defines them.
    engine::WidgetPtr getView() const override { return page_.getView(); }

private:
    Page page_;
};

}  // namespace

// Row order is tab order: tab 3 reads menuList[2] and builds kfBossFubenLayer. Each layer name
// must match a branch of createPage, and moving the CampLayer row means changing kCampTab too.
const std::array<kfBossHallWin::MenuRow, kfBossHallWin::kTabs> kfBossHallWin::menuList{{
    {"神魔遗迹", "XianMoRelicLayer"},
    {"遗迹首领", "RelicBossLayer"},
    {"洪荒巨兽", "kfBossFubenLayer"},
    {"神魔爵位", "CampLayer"},
    {"神魔录", "ShenMoLu"},
    {"神魔之战", "XianMoBattleLayer"},
}};

std::shared_ptr<kfBossHallWin> kfBossHallWin::find() {
    return std::dynamic_pointer_cast<kfBossHallWin>(UIManager::instance().find_window(kWindowName));
}

std::unique_ptr<HallPage> kfBossHallWin::createPage(const std::string& layer) {
    if (layer == "XianMoRelicLayer") return std::make_unique<RelicPage<XianMoRelicLayer>>();
    if (layer == "RelicBossLayer") return std::make_unique<RelicPage<RelicBossLayer>>();
    if (layer == "kfBossFubenLayer") return std::make_unique<kfBossFubenLayer>();
    if (layer == "CampLayer") return std::make_unique<CampLayer>();
    if (layer == "ShenMoLu") return std::make_unique<ShenMoLu>();
    if (layer == "XianMoBattleLayer") return std::make_unique<RelicPage<XianMoBattleLayer>>();
    return nullptr;
}

kfBossHallWin::kfBossHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    content_ = requiredWidget<engine::Widget>("content");
    requiredWidget<engine::Widget>("button_Close")->addClickEventListener(
        [](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    std::vector<std::shared_ptr<engine::Widget>> tabs;
    for (int i = 1; i <= kTabs; ++i) {
        auto tab = requiredWidget<engine::Widget>(fmt::format("tag_{}", i));
        tab->setTouchEnabled(true);
        tab->setVisible(true);
        auto label = requiredWidget<engine::Text>(fmt::format("txt_{}", i));
        label->setString(menuList[static_cast<std::size_t>(i - 1)].title);
        labels_[static_cast<std::size_t>(i - 1)] = label;
        tabs.push_back(std::move(tab));
    }
    // The red dot belongs to the second tab and is set before the vector is moved into the group
    // below.
    tabs[1]->setNoticeVisibleState(XianMoRelicModel::instance().getRedPoint());
    group_ = std::make_unique<GroupButton>(
        std::move(tabs), [this](int index) { return onTabTouch(index); }, kTabImage);
    changeMode(1);
}

kfBossHallWin::~kfBossHallWin() = default;

// Returning true leaves the current page and index untouched. A missing hero is treated like one
// without a camp.
bool kfBossHallWin::onTabTouch(int index) {
    if (index == kCampTab) {
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || hero->getGuildCamp() == 0) {
            CenterNotice::addNotice("请先加入阵营归属");
            return true;
        }
    }
    changeMode(index);
    return false;
}

void kfBossHallWin::changeMode(int index) {
    if (group_) group_->setSelectIndex(index);
    for (int i = 1; i <= kTabs; ++i) {
        labels_[static_cast<std::size_t>(i - 1)]->setTextColor(i == index ? kSelectedText : kTabText);
    }
    // The index is recorded before a page is found, so it can name a tab for which current_ stays
    // null.
    currentIndex_ = index;
    // Choosing the tab already shown also passes through here: its page is hidden, then shown and
    // updated again.
    if (current_) {
        if (auto view = current_->getView()) view->setVisible(false);
        current_->onHide();
        current_ = nullptr;
    }
    auto it = pages_.find(index);
    if (it == pages_.end()) {
        if (index < 1 || index > kTabs) return;
        auto page = createPage(menuList[static_cast<std::size_t>(index - 1)].layer);
        // Nothing is stored when no page could be built, so the next visit to the tab tries again.
        if (!page) return;
        if (auto view = page->getView()) content_->addChild(view);
        it = pages_.emplace(index, std::move(page)).first;
    }
    if (auto view = it->second->getView()) view->setVisible(true);
    current_ = it->second.get();
    // Runs on every showing, so a cached page is refreshed as well as a new one.
    current_->update();
}

HallPage* kfBossHallWin::getLayerByIndex(int index) const {
    const auto it = pages_.find(index);
    return it == pages_.end() ? nullptr : it->second.get();
}

void kfBossHallWin::destroy() {
    // Pages get their destroy call while they and the window's widgets still exist; the base class
    // teardown comes last.
    for (auto& [index, page] : pages_) page->destroy();
    current_ = nullptr;
    pages_.clear();
    group_.reset();
    GUIWindow::destroy();
}
