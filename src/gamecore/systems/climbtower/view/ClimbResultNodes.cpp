/*
 * Builds the tower's victory and defeat nodes into a host widget. The victory node is attached
 * first and then started, which lays out hidden award slots and runs two timers, one revealing the
 * slots and one counting down. Its buttons and its count end in the same pressExit() and
 * pressNext(), which act through ClimbTowerModel. The timers hold a bare `this`, so destroy()
 * stops both. The defeat node has no timers and is wired completely in its constructor.
 */
#include "gamecore/systems/climbtower/view/ClimbResultNodes.h"

#include <utility>

#include "common/helpers/EngineGlobal.h"
#include "common/ui/UIManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/instruction/EventSystem.h"
#include "gamecore/instruction/Instruction.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/climbtower/config/ClimbTowerConfig.h"
#include "gamecore/systems/climbtower/model/ClimbTowerModel.h"
#include "gamecore/systems/common/link/HyperLink.h"
#include "gamecore/systems/fuben/model/FubenModel.h"
#include "gamecore/systems/main/view/BattleInfoNode.h"
#include "gamecore/systems/result/view/ResultWin.h"

namespace {

// Makes the panel from the type's own layout and attaches its view to the host. The result is null
// when the panel could not be made, and callers must check it.
template <typename T>
std::shared_ptr<T> build(engine::Widget& host) {
    auto node = UIPanel::create<T>(T::kLayout);
    if (node) host.addChild(node->view);
    return node;
}

// A button the layout lacks is skipped without a word.
void onClick(const engine::NodePtr& root, const char* name, engine::Widget::ClickCallback fn) {
    if (auto b = engine::seekWidgetByName<engine::Button>(root.get(), name)) b->addClickEventListener(std::move(fn));
}

}  // namespace

// ---- ClimbVictoryWin ----

std::shared_ptr<ClimbVictoryWin> ClimbVictoryWin::create(engine::Widget& host) {
    auto node = build<ClimbVictoryWin>(host);
    if (node) node->start();
    return node;
}

ClimbVictoryWin::ClimbVictoryWin(engine::NodePtr root) : ResultNode(std::move(root)) {}

void ClimbVictoryWin::start() {
    EffectManage::playUIEffectForEver(view.get(), kEffect, WIN_CENTER.x, WIN_CENTER.y);
    const bool guide = Instruction::instance().isWDXMInstruction();
    if (guide) EventSystem::instance().postEvent("wdxm", 1);
    // The first-clear awards of the floor just reached.
    floor_ = std::max(ClimbTowerModel::instance().getCurLevel(), 1);
    if (auto row = seekWidgetByName("awardPanel")) {
        const float y = row->getContentSize().height / 2;
        const auto awards = ClimbTowerConfig::getFirstAward(floor_);
        for (std::size_t i = 0; i < awards.size(); ++i) {
            auto slot = BagSlot::create();
            slot->setAwardData(awards[i]);
            slot->view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // Slot centres lie at 55, 165, 275 and so on, halfway up the row.
            slot->view->setPosition(engine::Vec2(kFirstSlotX + kSlotStep * static_cast<float>(i), y));
            slot->view->setVisible(false);
            row->addChild(slot->view);
            slots_.push_back(std::move(slot));
        }
    }
    // Each tick reveals one slot, `shown_` being the next hidden one. Three awards appear at 0.2,
    // 0.4 and 0.6 s, and the tick at 0.8 s stops the timer. Without awards the first tick stops
    // it.
    reveal_.start(kRevealStep, [this](float) {
        if (shown_ >= slots_.size()) {
            reveal_.stop();
            return;
        }
        auto& slot = *slots_[shown_++];
        // Scaled to nothing before it becomes visible, so it grows in and does not flash at full
        // size.
        slot.view->setScale(0.0f);
        slot.view->setVisible(true);
        slot.view->runAction(engine::ScaleTo::create(kGrowSeconds, 1.0f));
    });
    onClick(view, "exitBtn", [this](engine::Widget*) { pressExit(); });
    onClick(view, "nextBtn", [this](engine::Widget*) { pressNext(); });
    continue_ = seekWidgetByName<engine::Text>("continueText");
    // While the guide runs no count starts, and the node waits for a button.
    if (guide) return;
    const char* suffix = floor_ < ClimbTowerModel::kAutoNextFloor ? ClimbTowerModel::kAutoExit
                                                                    : ClimbTowerModel::kAutoNext;
    // The 7 is shown at once; the ticks then show 6 down to 0, and the action comes at 0, seven
    // seconds after the start.
    left_ = kCountFrom;
    if (continue_) continue_->setString(std::to_string(left_) + suffix);
    count_.start(1.0f, [this, suffix](float) {
        --left_;
        if (continue_) continue_->setString(std::to_string(left_) + suffix);
        if (left_ > 0) return;
        // Stopped before acting, so no later tick can press a second time.
        count_.stop();
        if (floor_ < ClimbTowerModel::kAutoNextFloor) {
            pressExit();
        } else {
            pressNext();
        }
    });
}

void ClimbVictoryWin::pressExit() {
    count_.stop();
    // The same way out as the common result screen's tower exit.
    ClimbTowerModel::instance().towerExit();
}

void ClimbVictoryWin::pressNext() {
    // The floor is read from the model at the moment of the press, not from `floor_`, which was
    // fixed when the node started.
    if (ClimbTowerModel::instance().getCurLevel() == ClimbTowerConfig::getTotalLevel()) {
        pressExit();
    } else {
        ClimbTowerModel::instance().requestEnterNextFuben();
    }
    UIManager::instance().hide_window(ResultWin::kWindowName);
}

void ClimbVictoryWin::destroy() {
    count_.stop();
    reveal_.stop();
}

// ---- ClimbFailWin ----

std::shared_ptr<ClimbFailWin> ClimbFailWin::create(engine::Widget& host) {
    return build<ClimbFailWin>(host);
}

ClimbFailWin::ClimbFailWin(engine::NodePtr root) : ResultNode(std::move(root)) {
    EffectManage::playUIEffectForEver(view.get(), kEffect, WIN_CENTER.x, WIN_CENTER.y);
    onClick(view, "exitBtn", [](engine::Widget*) { leave(); });
    // Leaves the dungeon first and follows the link afterwards.
    onClick(view, "upBtn", [](engine::Widget*) {
        leave();
        HyperLink::gotoLink(kAdvanceLink);
    });
}

// Hides the same two windows and sends the same request as the model's towerExit(), but does not
// open the tower window. It is static, so the button callbacks need no pointer to the node.
void ClimbFailWin::leave() {
    auto& ui = UIManager::instance();
    ui.hide_window(BattleInfoNode::kWindowName);
    ui.hide_window(ResultWin::kWindowName);
    FubenModel::requestExitFuben();
}
