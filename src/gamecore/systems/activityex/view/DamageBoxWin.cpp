/*
 * Draws a damage total against a set of tiers and lets the player open a box's awards and claim
 * them. The derived window supplies the data through tiers() and sends the request through
 * claim(); this class holds the widgets and the chosen box. A box click stores the tier and fills
 * the award view, and the get button then claims that stored tier. Box pictures change only
 * through setState, so a claim by itself leaves the box as it was until new states are passed in.
 */
#include "gamecore/systems/activityex/view/DamageBoxWin.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/ui/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "gamecore/effect/EffectManage.h"
#include "gamecore/systems/activity/view/ActivityWidgets.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/bag/view/BagSlot.h"
#include "gamecore/systems/main/view/MainPanel.h"

DamageBoxWin::DamageBoxWin(engine::NodePtr root, WINDOW_TYPE type, engine::TimelinePtr timeline,
                           engine::NodePtr frame, std::any param)
    : GUIWindow(std::move(root), type, std::move(timeline), std::move(frame), std::move(param)) {
    bar_ = requiredWidget<engine::LoadingBar>("Slider_experience");
    barText_ = requiredWidget<engine::Text>("expPerCurNum");
    for (int i = 0; i < 3; ++i) {
        boxes_[i] = requiredWidget<engine::Button>(fmt::format("Button_{}", i + 1));
        // Boxes are stored from 0 but numbered from 1 towards the tiers and setState, hence the i
        // + 1. The index is captured by value because the loop variable is gone by the time of a
        // click.
        boxes_[i]->addClickEventListener([this, i](engine::Widget*) { onBoxClick(i + 1); });
    }
    awardPanel_ = requiredWidget<engine::Widget>("Panel_award");
    tips_ = requiredWidget<engine::Widget>("Panel_tips");
    awardTitle_ = requiredWidget<engine::Text>("Text_award_title");
    awards_ = requiredWidget<engine::ListView>("ListView_awards");
    requiredWidget<engine::Button>("btn_get")->addClickEventListener([this](engine::Widget*) { onGetAward(); });
    requiredWidget<engine::Button>("btn_close")->addClickEventListener([this](engine::Widget*) {
        awardPanel_->setVisible(false);
        selected_.reset();
    });
    requiredWidget<engine::Button>("Button_qustion")->addClickEventListener([this](engine::Widget*) {
        tips_->setVisible(true);
        awardPanel_->setVisible(false);
    });
    requiredWidget<engine::Button>("btn_close_0")->addClickEventListener(
        [this](engine::Widget*) { tips_->setVisible(false); });
    awardPanel_->setVisible(false);
    tips_->setVisible(false);
    // The bar starts as "0万/0万" at 0 percent. The real maximum cannot be read here: it comes from
    // tiers(), which is pure virtual and has no derived override to call while this base
    // constructor runs.
    setProgress(0, 0);
}

bool DamageBoxWin::showPanel(std::string_view name, bool show, const std::function<void(DamageBoxWin*)>& opened) {
    auto& ui = UIManager::instance();
    const bool open = ui.find_window(name) != nullptr;
    bool openedNow = false;
    if (show && !open) {
        auto win = std::dynamic_pointer_cast<DamageBoxWin>(ui.showWindow(name));
        // The panel stands in for the HUD's quest panel: it lies over the HUD
        // and beneath every window, so a boss state that comes while the
        // event's page (or any other window) is open does not cover it.
        if (win && win->windowView && win->windowView->getParent()) {
            win->windowView->getParent()->reorderChild(win->windowView.get(), UIManager::kWindowZOrder - 1);
        }
        // The hook runs only on the opening call, not when the panel is already open. It is handed
        // null if showWindow gave no window of this type, so it has to check its argument.
        if (opened) opened(win.get());
        openedNow = true;
    } else if (!show && open) {
        ui.hide_window(name);
    }
    // The HUD is told on every call, even when the panel was already in the wanted state.
    if (auto hud = MainPanel::find()) hud->showOrHideTask(show);
    return openedNow;
}

std::int64_t DamageBoxWin::fullDamage() const {
    const auto& t = tiers();
    // The third tier is the full bar. With fewer than three tiers the result is 0, which
    // setProgress turns into an empty bar.
    return t.size() >= 3 ? t[2].totalDamage : 0;
}

void DamageBoxWin::updateHurtValue(std::int64_t damage) { setProgress(damage, fullDamage()); }

void DamageBoxWin::setProgress(std::int64_t value, std::int64_t max) {
    // The maximum is raised to 0 first because std::clamp needs its lower bound to be no greater
    // than its upper one. For 800000 of 1500000 the text is "80万/150万" and the bar stands at about
    // 53.3; integer division drops the remainder, so 809999 also reads 80万.
    max = std::max<std::int64_t>(max, 0);
    value = std::clamp<std::int64_t>(value, 0, max);
    barText_->setString(fmt::format("{}万/{}万", value / 10000, max / 10000));
    bar_->setPercent(max > 0 ? static_cast<float>(static_cast<double>(value) * 100.0 / static_cast<double>(max))
                             : 0.0f);
}

float DamageBoxWin::barPercent() const { return bar_->getPercent(); }
std::string DamageBoxWin::barText() const { return barText_->getString(); }
bool DamageBoxWin::awardShown() const { return awardPanel_->isVisible(); }

void DamageBoxWin::updateAwardState(int, const std::vector<int>& states) {
    for (std::size_t i = 0; i < 3 && i < states.size(); ++i) setState(static_cast<int>(i) + 1, states[i]);
}

void DamageBoxWin::setState(int box, int state) {
    if (box < 1 || box > 3) return;
    const auto i = static_cast<std::size_t>(box - 1);
    auto& button = *boxes_[i];
    switch (state) {
        case 0:
            images_[i] = kRedBox;
            button.loadTextureNormal(kRedBox);
            break;
        case 1:
            // A repeated state 1 keeps the glow that is already running instead of stacking a
            // second one on the button.
            if (!effects_[i]) {
                effects_[i] = EffectManage::playUIEffectAnimation(&button, kBoxEffect, 18.0f, 23.0f, 99, std::nullopt,
                                                                  kBoxEffectFrames, 0.1f);
            }
            break;
        case 2:
            if (effects_[i]) {
                effects_[i]->removeFromParent();
                // The pointer is cleared as well as the sprite removed, since boxLit and the check
                // in state 1 both read it.
                effects_[i].reset();
            }
            images_[i] = kEmptyBox;
            button.loadTextureNormal(kEmptyBox);
            break;
        default: break;
    }
}

bool DamageBoxWin::boxLit(int box) const {
    return box >= 1 && box <= 3 && effects_[static_cast<std::size_t>(box - 1)] != nullptr;
}

std::string DamageBoxWin::boxImage(int box) const {
    return box >= 1 && box <= 3 ? images_[static_cast<std::size_t>(box - 1)] : std::string();
}

void DamageBoxWin::onBoxClick(int tier) {
    const auto& t = tiers();
    // This also guards the tier - 1 index below when the configuration has fewer tiers than there
    // are boxes.
    if (tier < 1 || tier > static_cast<int>(t.size())) return;
    selected_ = tier;
    const auto& row = t[static_cast<std::size_t>(tier - 1)];
    awardTitle_->setString(fmt::format("{}万伤害奖励", row.totalDamage / 10000));
    awards_->removeAllItems();
    slots_.clear();
    for (const auto& award : row.awards) {
        auto item = activityview::takePanel(kAwardItemLayout, "item_panel");
        activityview::setText(item.get(), "Text_item_name", ItemModel::getAwardName(award).value_or(""));
        if (auto icon = activityview::childOf(item.get(), "Panel_icon")) {
            auto slot = BagSlot::create();
            slot->setAwardData(award);
            slot->view->setScale(0.77f);
            icon->addChild(slot->view);
            // The item tree is given only the slot's view, so the slot object is kept here until
            // the next box click clears the list.
            slots_.push_back(std::move(slot));
        }
        awards_->pushBackCustomItem(item);
    }
    awardPanel_->setVisible(true);
}

void DamageBoxWin::onGetAward() {
    // Nothing is claimed before a box was chosen, or after the close button reset the choice.
    if (!selected_) return;
    claim(*selected_);
    awardPanel_->setVisible(false);
}
