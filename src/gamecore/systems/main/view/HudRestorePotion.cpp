// The restore-potion button, with the frame's forwarders to it.
#include "common/ui/WindowNames.h"
#include "gamecore/systems/main/view/HudRestorePotion.h"

#include <string>

#include "common/helpers/Callback.h"
#include "common/helpers/EngineUIHelper.h"
#include "common/ui/UIManager.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "gamecore/systems/bag/config/ItemConfig.h"
#include "gamecore/systems/bag/model/ItemModel.h"
#include "gamecore/systems/chat/model/ChatModel.h"
#include "gamecore/systems/main/view/MainPanel.h"
#include "gamecore/systems/setting/model/SettingModel.h"
#include "outside/SlotSkill.h"

namespace {

constexpr float kRestoreDanScale = 0.8f;
constexpr float kRestoreHoldSeconds = 2.0f;
constexpr const char* kPotionCooldownText = "药剂使用冷却中!";
// The sweep of a cooldown starts fully covered.
constexpr int kSweepPercent = 100;
constexpr int kSweepFactor = 1;

}  // namespace

// Touches only the scale, so it can run before the settings' choice and the bag's potion state are
// known; initDanData fills in the rest.
void HudRestorePotion::initRestoreDan() {
    regions().restoreDanPanel->setScale(kRestoreDanScale);
}

// False before the first makeSweep and again after destroy, since there is no sweep then to ask.
bool HudRestorePotion::isRestoreDanCD() const {
    return slotRestoreBtn_ && slotRestoreBtn_->isCD();
}

void HudRestorePotion::makeSweep() {
    // Both initDanData and useRestoreDan come through here, in either order; the null test keeps a
    // running sweep from being replaced on a refresh.
    if (!slotRestoreBtn_) slotRestoreBtn_ = SlotSkill::create(hud_.seekWidgetByName("skillBg_1"));
}

void HudRestorePotion::destroy() {
    if (slotRestoreBtn_) slotRestoreBtn_->destroy();
    // With the pointer empty, isRestoreDanCD answers false and a later makeSweep would build a new
    // sweep.
    slotRestoreBtn_.reset();
}

void HudRestorePotion::initDanData() {
    auto& settings = SettingModel::instance();
    const auto& ids = settings.getXianluID();
    const int choice = settings.isRestoreDan();
    restoreUnset_ = choice == 0;
    // The choice counts from 1 and 0 means none made. Choice 2 gives index 1; choice 0 falls back
    // to index 0, so that an icon can still be drawn, and restoreUnset_ marks it as not chosen.
    const std::size_t chosen = restoreUnset_ ? 0 : static_cast<std::size_t>(choice - 1);
    const auto& info = ItemModel::instance().getXianluInfo();
    // The counts lie at 1 and 3 of the potion state: choice 1 reads info[1], choice 2 reads
    // info[3]. Entry 0 is the cool time that useRestoreDan reads.
    restoreCount_ = chosen == 0 ? info[1] : info[3];

    auto icon = hud_.seekWidgetByName<engine::ImageView>("icon_1");
    if (icon) icon->loadTexture(ItemConfig::getItemIcon(ids[chosen]));
    if (auto count = hud_.seekWidgetByName<engine::Text>("numTxt_1")) count->setString(std::to_string(restoreCount_));
    // No potion left and no choice made look alike: the plus sign shows, the count's background
    // hides and the icon turns grey.
    const bool empty = restoreCount_ == 0 || restoreUnset_;
    setVisible("plus_1", empty);
    setVisible("numbg_1", !empty);
    if (icon) engineUIHelper::setIsGray(empty, icon.get());

    makeSweep();
    // Made once and kept through later refreshes; the touch handler uses it without a null test,
    // so it must exist before the listener is set.
    if (!restoreHold_) restoreHold_ = &hud_.createCallback();
    const auto& panel = regions().restoreDanPanel;
    panel->setTouchEnabled(true);
    panel->addTouchEventListener(
        [this](engine::Widget*, engine::Widget::TouchEventType type) { onRestoreDanTouch(type); });
}

void HudRestorePotion::onRestoreDanTouch(engine::Widget::TouchEventType type) {
    auto& ui = UIManager::instance();
    switch (type) {
        case engine::Widget::TouchEventType::Began:
            // A hold already counting is left to run on instead of being started afresh.
            if (restoreHold_->isIdle()) {
                restoreHold_->start(kRestoreHoldSeconds, [](float) { UIManager::instance().showWindow(winnames::settingWin); });
            }
            break;
        case engine::Widget::TouchEventType::Ended: {
            // Cancelled before anything else, so a release within the 2 seconds counts as a tap
            // and the settings do not open by the hold.
            restoreHold_->cancel();
            if (restoreCount_ == 0 || restoreUnset_) {
                UIManager::instance().showWindow(winnames::settingWin);
                break;
            }
            if (!isRestoreDanCD() && !ui.find_window(winnames::settingWin)) {
                // The minus 1 needs a choice of at least 1; the restoreUnset_ test above has
                // already sent choice 0 to the settings.
                const int potion =
                    SettingModel::instance()
                        .getXianluID()[static_cast<std::size_t>(SettingModel::instance().isRestoreDan() - 1)];
                auto& bag = ItemModel::instance();
                bag.useItem(bag.getSeriesById(potion), 1);
            } else {
                ChatModel::instance().showText(kPotionCooldownText);
            }
            break;
        }
        case engine::Widget::TouchEventType::Cancelled:
            restoreHold_->cancel();
            break;
        case engine::Widget::TouchEventType::Moved:
            break;
    }
}

void HudRestorePotion::useRestoreDan() {
    makeSweep();
    // The cool time goes on in the unit the potion message carries it.
    const int coolTime = ItemModel::instance().getXianluInfo()[0];
    // A cool time of 0 or less starts no sweep, but the count and icon below are still refreshed.
    if (coolTime > 0 && slotRestoreBtn_) {
        slotRestoreBtn_->play_skill_cd_animation(coolTime, kSweepPercent, kSweepFactor);
    }
    initDanData();
}

// ---- the frame's operations of the restore potion ----

void MainPanel::initDanData() {
    parts_.potion->initDanData();
}

void MainPanel::useRestoreDan() {
    parts_.potion->useRestoreDan();
}

bool MainPanel::isRestoreDanCD() const {
    return parts_.potion->isRestoreDanCD();
}
