#include "gamecore/systems/kfbossfuben/view/kfBossHallWin.h"

#include <fmt/format.h>

#include "common/helpers/Callback.h"
#include "common/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "gamecore/entity/EntityManager.h"
#include "gamecore/entity/player/PlayerAvatar.h"
#include "gamecore/systems/notice/CenterNotice.h"

namespace {

std::array<kfBossHallWin::PageFactory, kfBossHallWin::kTabs>& factories() {
    static std::array<kfBossHallWin::PageFactory, kfBossHallWin::kTabs> f{};
    return f;
}

}  // namespace

kfBossHallWin::kfBossHallWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                             engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)),
      remark_(std::make_unique<Callback>()) {
    content_ = requiredWidget<engine::Widget>("contentArea");
    for (int i = 1; i <= kTabs; ++i) {
        if (auto tab = seekWidgetByName(fmt::format("tab_{}", i))) {
            tab->addClickEventListenerEx([this, i](engine::Widget*) { touchTab(i); });
        }
    }
    if (auto close = seekWidgetByName("closeBtn")) {
        close->addClickEventListenerEx([](engine::Widget*) { UIManager::instance().hide_window(kWindowName); });
    }
    changeMode(1);
}

kfBossHallWin::~kfBossHallWin() = default;

void kfBossHallWin::registerWindow() {
    UIManager::instance().registerWindow<kfBossHallWin>(kWindowName, kLayout, WINDOW_TYPE::NORMAL);
}

std::shared_ptr<kfBossHallWin> kfBossHallWin::find() {
    return std::dynamic_pointer_cast<kfBossHallWin>(UIManager::instance().find_window(kWindowName));
}

void kfBossHallWin::registerPage(int tab, PageFactory factory) {
    if (tab < 1 || tab > kTabs) return;
    factories()[static_cast<std::size_t>(tab - 1)] = std::move(factory);
}

void kfBossHallWin::markTab(int index) {
    for (int i = 1; i <= kTabs; ++i) {
        if (auto tab = seekWidgetByName<engine::Button>(fmt::format("tab_{}", i))) {
            tab->loadTextureNormal(i == index ? "ui/common_/btn_yellow2.png" : "ui/common_/btn_white.png");
        }
    }
}

void kfBossHallWin::touchTab(int index) {
    if (index == kCampTab) {
        auto hero = EntityManager::instance().get_player_avatar();
        if (!hero || hero->getGuildCamp() == 0) {
            CenterNotice::addNotice("请先加入阵营归属");
            const int previous = tab_;
            remark_->start(0.08f, [this, previous](float) { markTab(previous); });
            return;
        }
    }
    changeMode(index);
}

void kfBossHallWin::changeMode(int index) {
    if (index < 1 || index > kTabs) return;
    if (auto* shown = getCurrentLayer()) {
        if (auto v = shown->view()) v->setVisible(false);
        shown->onHide();
    }
    tab_ = index;
    markTab(index);
    auto& page = pages_[static_cast<std::size_t>(index - 1)];
    const auto& make = factories()[static_cast<std::size_t>(index - 1)];
    if (!page && make) {
        page = make();
        if (page && page->view()) content_->addChild(page->view());
    }
    if (!page) return;
    if (auto v = page->view()) v->setVisible(true);
    if (auto* updating = dynamic_cast<UpdatingPage*>(page.get())) updating->update();
}

BossHallPage* kfBossHallWin::getCurrentLayer() const {
    if (tab_ < 1 || tab_ > kTabs) return nullptr;
    return pages_[static_cast<std::size_t>(tab_ - 1)].get();
}

void kfBossHallWin::destroy() {
    remark_->cancel();
    for (auto& page : pages_) {
        if (page) page->destroy();
    }
    GUIWindow::destroy();
}
